#include <gtest/gtest.h>

#include "pilot/PaidPrices.h"

namespace vantrell {
namespace {

constexpr int kRobots = 5;

// Two purchases average; a sale keeps the average of what is left; units that left the hold
// another way (a reload, a mission) stop counting before the next purchase mixes in.
TEST(PaidPrices, AveragesPurchasesAndForgetsUnitsNoLongerHeld) {
    PaidPrices paid;
    EXPECT_FALSE(paid.known(kRobots));
    paid.bought(kRobots, 480.0, 0);
    paid.bought(kRobots, 520.0, 1);
    EXPECT_DOUBLE_EQ(paid.average(kRobots), 500.0);
    paid.sold(kRobots, 2);
    EXPECT_DOUBLE_EQ(paid.average(kRobots), 500.0);
    // The one unit left went elsewhere; the next purchase stands alone.
    paid.bought(kRobots, 300.0, 0);
    EXPECT_DOUBLE_EQ(paid.average(kRobots), 300.0);
    paid.sold(kRobots, 1);
    EXPECT_FALSE(paid.known(kRobots));
    EXPECT_FALSE(paid.known(kRobots + 1));
}

// Goods that came aboard without a price are sold first: the bought units keep their cost.
TEST(PaidPrices, UnitsWithoutAPriceAreSoldFirst) {
    PaidPrices paid;
    paid.bought(kRobots, 400.0, 3);  // three plundered units held already
    paid.sold(kRobots, 4);
    paid.sold(kRobots, 3);
    paid.sold(kRobots, 2);
    EXPECT_DOUBLE_EQ(paid.average(kRobots), 400.0);
    paid.clear();
    EXPECT_FALSE(paid.known(kRobots));
}

}  // namespace
}  // namespace vantrell
