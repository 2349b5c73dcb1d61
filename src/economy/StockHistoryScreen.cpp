#include "economy/StockHistoryScreen.h"

#include <algorithm>

#include "economy/EconomyContext.h"
#include "economy/StockMarket.h"
#include "economy/StockScreen.h"
#include "media/Font.h"
#include "media/Picture.h"

namespace vantrell {

namespace {

constexpr int kDone = 0;
// The graph's origin in window pixels, its step per day and its height.
constexpr int kGraphLeft = 250;
constexpr int kGraphBottom = 450;
constexpr int kDayStep = 6;
constexpr double kGraphHeight = 300.0;
// A price far below the highest lies far off the screen, where its line is cut anyway; a
// point beyond this could not be held in an int.
constexpr double kFarOff = 1e6;

}  // namespace

void StockHistoryScreen::build(EconomyContext& game) {
    panel_ = std::make_unique<Panel>(game, 320, 360, 240, 140, false, "");
    panel_->addPushButton(50, 0, 250, 325, Button::TextKind, "Done");
    const int slot = stocks_->historySlot();
    const std::string name = slot >= 0 && slot < StockMarket::kStocks
                                 ? game.stockMarket->stocks[static_cast<size_t>(slot)].name
                                 : "";
    panel_->addLabel(20, 320, game.fonts->mediumFont, name, false);
    panel_->addInsetFrame(9, 6, 300, 313);
}

void StockHistoryScreen::tearDown(EconomyContext& game) {
    panel_.reset();
    // Anywhere but back to the stock screen, the panel kept for the way back is not needed.
    if (game.gameState() != kStateStocks) stocks_->release();
}

void StockHistoryScreen::frame(EconomyContext& game) {
    if (panel_->update() == kDone) {
        game.setGameState(kStateStocks);
        return;
    }
    game.canvas->clearScreen(colourBlack);
    stocks_->drawPanel();
    panel_->draw(true);
    drawGraph(game);
}

bool StockHistoryScreen::graphPoints(const std::array<double, Stock::kHistoryDays>& history, Graph& points) {
    double highest = 0.0;
    for (double price : history) highest = price > highest ? price : highest;
    if (highest <= 0.0) return false;
    for (size_t i = 0; i < history.size(); ++i) {
        points[i].x = kGraphLeft + kDayStep * static_cast<int>(i);
        points[i].y = static_cast<int>(
            std::clamp(kGraphBottom - history[i] / highest * kGraphHeight, -kFarOff, kFarOff));
    }
    return true;
}

void StockHistoryScreen::drawGraph(EconomyContext& game) const {
    const int slot = stocks_->historySlot();
    if (slot < 0 || slot >= StockMarket::kStocks) return;
    Graph points;
    if (!graphPoints(game.stockMarket->stocks[static_cast<size_t>(slot)].history, points)) return;
    for (size_t i = 1; i < points.size(); ++i)
        game.canvas->line(points[i - 1].x, points[i - 1].y, points[i].x, points[i].y, colourWhite);
}

}  // namespace vantrell
