/*
 * Tests the price model: base and current factors laid out when the galaxy loads, per-unit price
 * moves on purchase and sale, and the floor selling reaches. It also covers recovery towards base
 * as days pass, the level words shown for a factor, and the after-load snap that resets drifted
 * prices. Factors scale each good's base credits, and the day count is the galaxy's jump count.
 */
#include <gtest/gtest.h>

#include "economy/CommodityTable.h"
#include "economy/EconomyFixture.h"
#include "economy/PriceModel.h"
#include "support/GameData.h"

namespace vantrell {
namespace {

class PriceModelTest : public ::testing::Test {
protected:
    CommodityTable table;
    PriceModel prices{table};
};

constexpr int kLatinum = 2;

TEST_F(PriceModelTest, LoadingTheGalaxyLaysOutEveryPlanetAlike) {
    // 101 systems reach one past the priced range, so system 100 shows the default factor.
    auto galaxy = economyGalaxy(101, 2);
    for (int i = 0; i < PriceModel::kPricedSystems; ++i) {
        const StarSystem& s = galaxy->system(i);
        for (int k = 0; k < CommodityTable::kCount; ++k) {
            const double expected =
                table.inverseDistancePrice(k, s.x, s.y) * CommodityTable::systemMultiplier(i, k);
            for (const auto& planet : s.planets) {
                ASSERT_EQ(planet->basePrice[k], expected) << "system " << i << " commodity " << k;
                ASSERT_EQ(planet->currentPrice[k], expected) << "system " << i << " commodity " << k;
            }
        }
    }
    // Beyond the priced systems the factors stay at their defaults.
    EXPECT_EQ(galaxy->system(100).planets[0]->basePrice[0], 1.0);
}

TEST_F(PriceModelTest, BuyingCostsTheSellPriceAfterThePurchase) {
    Planet planet;
    planet.currentPrice[kLatinum] = 1.2;
    // Sell price is base credits times the factor: 1000 × 1.2 = 1200.
    const double sell = prices.sellPrice(planet, kLatinum);
    EXPECT_DOUBLE_EQ(sell, 1200.0);
    // Buying costs the sell price after one purchase, which is 1000 × 1000 × 1e-7 = 0.1 credits
    // higher.
    EXPECT_NEAR(prices.buyPrice(planet, kLatinum) - sell, 1000.0 * 1000.0 * 1e-7, 1e-9);
    prices.recordPurchase(planet, kLatinum);
    EXPECT_DOUBLE_EQ(planet.currentPrice[kLatinum], 1.2001);
    // Each unit moves the factor by its base price × 1e-7. For saxophones, at base 200, one sale
    // takes 0.00002 off; for latinum, at base 1000, one purchase adds 0.0001.
    prices.recordSale(planet, kSaxophones);
    EXPECT_DOUBLE_EQ(planet.currentPrice[kSaxophones], 1.0 - 0.00002);

    // Goods outside 0–9 price at -1, and recording trades in them changes no factor.
    EXPECT_EQ(prices.sellPrice(planet, 10), -1.0);
    EXPECT_EQ(prices.buyPrice(planet, -1), -1.0);
    const auto before = planet.currentPrice;
    prices.recordPurchase(planet, 10);
    prices.recordSale(planet, -1);
    EXPECT_EQ(planet.currentPrice, before);
}

TEST_F(PriceModelTest, SellingBottomsOutAtTheSinglePrecisionFloor) {
    Planet planet;
    // 20000 sales would take 2.0 off a factor that starts at 1.0; it stops instead at 0.001 as
    // held in single precision.
    for (int unit = 0; unit < 20000; ++unit) prices.recordSale(planet, kLatinum);
    EXPECT_EQ(planet.currentPrice[kLatinum], 0.0010000000474974513);
    prices.recordSale(planet, kLatinum);
    // A further sale at the floor leaves it where it is.
    EXPECT_EQ(planet.currentPrice[kLatinum], 0.0010000000474974513);
    EXPECT_EQ(prices.sellPrice(planet, kLatinum), 1000.0 * 0.0010000000474974513);
}

struct RecoveryCase {
    const char* what;
    double current;
    double base;
    int lastPriceDay;
    int jumpCount;
    double expected;
};

TEST_F(PriceModelTest, LandingBringsPricesBackTowardsBase) {
    // The factor moves 0.001 towards base for each day between lastPriceDay and jumpCount, and
    // stops at base. 300 days close a gap of 0.3 exactly.
    const RecoveryCase cases[] = {
        {"no day passed", 1.3, 1.0, 7, 7, 1.3},
        {"never visited: every jump so far counts", 1.3, 1.0, 0, 40, 1.3 - 40 * 0.001},
        {"0.3 above after 300 days lands exactly on base", 1.1 + 0.3, 1.1, 0, 300, 1.1},
        {"0.3 above after 300 days, another base", 0.873 + 0.3, 0.873, 12, 312, 0.873},
        {"below base rises", 0.7, 0.9, 5, 105, 0.7 + 100 * 0.001},
        {"a step past base stops at it", 0.95, 1.0, 0, 500, 1.0},
        {"at base stays", 0.8, 0.8, 0, 50, 0.8},
    };
    for (const RecoveryCase& c : cases) {
        Planet planet;
        planet.currentPrice.fill(c.current);
        planet.basePrice.fill(c.base);
        planet.lastPriceDay = c.lastPriceDay;
        PriceModel::bringPricesForward(planet, c.jumpCount);
        EXPECT_EQ(planet.lastPriceDay, c.jumpCount) << c.what;
        for (double factor : planet.currentPrice) EXPECT_DOUBLE_EQ(factor, c.expected) << c.what;
        // Where recovery reaches base, the factor is set to base itself rather than left as the
        // sum of many steps.
        if (c.expected == c.base) {
            EXPECT_EQ(planet.currentPrice[0], c.base) << c.what << " (exactly)";
        }
    }
}

struct LevelCase {
    double factor;
    const char* word;
};

TEST_F(PriceModelTest, LevelWordsUseTheSinglePrecisionThresholds) {
    // Each boundary pair shows which side takes the equal value: factors under 0.5 are Very Low,
    // Low runs up to 0.8 inclusive, Average runs from 0.95 to under 1.05, Above Average runs up to
    // 1.2 inclusive, High up to 1.5 inclusive, and anything above is Very High.
    const LevelCase cases[] = {
        {0.4999, "Very Low"},   {0.5, "Low"},        {0.8, "Low"},           {0.8000001, "Below Average"},
        {0.95, "Average"},      {1.0, "Average"},    {1.0499999, "Average"}, {1.05, "Above Average"},
        {1.2, "Above Average"}, {1.2000001, "High"}, {1.5, "High"},          {1.5000001, "Very High"},
    };
    for (const LevelCase& c : cases) {
        Planet planet;
        planet.currentPrice[4] = c.factor;
        EXPECT_EQ(PriceModel::priceLevelWord(planet, 4), c.word) << c.factor;
    }
    // A good outside the table reads as Very Low.
    EXPECT_EQ(PriceModel::priceLevelWord(Planet{}, 10), "Very Low");
}

// Drifts the first planet's factors of the first `count` pairs (system by system, commodity by
// commodity) by more than the snap distance.
void driftFirstPairs(Galaxy& galaxy, int count) {
    for (int pair = 0; pair < count; ++pair) {
        // Pair p lands in system p / 10 at commodity p % 10, so 21 pairs fill systems 0 and 1 and
        // reach the second good of system 2.
        Planet& first = *galaxy.system(pair / CommodityTable::kCount).planets[0];
        // 0.0500001 is just past the snap distance of 0.05.
        first.currentPrice[pair % CommodityTable::kCount] += 0.0500001;
    }
}

TEST_F(PriceModelTest, LoadedPricesSnapToBaseOnlyWhenMostHaveDrifted) {
    // 4 systems with ports, 40 pairs; a portless system and a second port do not count.
    auto withPortless = economyGalaxy(5, 2);
    withPortless->system(4).planets.clear();

    driftFirstPairs(*withPortless, 20);
    // A drift on a second port is not counted towards the majority.
    withPortless->system(0).planets[1]->currentPrice[9] += 1.0;
    const auto before = withPortless->system(1).planets[0]->currentPrice;
    // 20 of 40 is exactly half, so nothing snaps.
    EXPECT_FALSE(PriceModel::checkPricesAfterLoad(*withPortless)) << "exactly half is not a majority";
    EXPECT_EQ(withPortless->system(1).planets[0]->currentPrice, before);

    // This adds one drift to the 20 already made: pair 20 goes up again, and the new pair 20 in
    // the loop's order is still pair 20, giving 21 drifted pairs out of 40.
    driftFirstPairs(*withPortless, 21);
    EXPECT_TRUE(PriceModel::checkPricesAfterLoad(*withPortless));
    // A snap resets every port of each system with ports, second ports included.
    for (int i = 0; i < 4; ++i) {
        for (const auto& planet : withPortless->system(i).planets)
            EXPECT_EQ(planet->currentPrice, planet->basePrice) << "system " << i;
    }
    // With no ports there are no pairs, and nothing snaps.
    EXPECT_FALSE(PriceModel::checkPricesAfterLoad(*economyGalaxy(3, 0))) << "no ports, no pairs";
}

}  // namespace
}  // namespace vantrell
