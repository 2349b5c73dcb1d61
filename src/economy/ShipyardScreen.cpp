/*
 * Runs the shipyard's sale screen. build lays out the panel and fills the list from
 * Shipyard::offers, keeping each row's catalogue index in rowClasses_ so a selected row maps back
 * to its class. Each frame refreshes the credits caption, redoes the selected class's price,
 * picture and description when the selection changes, and acts on the clicked button. Buying and
 * inspecting go through the shared Shipyard object, which carries the chosen or inspected class to
 * the next screen.
 */
#include "economy/ShipyardScreen.h"

#include "catalog/ShipCatalog.h"
#include "economy/EconomyContext.h"
#include "economy/Shipyard.h"
#include "flight/SpaceScene.h"
#include "media/Font.h"
#include "media/NumberFormat.h"
#include "media/Picture.h"
#include "pilot/Pilot.h"

namespace vantrell {

namespace {

std::string moneyText(double amount) {
    return formatMoney(amount, false, true);
}

}  // namespace

void ShipyardScreen::build(EconomyContext& game) {
    Fonts& fonts = *game.fonts;
    panel_ = std::make_unique<Panel>(game, 550, 550, 125, 25, true, "Shipyard");
    Panel& panel = *panel_;
    creditsLabel_ = panel.addCaptionField(75, 350, "Credits:", "None");
    const Ship* ship = game.space->playerShip();
    panel.addCaptionField(75, 400, "Your Ship's Value:", ship ? moneyText(ship->tradeInValue()) : "");
    finalPriceLabel_ = panel.addCaptionField(75, 450, "Final Price:", "");
    description_ = &panel.addTextPanel(240, 305, 295, 180, "", fonts.mediumFont);
    picture_ = &panel.addPictureBox(128, 128, 350, 42, true, game.paths.genericShipPicture);
    panel.addPushButton(50, 0, 75, 510, Button::TextKind, "Buy");
    panel.addPushButton(75, 0, 460, 510, Button::TextKind, "Done");
    panel.addPushButton(135, 0, 300, 510, Button::TextKind, "Specifications");
    panel.addLabel(22, 44, fonts.smallBlueFont, "Name", false);
    panel.addLabel(270, 44, fonts.smallBlueFont, "Price", true);
    list_ = &panel.addListBox(250, 275, 20, 55, fonts.mediumFont, 150);
    rowClasses_ = Shipyard::offers(game);
    for (int index : rowClasses_) {
        const ShipClass& offered = game.shipClasses->shipClass(index);
        list_->addRow(offered.name, "", moneyText(offered.price));
    }
    list_->select(0);
}

void ShipyardScreen::tearDown(EconomyContext&) {
    list_ = nullptr;
    picture_ = nullptr;
    description_ = nullptr;
    rowClasses_.clear();
    panel_.reset();
}

int ShipyardScreen::selectedClass() const {
    const int row = list_->selectedRow();
    // A row outside rowClasses_, such as -1 for no selection, maps to kNoClass.
    return row < 0 || row >= static_cast<int>(rowClasses_.size()) ? Shipyard::kNoClass
                                                                  : rowClasses_[static_cast<size_t>(row)];
}

void ShipyardScreen::frame(EconomyContext& game) {
    panel_->label(creditsLabel_).setText(moneyText(game.pilot->credits));
    showSelection(game);
    act(game, panel_->update());
    // A click that moved the game to another state skips this screen's drawing for the frame.
    if (game.gameState() != kStateShipyard) return;
    game.canvas->clearScreen(colourBlack);
    panel_->draw(true);
}

void ShipyardScreen::showSelection(EconomyContext& game) {
    const int index = selectedClass();
    const Ship* ship = game.space->playerShip();
    // Price, picture and description are redone only when the selection changed; without a
    // selected class or a player ship nothing is updated.
    if (index == Shipyard::kNoClass || !ship || !list_->selectionChanged()) return;
    const ShipClass& offered = game.shipClasses->shipClass(index);
    const int price = Shipyard::finalPrice(offered, *ship);
    // Buy is enabled from the whole-credit price: a class at 20000 with a trade-in of 5000 gives
    // 15000, enabled with at least 15000 credits, unless it is the class already flown.
    panel_->pushButton(kBuy).setEnabled(Shipyard::canBuy(price, game.pilot->credits, index, *ship));
    panel_->label(finalPriceLabel_).setText(moneyText(price));
    picture_->setPicture(game.paths.art(offered.shopPictureFile));
    description_->setText(offered.description);
}

void ShipyardScreen::act(EconomyContext& game, int clicked) {
    const int index = selectedClass();
    // Buy moves on to naming only when choose accepts; a refused purchase keeps the shipyard open
    // with nothing remembered.
    if (clicked == kBuy && index != Shipyard::kNoClass && shipyard_->choose(game, index)) {
        game.setGameState(kStateNameShip);
    } else if (clicked == kDone) {
        game.setGameState(kStatePlanet);
    } else if (clicked == kSpecifications && index != Shipyard::kNoClass) {
        // The inspected class is left in the shared Shipyard for the specifications screen to
        // read.
        shipyard_->inspectedClass = index;
        game.setGameState(kStateShipSpecs);
    }
}

}  // namespace vantrell
