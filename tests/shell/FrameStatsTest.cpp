/*
 * Checks that FrameStats reports the mean frame time, the worst frame and the frames per second
 * over the frames fed through add, oldest first, that ended within the last second.
 */
#include <gtest/gtest.h>

#include <vector>

#include "shell/FrameStats.h"

namespace vantrell {
namespace {

struct StatsCase {
    const char* what;
    std::vector<double> framesMs;  // oldest first
    double meanMs;
    double worstMs;
    double perSecond;
};

TEST(FrameStats, FiguresCoverTheFramesOfTheLastSecondOnly) {
    std::vector<double> steady(120, 20.0);
    std::vector<double> hitchThenSteady = {250.0};
    hitchThenSteady.insert(hitchThenSteady.end(), 50, 20.0);  // the hitch ended exactly 1 s ago
    std::vector<double> hitchInside = {250.0};
    hitchInside.insert(hitchInside.end(), 49, 20.0);
    // In the hitch-inside case the 250 ms frame and forty-nine 20 ms frames sum to 1230 ms over 50
    // frames, so the mean is 24.6 ms and the rate is 50 / 1.23 s, about 40.7. One more 20 ms frame
    // makes the last fifty fill 1000 ms exactly, and the hitch drops out. A single frame longer
    // than a second is still kept, giving a rate below one.
    const StatsCase cases[] = {
        {"nothing yet", {}, 0.0, 0.0, 0.0},
        {"one frame", {40.0}, 40.0, 40.0, 25.0},
        {"two seconds at 50 fps keep one second's worth", steady, 20.0, 20.0, 50.0},
        {"a hitch a second ago is forgotten", hitchThenSteady, 20.0, 20.0, 50.0},
        {"a hitch within the second is the worst", hitchInside, 1230.0 / 50.0, 250.0, 50.0 / 1.23},
        {"one long frame stands alone", {10.0, 10.0, 1500.0}, 1500.0, 1500.0, 1000.0 / 1500.0},
    };
    for (const StatsCase& c : cases) {
        FrameStats stats;
        for (double ms : c.framesMs) stats.add(ms);
        EXPECT_NEAR(stats.meanMs(), c.meanMs, 1e-9) << c.what;
        EXPECT_NEAR(stats.worstMs(), c.worstMs, 1e-9) << c.what;
        EXPECT_NEAR(stats.perSecond(), c.perSecond, 1e-9) << c.what;
    }
}

}  // namespace
}  // namespace vantrell
