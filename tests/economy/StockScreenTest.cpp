/*
 * Drives the stock screen and its price-history graph through the game's frames, clicking and
 * holding keys at window positions and reading the screen's texts afterwards. The fixture installs
 * a fresh StockScreen and a StockHistoryScreen built on it, so the graph reads its slot through
 * the stock screen. Captions catch up only at the start of a frame, so most tests run a frame
 * after a click before reading. The two graph tests call the history screen's static layout
 * functions directly, with no game.
 */
#include <gtest/gtest.h>

#include "../flight/FlightFixture.h"
#include "economy/StockHistoryScreen.h"
#include "economy/StockMarket.h"
#include "economy/StockScreen.h"
#include "media/InputManager.h"

namespace vantrell {
namespace {

// Window middles of the list's rows and of the buttons.
constexpr int kRowX = 250, kFirstRowY = 112, kRowStep = 15;
constexpr int kBuyX = 500, kBuyY = 372;
constexpr int kBuyAllX = 589, kBuyAllY = 372;
constexpr int kDoneX = 599, kDoneY = 512;
constexpr int kGraphDoneX = 515, kGraphDoneY = 477;

// The stock screen on the real game, installed afresh so that the test can read it.
class StockScreenTest : public FlightFixture {
protected:
    void SetUp() override {
        FlightFixture::SetUp();
        if (HasFatalFailure()) return;
        // Installed first, because the history screen below is constructed with it.
        screen = &installFreshScreen<StockScreen>(kStateStocks);
        installFreshScreen<StockHistoryScreen>(kStateStockHistory, *screen);
    }
    void open() {
        game->setGameState(kStateStocks);
        game->runFrame();
    }
    Stock& stock(int slot) { return game->stockMarket->stocks[static_cast<size_t>(slot)]; }
    // Rows are 15 apart from 112, so row 3 is clicked at y 157.
    void selectRow(int row) { click(kRowX, kFirstRowY + row * kRowStep); }

