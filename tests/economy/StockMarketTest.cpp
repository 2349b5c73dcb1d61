/*
 * Tests company naming, the founding of stocks, the daily advance, the writing off of bankrupt
 * holdings and the bounded walk of the economic indices. Every GameRandom is given a fixed seed,
 * so names and draws repeat from run to run. The fixture's market is built from the same random
 * that advanceDay then draws from. The bankruptcy tests set prices directly, let a day pass, and
 * read the pilot's shares and bankrupt list.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "economy/CompanyName.h"
#include "economy/StockMarket.h"
#include "galaxy/Governments.h"
#include "media/GameRandom.h"
#include "pilot/Pilot.h"

namespace vantrell {
namespace {

// A seed and the names the generator gives from it, in the order they are drawn.
struct NameCase {
    uint32_t seed;
    std::vector<std::string> names;  // worked out by hand from the generator's draws
};

TEST(CompanyNameTest, SeededGeneratorGivesItsNames) {
    const NameCase cases[] = {
        {1, {"eqwee", "ar", "crooroodriwoo"}},
        {6, {"yox", "upoo", "oufra"}},
        {8, {"zoo", "vee", "cronp"}},
    };
    for (const NameCase& c : cases) {
        // A fresh generator for each case, so its names depend only on its seed.
        GameRandom random(c.seed);
        for (const std::string& expected : c.names)
            EXPECT_EQ(generateCompanyName(random), expected) << c.seed;
    }
}

class StockMarketTest : public ::testing::Test {
protected:
    GameRandom random{4242};
    StockMarket market{random};
    Governments governments;
    Pilot pilot{governments};
};

// A just-founded stock has zeros for every day but the last, which holds its current price.
bool isFounding(const Stock& stock) {
    const bool zeros =
        std::all_of(stock.history.begin(), stock.history.end() - 1, [](double p) { return p == 0.0; });
    return zeros && stock.history.back() == stock.price;
}

TEST_F(StockMarketTest, FoundedCompaniesAreNamedAfterTheirSectorAndPricedByTheIndices) {
    for (const Stock& stock : market.stocks) {
        const std::string& sector = market.sectors[static_cast<size_t>(stock.sector)].name;
        ASSERT_GT(stock.name.size(), sector.size() + 1);
        EXPECT_TRUE(std::isupper(static_cast<unsigned char>(stock.name[0]))) << stock.name;
        EXPECT_EQ(stock.name.substr(stock.name.size() - sector.size() - 1), " " + sector) << stock.name;
        EXPECT_EQ(stock.trend, 0.0);
        // A stock's price is always its value times the level from marketLevel, at founding and
        // after each day.
        EXPECT_EQ(stock.price, stock.value * market.marketLevel(stock));
        EXPECT_TRUE(isFounding(stock)) << stock.name;
        const EconomicIndex& index = market.sectors[static_cast<size_t>(stock.sector)];
        EXPECT_LE(stock.value, index.valueScale);
        EXPECT_GE(stock.trendLimit, 1.0);
        // trendLimit lies between 1 and one more than the sector's trendScale.
        EXPECT_LE(stock.trendLimit, index.trendScale + 1.0);
        EXPECT_LE(stock.noise, index.noiseScale);
    }
}

TEST_F(StockMarketTest, ADayMovesEveryPriceAndPushesItIntoTheHistory) {
    // A copy of the whole market, kept so that each stock's history after the day can be compared
    // with the one before.
    const StockMarket before = market;
    market.advanceDay(random, pilot);
    for (size_t i = 0; i < market.stocks.size(); ++i) {
        const Stock& stock = market.stocks[i];
        ASSERT_EQ(stock.name, before.stocks[i].name);
        EXPECT_EQ(stock.price, stock.value * market.marketLevel(stock));
        EXPECT_EQ(stock.history.back(), stock.price);
        // The history shifts by one day: yesterday's price moves to the second-to-last place and
        // every older entry moves one place toward the front.
        EXPECT_EQ(stock.history[Stock::kHistoryDays - 2], before.stocks[i].price);
        EXPECT_TRUE(
            std::equal(stock.history.begin(), stock.history.end() - 2, before.stocks[i].history.begin() + 1));
    }
    EXPECT_FALSE(pilot.bankruptNotice);
}

TEST_F(StockMarketTest, BankruptHoldingsAreWrittenOffAndListedInSlotOrder) {
    // 0.019, -4 and 0.01 are all under the 0.02 line that APriceAtTheLineIsNotBankrupt shows is
    // not bankrupt.
    market.stocks[3].price = 0.019;
    market.stocks[7].price = -4.0;
    market.stocks[11].price = 0.01;  // bankrupt too, but not held
    const std::string first = market.stocks[3].name;
    const std::string second = market.stocks[7].name;
    pilot.shares[3] = 10;
    pilot.shares[7] = 1;
    // Held, but at a price that is not bankrupt, so these four shares stay.
    pilot.shares[5] = 4;
    pilot.shareCost[3] = 12.5;

    market.advanceDay(random, pilot);

    EXPECT_TRUE(pilot.bankruptNotice);
    // Names are joined with ", " in slot order; slot 11 is left out because the pilot held none of
    // it.
    EXPECT_EQ(pilot.bankruptList, first + ", " + second);
    EXPECT_EQ(pilot.shares[3], 0);
    EXPECT_EQ(pilot.shares[7], 0);
    EXPECT_EQ(pilot.shares[5], 4);
    EXPECT_EQ(pilot.shareCost[3], 12.5) << "the purchase record is left as it was";
    // Each collapsed slot is refounded, whether the pilot held it or not.
    for (size_t slot : {3u, 7u, 11u})
        EXPECT_TRUE(isFounding(market.stocks[slot])) << "slot " << slot << " refounded";

    // The list grows until the stock screen has shown it.
    market.stocks[0].price = 0.0;
    pilot.shares[0] = 2;
    const std::string third = market.stocks[0].name;
    // The notice was never cleared, so the third name is added after the first two instead of
    // replacing them.
    market.advanceDay(random, pilot);
    EXPECT_EQ(pilot.bankruptList, first + ", " + second + ", " + third);
}

TEST_F(StockMarketTest, APriceAtTheLineIsNotBankrupt) {
    // Exactly 0.02 is not bankrupt; the test before shows that 0.019 is.
    market.stocks[2].price = 0.02;
    pilot.shares[2] = 1;
    market.advanceDay(random, pilot);
    EXPECT_EQ(pilot.shares[2], 1);
    EXPECT_FALSE(pilot.bankruptNotice);
}

struct WalkCase {
    const char* what;
    double level;
    double velocity;
};

TEST(EconomicIndexTest, WalkStaysInsideItsBounds) {
    const WalkCase cases[] = {
        {"level pushed past the maximum", 4.99, 0.49},
        {"level pushed past the minimum", 0.11, -0.49},
        {"velocity beyond its bound", 2.0, 3.0},
        {"velocity beyond its negative bound", 2.0, -3.0},
    };
    GameRandom random(99);
    // The first sector's index as a freshly founded market gives it; each day starts from this
    // copy, so walks never carry over between runs.
    const EconomicIndex techAtStart = StockMarket(random).sectors[0];
    for (const WalkCase& c : cases) {
        // 200 walks for each case, each from the same start level and velocity.
        for (int day = 0; day < 200; ++day) {
            EconomicIndex tech = techAtStart;
            tech.level = c.level;
            tech.velocity = c.velocity;
            tech.walk(random);
            ASSERT_GE(tech.level, tech.minimum) << c.what;
            ASSERT_LE(tech.level, tech.maximum) << c.what;
            ASSERT_LE(std::abs(tech.velocity), tech.maximumVelocity) << c.what;
        }
    }
}

TEST(EconomicIndexTest, HittingABoundStartsTheVelocityAfresh) {
    GameRandom random(5);
    EconomicIndex index{.name = "Test", .maximum = 2.0, .minimum = 0.5, .maximumVelocity = 1.0, .step = 0.01};
    index.level = 1.99;
    index.velocity = 0.5;
    index.walk(random);
    // From 1.99 a velocity of 0.5 would overshoot 2.0; the level stops at the maximum and the
    // velocity starts again no larger than the step.
    EXPECT_EQ(index.level, 2.0);
    EXPECT_LE(std::abs(index.velocity), 0.01);
}

}  // namespace
}  // namespace vantrell
