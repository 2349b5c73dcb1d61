/*
 * Runs the stock trading screen over the market's twenty slots. build creates the panel once and
 * keeps it across a visit to the history graph: tearDown skips release when the next state is the
 * history screen, and build returns early while panel_ still exists, so the selection and the
 * notice survive the round trip. Each frame refreshes the captions, trades through ShareTrade on
 * keys or held Buy and Sell buttons, and handles History, Buy All, Sell All and Done. release
 * drops the list and the panel; StockHistoryScreen calls it when it leaves for anywhere but here.
 */
#include "economy/StockScreen.h"

#include <sstream>
#include <string>

#include "economy/CounterButtons.h"
#include "economy/EconomyContext.h"
#include "economy/ShareTrade.h"
#include "economy/StockMarket.h"
#include "media/Font.h"
#include "media/InputManager.h"
#include "media/NumberFormat.h"
#include "media/Picture.h"
#include "pilot/Pilot.h"

namespace vantrell {

namespace {

// A keyboard trade moves ten shares, or a thousand with either Shift key held (kKeyShares times
// kShiftFactor).
constexpr int kKeyShares = 10;
constexpr int kShiftFactor = 100;
constexpr double kHeldButtonRate = 400.0;
// "Buy All" and "Sell All" ask for more than any purse or holding; the trade stops early.
constexpr int kAllShares = 1000000000;

std::string priceText(const Stock& stock) {
    // A bankrupt company shows "Bankrupt" instead of its price until advanceDay replaces it.
    return stock.bankrupt() ? "Bankrupt" : formatMoney(stock.price, true, true);
}

}  // namespace

void StockScreen::build(EconomyContext& game) {
    // Back from the history graph: the kept panel carries on.
    if (panel_) return;
    std::ostringstream trace;
    trace << "InitStockScreen Start, Credits:" << game.pilot->credits;
    game.trace.line(trace.str());
    Fonts& fonts = *game.fonts;
    panel_ = std::make_unique<Panel>(game, 500, 500, 150, 50, true, "Stock Market");
    Panel& panel = *panel_;
    boughtAtLabel_ = panel.addCaptionField(30, 270, "Bought At:", "Not Owned");
    creditsLabel_ = panel.addCaptionField(30, 320, "Credits:", "");
    conditionsLabel_ = panel.addCaptionField(30, 370, "Economic Conditions:", "");
    addBankruptNotice(game);
    panel.addPushButton(50, 0, 325, 310, Button::TextKind, "Buy");
    panel.addPushButton(50, 0, 325, 350, Button::TextKind, "Sell");
    panel.addPushButton(50, 0, 424, 450, Button::TextKind, "Done");
    panel.addPushButton(150, 0, 325, 270, Button::TextKind, "History Graph");
    panel.addPushButton(70, 0, 404, 310, Button::TextKind, "Buy All");
    panel.addPushButton(70, 0, 404, 350, Button::TextKind, "Sell All");
    panel.addLabel(20, 44, fonts.smallBlueFont, "Name", false);
    panel.addLabel(300, 44, fonts.smallBlueFont, "Shares", true);
    panel.addLabel(467, 44, fonts.smallBlueFont, "Price", true);
    rows_.attach(panel.addListBox(450, 192, 18, 55, fonts.mediumFont, 280));
    for (int slot = 0; slot < StockMarket::kStocks; ++slot) refreshRow(game, rows_.addRow(slot));
    refreshCaptions(game);
}

// The companies that collapsed since the last visit are named on this visit only.
void StockScreen::addBankruptNotice(EconomyContext& game) {
    Pilot& pilot = *game.pilot;
    if (!pilot.bankruptNotice) return;
    panel_->addLabel(38, 420, game.fonts->smallFont, "These stocks are now worthless:", false);
    worthless_ = &panel_->addTextPanel(250, 50, 30, 431, pilot.bankruptList, game.fonts->smallFont);
    // Clearing the flag and the list here means a later build, after the panel has been released,
    // shows no notice.
    pilot.bankruptNotice = false;
    pilot.bankruptList.clear();
}

void StockScreen::tearDown(EconomyContext& game) {
    // On the way to the history graph the panel is kept, so build can resume it and the graph
    // screen can draw it underneath through drawPanel.
    if (game.gameState() == kStateStockHistory) return;
    release();
}

void StockScreen::release() {
    rows_.release();
    worthless_ = nullptr;
    panel_.reset();
}

void StockScreen::drawPanel() {
    // Drawing is skipped once the panel has been released.
    if (panel_) panel_->draw(true);
}

std::string StockScreen::boughtAtText() const {
    return panel_->label(boughtAtLabel_).text();
}

std::string StockScreen::conditionsText() const {
    return panel_->label(conditionsLabel_).text();
}

std::string StockScreen::worthlessText() const {
    return worthless_ ? worthless_->text() : "";
}

void StockScreen::frame(EconomyContext& game) {
    refreshCaptions(game);
    const InputManager& input = *game.input;
    const int q = input.keyDown(kKeyShiftLeft) || input.keyDown(kKeyShiftRight) ? kShiftFactor : 1;
    const auto tradeShares = [&](int buyShares, int sellShares) { trade(game, buyShares, sellShares); };
    tradeOnKeys(input, kKeyShares * q, tradeShares);
    const int clicked = runCounter(*panel_, kBuy, kSell, kHeldButtonRate, q, tradeShares);
    const int slot = rows_.selectedItem();
    // Both the H key and the History button need a selected row. The panel is drawn once more
    // before the state changes, and the frame ends there, so no trade or Done is handled this
    // frame.
    if ((input.keyDown(kKeyH) || clicked == kHistory) && slot != CounterList::kNoItem) {
        historySlot_ = slot;
        game.canvas->clearScreen(colourBlack);
        panel_->draw(true);
        game.setGameState(kStateStockHistory);
        return;
    }
    // This runs every frame; with neither button clicked both counts are zero, and trade returns
    // at once.
    trade(game, clicked == kBuyAll ? kAllShares : 0, clicked == kSellAll ? kAllShares : 0);
    if (clicked == kDone) {
        game.setGameState(kStatePlanet);
        return;
    }
    game.canvas->clearScreen(colourBlack);
    panel_->draw(true);
}

void StockScreen::trade(EconomyContext& game, int buyShares, int sellShares) {
    const int slot = rows_.selectedItem();
    // Nothing happens without a selected row or with both counts zero.
    if (slot == CounterList::kNoItem || (buyShares == 0 && sellShares == 0)) return;
    ShareTrade desk(game.stockMarket->stocks[static_cast<size_t>(slot)], slot, *game.pilot);
    // Buying runs before selling, and only the selected slot's row is refreshed afterwards.
    desk.buy(buyShares);
    desk.sell(sellShares);
    refreshRow(game, slot);
}

void StockScreen::refreshRow(EconomyContext& game, int slot) {
    const Stock& stock = game.stockMarket->stocks[static_cast<size_t>(slot)];
    rows_.box().setRow(slot, stock.name, std::to_string(game.pilot->shares[static_cast<size_t>(slot)]),
                       priceText(stock));
}

void StockScreen::refreshCaptions(EconomyContext& game) {
    const Pilot& pilot = *game.pilot;
    const int slot = rows_.selectedItem();
    // "Bought At" shows the pilot's recorded share cost only when at least one share is held.
    const bool owned = slot != CounterList::kNoItem && pilot.shares[static_cast<size_t>(slot)] >= 1;
    panel_->label(boughtAtLabel_)
        .setText(owned ? formatMoney(pilot.shareCost[static_cast<size_t>(slot)], true, true) : "Not Owned");
    panel_->label(creditsLabel_).setText(formatMoney(pilot.credits, false, true));
    // The conditions follow the sign of the global index's velocity; a velocity of exactly zero
    // counts as Expansion.
    panel_->label(conditionsLabel_)
        .setText(game.stockMarket->global.velocity >= 0.0 ? "Expansion" : "Recession");
}

}  // namespace vantrell
