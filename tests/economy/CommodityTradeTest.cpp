/*
 * Exercises the trading desk over a real price model, a default planet and a fresh pilot. Taken
 * together, the cases show the fixture's defaults: 15000 credits, every price factor at 1.0, and
 * an empty hold.
 */
#include <gtest/gtest.h>

#include "economy/CommodityTable.h"
#include "economy/CommodityTrade.h"
#include "economy/PriceModel.h"
#include "galaxy/Governments.h"
#include "galaxy/Planet.h"
#include "pilot/Pilot.h"
#include "support/GameData.h"

namespace vantrell {
namespace {

constexpr int kLatinum = 2;

class CommodityTradeTest : public ::testing::Test {
protected:
    CommodityTable table;
    PriceModel prices{table};
    Planet planet;
    Governments governments;
    Pilot pilot{governments};
    // The last argument caps the whole hold. With 17 units of another good aboard, the first test
    // finds room for only 3.
    CommodityTrade desk{prices, planet, pilot, 20};
};

TEST_F(CommodityTradeTest, AFullHoldSkipsTheRestAndEachUnitCostsMoreThanTheLast) {
    planet.currentPrice[kLatinum] = 0.9;
    // Cargo of any good counts against the same hold.
    pilot.cargo[0] = 17;
    // Each unit costs the sell price after its own purchase: 1000 x (0.9 + n x 0.0001).
    const double expectedCost = 1000 * (0.9 + 0.0001) + 1000 * (0.9 + 0.0002) + 1000 * (0.9 + 0.0003);

    EXPECT_EQ(desk.buy(kLatinum, 10), 3);

    EXPECT_EQ(pilot.cargo[kLatinum], 3);
    EXPECT_NEAR(pilot.credits, 15000 - expectedCost, 1e-9);
    EXPECT_NEAR(planet.currentPrice[kLatinum], 0.9003, 1e-12);
}

TEST_F(CommodityTradeTest, TooFewCreditsBuyNothing) {
    // At factor 1.0 one unit of latinum costs more than 1000 credits, so 999 credits buy nothing,
    // and neither the credits, the cargo nor the price moves.
    pilot.credits = 999.0;
    EXPECT_EQ(desk.buy(kLatinum, 5), 0);
    EXPECT_EQ(pilot.credits, 999.0);
    EXPECT_EQ(pilot.cargo[kLatinum], 0);
    EXPECT_EQ(planet.currentPrice[kLatinum], 1.0);
}

TEST_F(CommodityTradeTest, SellingStopsAtAnEmptyHoldAndAtWorthlessPrices) {
    pilot.cargo[kLatinum] = 2;
    // Only the 2 units aboard sell. The second one fetches 0.9999 because the first sale lowered
    // the factor by 0.0001.
    EXPECT_EQ(desk.sell(kLatinum, 5), 2);
    EXPECT_EQ(pilot.cargo[kLatinum], 0);
    EXPECT_NEAR(pilot.credits, 15000 + 1000 * 1.0 + 1000 * 0.9999, 1e-9);

    // A flooded market quotes 200 x 0.001 for a saxophone: below half a credit, no sale.
    pilot.cargo[kSaxophones] = 4;
    // This is the floor that repeated sales reach in PriceModelTest.
    planet.currentPrice[kSaxophones] = 0.0010000000474974513;
    EXPECT_EQ(desk.sell(kSaxophones, 4), 0);
    EXPECT_EQ(pilot.cargo[kSaxophones], 4);
}

TEST_F(CommodityTradeTest, UnknownGoodsAreNeitherBoughtNorSold) {
    EXPECT_EQ(desk.buy(10, 3), 0);
    EXPECT_EQ(desk.sell(-1, 3), 0);
    EXPECT_EQ(pilot.credits, 15000.0);
}

}  // namespace
}  // namespace vantrell