    StockScreen* screen = nullptr;
};

TEST_F(StockScreenTest, BuyAllSpendsWhatTheCreditsAllowAndBoughtAtIsTheLatestPrice) {
    open();
    stock(3).price = 300.0;
    game->pilot->credits = 1000.0;
    selectRow(3);
    // With no purchase recorded for the slot, the caption reads "Not Owned" and not a price.
    EXPECT_EQ(screen->boughtAtText(), "Not Owned");

    // Buy All at 300 with 1000 credits buys three shares and leaves 100, just as the desk's own
    // test does.
    click(kBuyAllX, kBuyAllY);
    game->runFrame();  // the captions catch up at the start of a frame
    EXPECT_EQ(game->pilot->shares[3], 3);
    EXPECT_DOUBLE_EQ(game->pilot->credits, 100.0);
    EXPECT_EQ(screen->list().column(1, 3), "3");
    EXPECT_EQ(screen->boughtAtText(), "300.00");

    stock(3).price = 42.5;
    click(kBuyX, kBuyY);
    game->runFrame();
    EXPECT_EQ(game->pilot->shares[3], 4);
    // The caption shows the latest purchase price, 42.50, not an average of 300 and 42.50.
    EXPECT_EQ(screen->boughtAtText(), "42.50");
}

TEST_F(StockScreenTest, ShiftWithTheBKeyBuysAThousandAFrameWhileCreditsLast) {
    open();
    stock(0).price = 1.0;
    game->pilot->credits = 2500.0;
    selectRow(0);
    holdKey(kKeyShiftLeft, true);
    holdKey(kKeyB, true);
    // With Shift and B held, each frame buys up to 1000 shares; at a price of 1 and 2500 credits,
    // the third frame has only 500 credits left to spend.
    game->runFrame();
    EXPECT_EQ(game->pilot->shares[0], 1000);
    game->runFrame();
    EXPECT_EQ(game->pilot->shares[0], 2000);
    game->runFrame();
    EXPECT_EQ(game->pilot->shares[0], 2500) << "the credits ran out half way";
    EXPECT_DOUBLE_EQ(game->pilot->credits, 0.0);

    holdKey(kKeyShiftLeft, false);
    holdKey(kKeyB, false);
    game->runFrame();
    game->runFrame();
    game->pilot->credits = 100.0;
    holdKey(kKeyB, true);
    game->runFrame();
    // 100 credits at a price of 1, but B without Shift buys only ten in the frame: 2500 + 10.
    EXPECT_EQ(game->pilot->shares[0], 2510) << "without Shift, ten a frame";
}

// Two companies collapse on the same day while the pilot holds both: the next visit names
// them once, and the visit after that no more.
TEST_F(StockScreenTest, CollapsedHoldingsAreNamedOnTheNextVisitOnly) {
    // Prices under the 0.02 line; slot 7 is refounded on the next day like the others but is never
    // named, since no shares of it are held.
    stock(2).price = 0.019;
    stock(5).price = 0.01;
    stock(7).price = 0.015;  // collapses too, but the pilot holds none
    game->pilot->shares[2] = 10;
    game->pilot->shares[5] = 1;
    open();
    EXPECT_EQ(screen->list().column(2, 2), "Bankrupt");
    // Before any day passes, the list already marks the slot "Bankrupt", but no holding has been
    // written off yet, so nothing is named.
    EXPECT_EQ(screen->worthlessText(), "");
    click(kDoneX, kDoneY);
    EXPECT_EQ(game->gameState(), kStatePlanet);

    const std::string first = stock(2).name;
    const std::string second = stock(5).name;
    // The day writes off slots 2 and 5, refounds them and records their names for the screen.
    game->stockMarket->advanceDay(game->random, *game->pilot);
    EXPECT_NE(stock(2).name, first) << "a new company took the slot";
    open();
    EXPECT_EQ(screen->worthlessText(), first + ", " + second);
    EXPECT_EQ(game->pilot->shares[2], 0);
    EXPECT_EQ(game->pilot->shares[5], 0);
    // Opening the screen shows the names once and clears both the notice and the list, so the next
    // visit has nothing to name.
    EXPECT_FALSE(game->pilot->bankruptNotice);
    EXPECT_TRUE(game->pilot->bankruptList.empty());

    click(kDoneX, kDoneY);
    open();
    EXPECT_EQ(screen->worthlessText(), "");
}

TEST_F(StockScreenTest, EconomicConditionsFollowTheGlobalIndex) {
    const std::pair<double, const char*> cases[] = {
        {0.0, "Expansion"}, {0.01, "Expansion"}, {-0.001, "Recession"}};
    open();
    for (const auto& [velocity, word] : cases) {
        game->stockMarket->global.velocity = velocity;
        game->runFrame();
        EXPECT_EQ(screen->conditionsText(), word) << velocity;
    }
}

TEST_F(StockScreenTest, TheHKeyOpensTheGraphOfTheChosenRowAndDoneComesBackToIt) {
    open();
    holdKey(kKeyH, true);
    game->runFrame();
    // With no row chosen, H leaves the screen where it is.
    EXPECT_EQ(game->gameState(), kStateStocks) << "nothing is chosen yet";
    holdKey(kKeyH, false);
    game->runFrame();
    selectRow(6);
    holdKey(kKeyH, true);
    game->runFrame();
    holdKey(kKeyH, false);
    EXPECT_EQ(game->gameState(), kStateStockHistory);
    EXPECT_EQ(screen->historySlot(), 6);
    game->runFrame();
    click(kGraphDoneX, kGraphDoneY);
    EXPECT_EQ(game->gameState(), kStateStocks);
    EXPECT_EQ(screen->list().selectedRow(), 6) << "the same row is still chosen";
}

TEST(StockHistoryGraph, PointsScaleToTheHighestPriceAndJoinDayByDay) {
    std::array<double, Stock::kHistoryDays> history{};
    history[0] = 5.0;
    history[25] = -1.0;
    history[49] = 10.0;
    StockHistoryScreen::Graph points;
    ASSERT_TRUE(StockHistoryScreen::graphPoints(history, points));
    // Points run from x 250 to 544, 6 apart: 250 + 49 × 6 = 544. The floor is at y 450 and the
    // highest price, 10, sits at 150, so 5 sits at 450 − 300 × 5 / 10 = 300.
    EXPECT_EQ(points[0].x, 250);
    EXPECT_EQ(points[0].y, 300);
    EXPECT_EQ(points[1].y, 450) << "a zero price lies on the floor";
    // −1 drops a tenth of the 300-pixel scale below the floor: 450 + 30 = 480.
    EXPECT_EQ(points[25].y, 480) << "below zero drops under the floor";
    EXPECT_EQ(points[49].x, 544);
    EXPECT_EQ(points[49].y, 150);

    history.fill(0.0);
    history[3] = -2.0;
    // Every price is at most zero, so there is no highest price to scale against and graphPoints
    // gives false.
    EXPECT_FALSE(StockHistoryScreen::graphPoints(history, points)) << "nothing to scale to";

    // A pilot file may hold a history like this: the point stays far off, in an int's reach.
    history[0] = 1e-300;
    history[1] = -1e12;
    ASSERT_TRUE(StockHistoryScreen::graphPoints(history, points));
    // With a highest price of 1e-300, −1e12 would land immensely far below the floor; the point is
    // placed at y 1000000.
    EXPECT_EQ(points[1].y, 1000000);
}

// Prices at the left: quarters of the highest price on the lines where the graph puts them;
// days ago along the floor under the points of those days; the latest price as the caption.
TEST(StockHistoryGraph, AxesNameThePricesTheDaysAndTheLatestPrice) {
    std::array<double, Stock::kHistoryDays> history{};
    history[10] = 80.0;
    history[49] = 12.5;
    StockHistoryScreen::Graph points;
    ASSERT_TRUE(StockHistoryScreen::graphPoints(history, points));
    const auto prices = StockHistoryScreen::priceMarks(history);
    ASSERT_EQ(prices.size(), 4u);
    const char* texts[] = {"20.00", "40.00", "60.00", "80.00"};
    // With a highest price of 80, the quarters 20, 40, 60 and 80 sit at 450 − 75 × k: 375, 300,
    // 225 and 150.
    const int lines[] = {375, 300, 225, 150};
    for (size_t i = 0; i < prices.size(); ++i) {
        EXPECT_EQ(prices[i].text, texts[i]);
        EXPECT_EQ(prices[i].y, lines[i] + 2) << "just under its line";
        EXPECT_EQ(prices[i].x, 256);
    }
    EXPECT_EQ(prices.back().y - 2, points[10].y) << "the highest line runs through the highest point";

    const auto days = StockHistoryScreen::dayMarks();
    ASSERT_EQ(days.size(), 5u);
    EXPECT_EQ(days[0].text, "40");
    // Forty days before the latest of 50 is index 49 − 40 = 9; "10" sits at index 39.
    EXPECT_EQ(days[0].x, points[9].x) << "forty days before the latest";
    EXPECT_EQ(days[3].text, "10");
    EXPECT_EQ(days[3].x, points[39].x);
    EXPECT_EQ(days[4].text, "Today");
    EXPECT_EQ(days[4].x, points[49].x);

    // The caption is the last day's price with two decimals.
    EXPECT_EQ(StockHistoryScreen::latestText(history), "Today: 12.50");
    history.fill(0.0);
    // An all-zero history has no highest price, so no price marks are made.
    EXPECT_TRUE(StockHistoryScreen::priceMarks(history).empty());
}

}  // namespace
}  // namespace vantrell
