/*
 * Runs the economy inside a fully started game, entered at the start system. It checks that
 * start-up prices match the table's formula, that the market appears in the game dump, that each
 * hyperspace jump moves the stock market on by exactly one day, and that the landed-planet lookup
 * follows the landing candidate. Every test relies on SetUp having entered a system with at least
 * one planet.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "../flight/FlightFixture.h"
#include "economy/CommodityTable.h"
#include "economy/Economy.h"
#include "economy/StockMarket.h"
#include "galaxy/Galaxy.h"
#include "support/GameData.h"

namespace vantrell {
namespace {

// The mouse rests here so that the press in the engage test lands on the map's button that starts
// the jump.
constexpr int kMainButtonX = 100, kMainButtonY = 37;

// The economy inside a started game: prices at start-up, on landing, and a market day per jump.
class EconomyInGameTest : public FlightFixture {
protected:
    void SetUp() override {
        FlightFixture::SetUp();
        // After a fatal failure in the base SetUp, game cannot be relied on, so nothing more is
        // done.
        if (HasFatalFailure()) return;
        game->moves.enterSystem(kStartSystem);
        ASSERT_FALSE(game->galaxy->current().planets.empty());
    }
    Planet& port() { return *game->galaxy->current().planets.front(); }
    std::string dump() {
        std::ostringstream out;
        game->dump(out);
        return out.str();
    }
};

TEST_F(EconomyInGameTest, StartUpLaysOutPricesAndOpensTheMarket) {
    const StarSystem& s = game->galaxy->current();
    for (int k = 0; k < CommodityTable::kCount; ++k) {
        // Exact equality holds because start-up forms the same product, in the same order, as this
        // expression.
        EXPECT_EQ(port().basePrice[k], game->commodities->inverseDistancePrice(k, s.x, s.y) *
                                           CommodityTable::systemMultiplier(kStartSystem, k));
    }
    for (const Stock& stock : game->stockMarket->stocks) EXPECT_FALSE(stock.name.empty());

    // The price line checked below is that of port 0, which is chosen here as the landing
    // candidate.
    game->space->landingCandidate = 0;
    const std::string text = dump();
    EXPECT_NE(text.find("market.global.level=1\n"), std::string::npos) << text;
    EXPECT_NE(text.find("stock.19.name=" + game->stockMarket->stocks[19].name + "\n"), std::string::npos);
    std::ostringstream price;
    // The dump writes the factor scaled by latinum's 1000-credit base, i.e. its sell price.
    price << "planet.price.2=" << 1000.0 * port().currentPrice[2] << '\n';
    EXPECT_NE(text.find(price.str()), std::string::npos) << text;
}

TEST_F(EconomyInGameTest, EachEngageIsOneMarketDay) {
    Galaxy& galaxy = *game->galaxy;
    kit.setMousePosition(kMainButtonX, kMainButtonY);
    game->setGameState(kStateGalaxyMap);
    // One frame on the map with the mouse already over the button, before the route is planned and
    // the button pressed.
    game->runFrame();
    galaxy.planRouteTo(galaxy.current().neighbours.front());
    const StockMarket before = *game->stockMarket;

    kit.setMouseButton(0, true);
    game->runFrame();
    kit.setMouseButton(0, false);
    // A press and release, then at most three frames for the jump to take the game off the map.
    for (int i = 0; i < 3 && game->gameState() == kStateGalaxyMap; ++i) game->runFrame();

    ASSERT_EQ(galaxy.jumpCount, 1);
    for (size_t i = 0; i < before.stocks.size(); ++i) {
        const Stock& stock = game->stockMarket->stocks[i];
        // Bankrupt stocks are left out of the history check.
        if (before.stocks[i].bankrupt()) continue;
        // One day has passed: the old price has moved to second-last in the history, and the new
        // price is last.
        EXPECT_EQ(stock.history[Stock::kHistoryDays - 2], before.stocks[i].price) << "slot " << i;
        EXPECT_EQ(stock.history.back(), stock.price) << "slot " << i;
    }
}

// Landing and the planet screens find the port through the same lookup; an index the
// system does not have finds nothing rather than reading past its planets.
TEST_F(EconomyInGameTest, TheLandedPlanetIsTheLandingCandidateWhileItExists) {
    const auto& planets = game->galaxy->current().planets;
    const int count = static_cast<int>(planets.size());
    const struct {
        int candidate;
        const Planet* expected;
    } cases[] = {
        {-1, nullptr}, {0, planets.front().get()}, {count - 1, planets.back().get()}, {count, nullptr}};
    for (const auto& c : cases) {
        game->space->landingCandidate = c.candidate;
        EXPECT_EQ(economy::landedPlanet(*game), c.expected) << "candidate " << c.candidate;
    }
}

}  // namespace
}  // namespace vantrell
