#include <gtest/gtest.h>

#include "LandedFixture.h"
#include "economy/CommodityTable.h"
#include "economy/PriceModel.h"
#include "economy/TradeScreen.h"
#include "media/NumberFormat.h"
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
    double buyPrice() const { return PriceModel(*game->commodities).buyPrice(*game->galaxy->current().planets.front(), kSaxophones); }
    // A click on "Buy" with Shift held, or the S key with Shift.
    void shiftClickBuy() {
        holdKey(kKeyShiftLeft, true);
        click(kBuyX, kBuyY);
        holdKey(kKeyShiftLeft, false);
    }
};

// Two purchases at different prices (a day apart) show their average for the selected good;
// a good not held shows none.
TEST_F(TradeScreenTest, TheSelectedGoodShowsTheAveragePricePaid) {
    open(kStatePlanet);
    auto& screen = installFreshScreen<TradeScreen>(kStateTrade);
    open(kStateTrade);
    selectRow(kSaxophones);
    EXPECT_EQ(screen.averagePaid().text(), "None");
    const double first = buyPrice();
    click(kBuyX, kBuyY);
    port().currentPrice[kSaxophones] *= 1.5;
    const double second = buyPrice();
    click(kBuyX, kBuyY);
    ASSERT_EQ(game->pilot->cargo[kSaxophones], 2);
    EXPECT_DOUBLE_EQ(game->pilot->paid.average(kSaxophones), (first + second) / 2);
    EXPECT_EQ(screen.averagePaid().text(), formatMoney((first + second) / 2, false, true));
    selectRow(0);
    EXPECT_EQ(screen.averagePaid().text(), "None");
}

// With Shift a buy takes all the hold has room for, or all the credits pay for (each unit at
// its own, rising price); a sale with Shift empties the hold of the good.
TEST_F(TradeScreenTest, ShiftTradesTheMostTheCreditsHoldAndGoodsAllow) {
    selectRow(kSaxophones);
    shiftClickBuy();
    EXPECT_EQ(game->pilot->cargo[kSaxophones], player().stats.cargoCapacity) << "the hold is the limit";

    holdKey(kKeyShiftLeft, true);
    tap(kKeyS);
    holdKey(kKeyShiftLeft, false);
    EXPECT_EQ(game->pilot->cargo[kSaxophones], 0);

    game->pilot->credits = 2.5 * buyPrice();
    shiftClickBuy();
    EXPECT_EQ(game->pilot->cargo[kSaxophones], 2) << "the credits are the limit";
    EXPECT_LT(game->pilot->credits, buyPrice());
}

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

// A buy the desk refuses says why along the bottom of the screen: a full hold, or too few
// credits for one ton (with its price).
TEST_F(TradeScreenTest, ARefusedBuySaysWhy) {
    selectRow(kSaxophones);
    game->pilot->cargo[kSaxophones] = player().stats.cargoCapacity;
    click(kBuyX, kBuyY);
    EXPECT_EQ(game->notice.text(), "No free space in the hold.");

    game->pilot->cargo[kSaxophones] = 0;
    game->pilot->credits = buyPrice() / 2;
    click(kBuyX, kBuyY);
    EXPECT_EQ(game->pilot->cargo[kSaxophones], 0);
    EXPECT_EQ(game->notice.text(),
              "Not enough credits: one ton costs " + formatMoney(buyPrice(), false, true) + ".");
}

}  // namespace
}  // namespace vantrell
