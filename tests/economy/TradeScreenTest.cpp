#include <gtest/gtest.h>

#include "LandedFixture.h"
#include "economy/TradeScreen.h"
#include "galaxy/Galaxy.h"
#include "media/InputManager.h"
#include "support/GameData.h"

namespace vantrell {
namespace {

// Window positions of the list's rows and the buttons (their middles).
constexpr int kRowX = 250, kFirstRowY = 113, kRowStep = 15;
constexpr int kBuyX = 509, kBuyY = 465;
constexpr int kDoneX = 587, kDoneY = 515;

// The trade screen on the real game, landed at the start system's first port.
class TradeScreenTest : public LandedFixture {
protected:
    void SetUp() override {
        LandedFixture::SetUp();
        if (HasFatalFailure()) return;
        open(kStateTrade);
    }
    void selectRow(int row) { click(kRowX, kFirstRowY + row * kRowStep); }
};

TEST_F(TradeScreenTest, ClicksAndTheBKeyBuyAtTheLandedPlanet) {
    selectRow(kSaxophones);
    const double factor = port().currentPrice[kSaxophones];

    click(kBuyX, kBuyY);
    EXPECT_EQ(game->pilot->cargo[kSaxophones], 1);

    // Ten a frame while the key is down, and ten more in the frame it is released.
    holdKey(kKeyB, true);
    game->runFrame();
    holdKey(kKeyB, false);
    game->runFrame();
    game->runFrame();
    EXPECT_EQ(game->pilot->cargo[kSaxophones], 21);
    EXPECT_NEAR(port().currentPrice[kSaxophones], factor + 21 * 200 * 1e-7, 1e-12);
    EXPECT_EQ(game->gameState(), kStateTrade);

    click(kDoneX, kDoneY);
    EXPECT_EQ(game->gameState(), kStatePlanet);
}

// A script can open the screen in a system without ports: nothing to trade, nothing breaks.
TEST_F(TradeScreenTest, WithoutAPortNothingIsTraded) {
    game->setGameState(kStateSpace);
    game->runFrame();
    game->galaxy->current().planets.clear();
    game->space->landingCandidate = -1;
    game->setGameState(kStateTrade);
    game->runFrame();
    holdKey(kKeyB, true);
    game->runFrame();
    click(kBuyX, kBuyY);
    EXPECT_EQ(game->pilot->cargoTotal(), 0);
    EXPECT_EQ(game->pilot->credits, 15000.0);
    EXPECT_EQ(game->gameState(), kStateTrade);
}

}  // namespace
}  // namespace vantrell
