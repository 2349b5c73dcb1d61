#include "economy/TradeScreen.h"

#include <sstream>
#include <string>

#include "economy/CommodityTable.h"
#include "economy/CommodityTrade.h"
#include "economy/CounterButtons.h"
#include "economy/Economy.h"
#include "economy/PriceModel.h"
#include "flight/SpaceScene.h"
#include "media/Font.h"
#include "media/InputManager.h"
#include "media/NumberFormat.h"
#include "media/Picture.h"
#include "missions/HoldSpace.h"
#include "missions/MissionRules.h"
#include "pilot/Pilot.h"
#include "shell/Game.h"

namespace vantrell {

namespace {

constexpr int kBuyKey = 98;    // B
constexpr int kSellKey = 115;  // S
constexpr int kKeyUnits = 10;
constexpr double kHeldButtonRate = 250.0;
constexpr int kCaptionWidth = 150;

int cargoCapacity(const Game& game) {
    const Ship* ship = game.space->playerShip();
    return ship ? ship->cargoCapacity : 0;
}

bool keyDown(const Game& game, int key) {
    return game.input->keyState(key) != kKeyUp;
}

}  // namespace

void TradeScreen::build(Game& game) {
    std::ostringstream trace;
    trace << "InitCommodityScreen Start, Credits:" << game.pilot->credits;
    game.trace.line(trace.str());
    Fonts& fonts = *game.fonts;
    panel_ = std::make_unique<Panel>(game, 500, 500, 150, 50, true, "Trade Goods");
    Panel& panel = *panel_;
    panel.addLabel(20, 44, fonts.smallBlueFont, "Name", false);
    panel.addLabel(270, 44, fonts.smallBlueFont, "Shipments", true);
    panel.addLabel(467, 44, fonts.smallBlueFont, "Price", true);
    totalCargoLabel_ = panel.addCaptionField(85, 270, "Total Cargo:", "", kCaptionWidth);
    const int maxCargo = panel.addCaptionField(85, 330, "Max Cargo: ", "", kCaptionWidth);
    panel.label(maxCargo).setNumber(cargoCapacity(game));
    relativePriceLabel_ = panel.addCaptionField(85, 380, "Relative Price: ", "None", kCaptionWidth);
    creditsLabel_ = panel.addCaptionField(85, 430, "Credits:", "", kCaptionWidth);
    picture_ = &panel.addPictureBox(128, 128, 333, 258, true, game.paths.art("genericiso.bmp"));
    panel.addPushButton(75, 0, 322, 400, Button::TextKind, "Buy");
    panel.addPushButton(75, 0, 400, 400, Button::TextKind, "Sell");
    panel.addPushButton(75, 0, 400, 450, Button::TextKind, "Done");
    list_ = &panel.addListBox(450, 192, 18, 55, fonts.mediumFont, 250);
    rowCommodities_.clear();
    for (int k = 0; k < CommodityTable::kCount; ++k) {
        list_->addRow("", "", "");
        rowCommodities_.push_back(k);
        refreshRow(game, k);
    }
    list_->select(0);
    refreshCaptions(game);
}

void TradeScreen::tearDown(Game&) {
    list_ = nullptr;
    picture_ = nullptr;
    rowCommodities_.clear();
    panel_.reset();
}

int TradeScreen::selectedCommodity() const {
    const int row = list_->selectedRow();
    return row < 0 || row >= static_cast<int>(rowCommodities_.size())
               ? -1
               : rowCommodities_[static_cast<size_t>(row)];
}

void TradeScreen::frame(Game& game) {
    refreshCaptions(game);
    showSelection(game);
    const int keyBuys = keyDown(game, kBuyKey) ? kKeyUnits : 0;
    const int keySells = keyDown(game, kSellKey) ? kKeyUnits : 0;
    trade(game, keyBuys, keySells);
    const auto tradeUnits = [&](int buy, int sell) { trade(game, buy, sell); };
    if (!runCounterButtons(game, *panel_, kBuy, kSell, kDone, kHeldButtonRate, tradeUnits)) return;
    game.canvas->clearScreen(colourBlack);
    panel_->draw(true);
}

void TradeScreen::trade(Game& game, int buyUnits, int sellUnits) {
    const int k = selectedCommodity();
    Planet* planet = economy::landedPlanet(game);
    if (k < 0 || !planet || (buyUnits == 0 && sellUnits == 0)) return;
    const PriceModel prices(*game.commodities);
    // Mission cargo takes its share of the hold first.
    CommodityTrade desk(prices, *planet, *game.pilot, cargoCapacity(game) - game.missions->cargoTons());
    desk.buy(k, buyUnits);
    desk.sell(k, sellUnits);
    refreshRow(game, list_->selectedRow());
}

void TradeScreen::refreshRow(Game& game, int row) {
    const int k = rowCommodities_[static_cast<size_t>(row)];
    const Planet* planet = economy::landedPlanet(game);
    const std::string price =
        planet ? formatMoney(PriceModel(*game.commodities).sellPrice(*planet, k), false, true) : "";
    list_->setRow(row, game.commodities->name(k), std::to_string(game.pilot->cargo[static_cast<size_t>(k)]),
                  price);
}

void TradeScreen::refreshCaptions(Game& game) {
    panel_->label(creditsLabel_).setText(formatMoney(game.pilot->credits, false, true));
    panel_->label(totalCargoLabel_).setNumber(hold_space::totalCargo(game));
}

void TradeScreen::showSelection(Game& game) {
    const int k = selectedCommodity();
    const Planet* planet = economy::landedPlanet(game);
    if (k < 0 || !planet) {
        panel_->label(relativePriceLabel_).setText("None");
        return;
    }
    if (list_->selectionChanged()) picture_->setPicture(game.paths.art(game.commodities->imageFile(k)));
    panel_->label(relativePriceLabel_).setText(PriceModel::priceLevelWord(*planet, k));
}

}  // namespace vantrell
