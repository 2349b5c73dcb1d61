/*
 * Tests FrameTiming, which turns a clock reading in milliseconds into three values: the frame's
 * length in seconds clamped to 1..100 ms, a game frame scaled by gameSpeed, and a game clock in
 * unscaled milliseconds. Also tests FrameClock, which walks whole-microsecond steps either from
 * the kit's clock or from steps given for a replay.
 */
#include <gtest/gtest.h>

#include "media/FrameClock.h"
#include "media/FrameTiming.h"

#include <vector>

namespace vantrell {
namespace {

struct TimingCase {
    const char* what;
    double gameSpeed;
    double elapsedMs;  // real time since the previous frame
    double frameSeconds;
    double gameFrameSeconds;
    double clockStepMs;
};

TEST(FrameTiming, ClampsTheFrameAndScalesOnlyTheSimulation) {
    // Clamp examples: 500 ms becomes 0.1 s and 0.2 ms becomes 0.001 s. Speed scales only
    // gameFrameSeconds: at speed 2 the stalled frame gives 0.2 s, while the clock still moves 100
    // ms.
    const TimingCase cases[] = {
        {"ordinary", 1.0, 16.0, 0.016, 0.016, 16.0},         {"stalled frame", 1.0, 500.0, 0.1, 0.1, 100.0},
        {"stalled at speed 2", 2.0, 500.0, 0.1, 0.2, 100.0}, {"too quick", 1.0, 0.2, 0.001, 0.001, 1.0},
        {"triple speed", 3.0, 20.0, 0.02, 0.06, 20.0},
    };
    for (const TimingCase& c : cases) {
        FrameTiming t;
        t.gameSpeed = c.gameSpeed;
        // A first advance sets the reference reading, so the next advance measures c.elapsedMs.
        t.advance(1000.0);
        const double clockBefore = t.gameClock;
        t.advance(1000.0 + c.elapsedMs);
        EXPECT_DOUBLE_EQ(t.frameSeconds, c.frameSeconds) << c.what;
        EXPECT_DOUBLE_EQ(t.gameFrameSeconds, c.gameFrameSeconds) << c.what;
        EXPECT_NEAR(t.gameClock - clockBefore, c.clockStepMs, 1e-9) << c.what;
    }
}

TEST(FrameTiming, FirstFrameRunsWithTheOneMillisecondFloor) {
    FrameTiming t;
    t.advance(123456.0);
    // With no earlier reading, the frame takes the 1 ms floor whatever the clock says, and the
    // clock moves by that 1 ms.
    EXPECT_DOUBLE_EQ(t.frameSeconds, 0.001);
    EXPECT_DOUBLE_EQ(t.gameClock, 1.0);
}

TEST(FrameTiming, HeldFramesKeepTheClockAndResumingDoesNotCatchUp) {
    FrameTiming t;
    t.advance(1000.0);
    t.advance(1016.0);
    const double clock = t.gameClock;
    double now = 1016.0;
    for (int frame = 0; frame < 300; ++frame) {
        now += 16.0;
        t.advance(now, true);
        EXPECT_DOUBLE_EQ(t.frameSeconds, 0.016) << "a held frame still measures itself";
        EXPECT_DOUBLE_EQ(t.gameFrameSeconds, 0.0);
    }
    // 300 held frames leave the game clock where it was.
    EXPECT_DOUBLE_EQ(t.gameClock, clock);
    t.advance(now + 16.0);
    EXPECT_NEAR(t.gameClock - clock, 16.0, 1e-9) << "only the first free frame's own time is added";
    EXPECT_NEAR(t.gameFrameSeconds, 0.016, 1e-12);
}

TEST(FrameTiming, ResetRestoresSpeedOne) {
    FrameTiming t;
    t.gameSpeed = 2.5;
    t.advance(0);
    // reset() runs after a frame, so the zero lengths show that it clears them as well as the
    // speed.
    t.reset();
    EXPECT_DOUBLE_EQ(t.gameSpeed, 1.0);
    EXPECT_DOUBLE_EQ(t.frameSeconds, 0.0);
    EXPECT_DOUBLE_EQ(t.gameFrameSeconds, 0.0);
}

}  // namespace
}  // namespace vantrell

namespace vantrell {
namespace {

// The game's clock from a kit clock that starts anywhere, and from given steps: both walk
// the same whole microseconds, so a replay that is given a session's steps reads the very
// times the session read, whatever the real clock of either.
TEST(FrameClock, GivenStepsWalkTheSameTimesAsTheKitClockGaveThem) {
    const double kitReadings[] = {98765.4, 98782.1, 98798.6, 98815.4, 98832.0, 98932.0};
    FrameClock session;
    std::vector<int64_t> steps;
    std::vector<double> times;
    for (double reading : kitReadings) {
        times.push_back(session.tick(reading));
        steps.push_back(session.lastStep());
    }
    // Steps are microsecond differences between readings: 98782.1 − 98765.4 is 16.7 ms, or 16700.
    // The first tick has step 0.
    EXPECT_EQ(steps, (std::vector<int64_t>{0, 16700, 16500, 16800, 16600, 100000}));
    FrameClock replay;
    double unrelatedKitClock = 5.0;
    for (size_t i = 0; i < steps.size(); ++i) {
        if (i > 0) replay.setStep(steps[i]);
        // Exact double equality holds because both walks add the same whole microseconds.
        EXPECT_EQ(replay.tick(unrelatedKitClock), times[i]) << "frame " << i + 1;
        unrelatedKitClock += 3.3;
    }
    replay.setStep(-1);
    replay.tick(unrelatedKitClock + 10.0);
    // The loop leaves the kit clock at 24.8, while its last tick read 21.5. Ticking at 34.8 gives
    // 13.3 ms, so the step is measured from the last kit reading even after given steps.
    EXPECT_EQ(replay.lastStep(), 13300);  // the kit's clock again, from its last reading
}

}  // namespace
}  // namespace vantrell
