/*
 * Runs a landed planet's goods market. build lays out the captions, the picture, the Buy, Sell and
 * Done buttons, and one list row per commodity. Each frame refreshes the credits and cargo
 * captions and shows the selection's relative price and picture. It then passes held B/S keys and
 * held buttons to trade, fills in the average paid, and draws. trade works through a
 * CommodityTrade desk over the landed planet and the pilot, then rewrites only the selected row.
 * tearDown drops the row list and picture pointer before resetting the panel they point into.
 */
#include "economy/TradeScreen.h"

#include <sstream>
#include <string>

#include "economy/CommodityTable.h"
#include "economy/CommodityTrade.h"
#include "economy/CounterButtons.h"
#include "economy/Economy.h"
#include "economy/EconomyContext.h"
#include "economy/PriceModel.h"
#include "flight/SpaceScene.h"
#include "media/Font.h"
#include "media/InputManager.h"
#include "media/NumberFormat.h"
#include "media/Picture.h"
#include "missions/HoldSpace.h"
#include "missions/MissionRules.h"
#include "pilot/Pilot.h"

namespace vantrell {

namespace {

// Units a held B or S key trades each frame.
constexpr int kKeyUnits = 10;
// Rate handed to runCounterButtons for a held Buy or Sell button.
constexpr double kHeldButtonRate = 250.0;
// Beside "Relative Price: ", in the gap before the picture and the "Buy" button.
constexpr int kPaidX = 242;
constexpr int kPaidY = 380;
constexpr int kPaidWidth = 76;

// Zero with no player ship, both for the Max Cargo caption and for the hold room trade gives the
// desk.
int cargoCapacity(const EconomyContext& game) {
    const Ship* ship = game.space->playerShip();
    return ship ? ship->stats.cargoCapacity : 0;
}

}  // namespace

void TradeScreen::build(EconomyContext& game) {
    std::ostringstream trace;
    trace << "InitCommodityScreen Start, Credits:" << game.pilot->credits;
    game.trace.line(trace.str());
    Fonts& fonts = *game.fonts;
    panel_ = std::make_unique<Panel>(game, 500, 500, 150, 50, true, "Trade Goods");
    Panel& panel = *panel_;
    panel.addLabel(20, 44, fonts.smallBlueFont, "Name", false);
    panel.addLabel(270, 44, fonts.smallBlueFont, "Shipments", true);
    panel.addLabel(467, 44, fonts.smallBlueFont, "Price", true);
    // addCaptionField returns the index of the value label that later frames write into.
    totalCargoLabel_ = panel.addCaptionField(85, 270, "Total Cargo:", "");
    const int maxCargo = panel.addCaptionField(85, 330, "Max Cargo: ", "");
    // Max Cargo is filled only here; refreshCaptions never touches it.
    panel.label(maxCargo).setNumber(cargoCapacity(game));
    relativePriceLabel_ = panel.addCaptionField(85, 380, "Relative Price: ", "None");
    paidLabel_ = panel.addCaptionField(kPaidX, kPaidY, "Average Paid:", "None", kPaidWidth);
    creditsLabel_ = panel.addCaptionField(85, 430, "Credits:", "");
    picture_ = &panel.addPictureBox(128, 128, 333, 258, true, game.paths.art("genericiso.bmp"));
    panel.addPushButton(75, 0, 322, 400, Button::TextKind, "Buy");
    panel.addPushButton(75, 0, 400, 400, Button::TextKind, "Sell");
    panel.addPushButton(75, 0, 400, 450, Button::TextKind, "Done");
    // Each row carries its commodity number as the item. refreshRow fills in the name, the units
    // held and this planet's price.
    rows_.attach(panel.addListBox(450, 192, 18, 55, fonts.mediumFont, 250));
    for (int k = 0; k < CommodityTable::kCount; ++k) refreshRow(game, rows_.addRow(k));
    rows_.box().select(0);
    // Fills the captions before the first frame draws.
    refreshCaptions(game);
}

void TradeScreen::tearDown(EconomyContext&) {
    // The list and picture pointers are dropped before the panel goes.
    rows_.release();
    picture_ = nullptr;
    panel_.reset();
}

void TradeScreen::frame(EconomyContext& game) {
    refreshCaptions(game);
    showSelection(game);
    // Keys and buttons share one callback, so both kinds of input go through trade.
    const auto tradeUnits = [&](int buy, int sell) { trade(game, buy, sell); };
    tradeOnKeys(*game.input, kKeyUnits, tradeUnits);
    // When this returns false, the frame ends without showing the average paid or drawing.
    if (!runCounterButtons(game, *panel_, kBuy, kSell, kDone, kHeldButtonRate, tradeUnits)) return;
    showAveragePaid(game);
    game.canvas->clearScreen(colourBlack);
    panel_->draw(true);
}

void TradeScreen::trade(EconomyContext& game, int buyUnits, int sellUnits) {
    const int k = rows_.selectedItem();
    Planet* planet = economy::landedPlanet(game);
    // Does nothing without a selected good, without a landed planet, or when nothing was asked
    // for.
    if (k == CounterList::kNoItem || !planet || (buyUnits == 0 && sellUnits == 0)) return;
    const PriceModel prices(*game.commodities);
    // Mission cargo takes its share of the hold first.
    CommodityTrade desk(prices, *planet, *game.pilot, cargoCapacity(game) - game.missions->cargoTons());
    // Shift makes any buy or sell the largest the purse, the hold and the goods allow; a
    // trade that falls short says why.
    const bool most = game.input->keyDown(kKeyShiftLeft) || game.input->keyDown(kKeyShiftRight);
    // Without Shift, asking for 10 and getting 7 tells why the buy fell short. With Shift, only a
    // buy of nothing tells.
    if (buyUnits > 0) {
        const int bought = most ? desk.buyMost(k) : desk.buy(k, buyUnits);
        if (most ? bought == 0 : bought < buyUnits) game.tell(desk.whyNotBuy(k));
    }
    if (sellUnits > 0) {
        const int sold = most ? desk.sellMost(k) : desk.sell(k, sellUnits);
        // A sale follows the same rule as a buy, but the message always blames an empty hold.
        if (most ? sold == 0 : sold < sellUnits)
            game.tell("No more " + game.commodities->name(k) + " in the hold to sell.");
    }
    // Only the selected good's units and row change in a trade, so only that row is rewritten.
    refreshRow(game, rows_.box().selectedRow());
}

// The price is blank when no planet is landed on.
void TradeScreen::refreshRow(EconomyContext& game, int row) {
    const int k = rows_.itemAt(row);
    const Planet* planet = economy::landedPlanet(game);
    const std::string price =
        planet ? formatMoney(PriceModel(*game.commodities).sellPrice(*planet, k), false, true) : "";
    rows_.box().setRow(row, game.commodities->name(k),
                       std::to_string(game.pilot->cargo[static_cast<size_t>(k)]), price);
}

void TradeScreen::refreshCaptions(EconomyContext& game) {
    panel_->label(creditsLabel_).setText(formatMoney(game.pilot->credits, false, true));
    panel_->label(totalCargoLabel_).setNumber(hold_space::totalCargo(game));
}

// After the frame's trades, so the figure drawn is the one they left.
void TradeScreen::showAveragePaid(EconomyContext& game) {
    // Shows "None" unless a good is selected, at least one unit is in the hold, and a paid average
    // is known for it.
    const int k = rows_.selectedItem();
    const PaidPrices& paid = game.pilot->paid;
    const bool held = k != CounterList::kNoItem && game.pilot->cargo[static_cast<size_t>(k)] > 0;
    panel_->label(paidLabel_)
        .setText(held && paid.known(k) ? formatMoney(paid.average(k), false, true) : "None");
}

void TradeScreen::showSelection(EconomyContext& game) {
    const int k = rows_.selectedItem();
    const Planet* planet = economy::landedPlanet(game);
    if (k == CounterList::kNoItem || !planet) {
        panel_->label(relativePriceLabel_).setText("None");
        return;
    }
    // The picture is reloaded only when the selection changes; the price word is set every frame.
    if (rows_.box().selectionChanged()) picture_->setPicture(game.paths.art(game.commodities->imageFile(k)));
    panel_->label(relativePriceLabel_).setText(PriceModel::priceLevelWord(*planet, k));
}

}  // namespace vantrell
