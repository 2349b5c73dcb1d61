#include "economy/StockHistoryScreen.h"

#include <algorithm>

#include "economy/EconomyContext.h"
#include "economy/StockMarket.h"
#include "economy/StockScreen.h"
#include "media/Font.h"
#include "media/NumberFormat.h"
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
// The axes' texts sit inside the inset frame, clear of its edges.
constexpr int kFrameRight = 544;
constexpr int kPriceSteps = 4;
constexpr int kDayLabelStep = 10;
constexpr int kTextAboveLine = 12;
constexpr int kTextBelowLine = 2;
constexpr int kMarkX = 256;
// Texts at the right end short of the frame's corner brackets.
constexpr int kTextRight = 539;
constexpr int kLatestY = 150;
constexpr int kTick = 4;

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

namespace {

double highestOf(const std::array<double, Stock::kHistoryDays>& history) {
    double highest = 0.0;
    for (double price : history) highest = price > highest ? price : highest;
    return highest;
}

}  // namespace

std::vector<StockHistoryScreen::AxisMark> StockHistoryScreen::priceMarks(
    const std::array<double, Stock::kHistoryDays>& history) {
    const double highest = highestOf(history);
    if (highest <= 0.0) return {};
    std::vector<AxisMark> marks;
    for (int step = 1; step <= kPriceSteps; ++step) {
        const double price = highest * step / kPriceSteps;
        const int lineY = kGraphBottom - static_cast<int>(kGraphHeight * step / kPriceSteps);
        marks.push_back(AxisMark{kMarkX, lineY + kTextBelowLine, formatMoney(price, true, true)});
    }
    return marks;
}

std::vector<StockHistoryScreen::AxisMark> StockHistoryScreen::dayMarks() {
    std::vector<AxisMark> marks;
    const int today = Stock::kHistoryDays - 1;
    for (int daysAgo = today - today % kDayLabelStep; daysAgo > 0; daysAgo -= kDayLabelStep)
        marks.push_back(AxisMark{kGraphLeft + kDayStep * (today - daysAgo), kGraphBottom - kTextAboveLine,
                                 std::to_string(daysAgo)});
    marks.push_back(AxisMark{kGraphLeft + kDayStep * today, kGraphBottom - kTextAboveLine, "Today"});
    return marks;
}

std::string StockHistoryScreen::latestText(const std::array<double, Stock::kHistoryDays>& history) {
    return "Today: " + formatMoney(history.back(), true, true);
}

void StockHistoryScreen::drawGraph(EconomyContext& game) const {
    const int slot = stocks_->historySlot();
    if (slot < 0 || slot >= StockMarket::kStocks) return;
    const auto& history = game.stockMarket->stocks[static_cast<size_t>(slot)].history;
    Graph points;
    const bool scaled = graphPoints(history, points);
    if (scaled) {
        for (const AxisMark& mark : priceMarks(history)) {
            const int lineY = mark.y - kTextBelowLine;
            game.canvas->line(kGraphLeft, lineY, kFrameRight, lineY, colourNavy3);
        }
        for (size_t i = 1; i < points.size(); ++i)
            game.canvas->line(points[i - 1].x, points[i - 1].y, points[i].x, points[i].y, colourWhite);
    }
    drawAxes(game, history);
}

// Each text on a black patch, so the line passing under it does not hide it.
void StockHistoryScreen::drawAxes(EconomyContext& game,
                                  const std::array<double, Stock::kHistoryDays>& history) const {
    Font& font = game.fonts->smallFont;
    Picture& canvas = *game.canvas;
    for (const AxisMark& mark : priceMarks(history)) font.drawTextOnBlack(canvas, mark.x, mark.y, mark.text);
    for (const AxisMark& mark : dayMarks()) {
        canvas.line(mark.x, kGraphBottom, mark.x, kGraphBottom - kTick, colourGrey3);
        // The last mark ends at its day; the others are centred on theirs.
        const int width = font.width(mark.text);
        const int x = mark.x + width / 2 > kTextRight ? kTextRight - width : mark.x - width / 2;
        font.drawTextOnBlack(canvas, x, mark.y, mark.text);
    }
    const std::string latest = latestText(history);
    font.drawTextOnBlack(canvas, kTextRight - font.width(latest), kLatestY, latest);
}

}  // namespace vantrell
