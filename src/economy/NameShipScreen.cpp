/*
 * Lets the player name a ship bought in the shipyard. build lays out a panel with a text entry and
 * two buttons, frame passes each click to act, and act hands the typed name to the shipyard's
 * purchase. The entry pointer borrows a widget owned by the panel, so tearDown clears it before
 * the panel is released.
 */
#include "economy/NameShipScreen.h"

#include "economy/EconomyContext.h"
#include "economy/Shipyard.h"
#include "media/Font.h"
#include "media/InputManager.h"
#include "media/Picture.h"
#include "missions/MissionBoard.h"

namespace vantrell {

void NameShipScreen::build(EconomyContext& game) {
    Fonts& fonts = *game.fonts;
    panel_ = std::make_unique<Panel>(game, 300, 150, 250, 225, true, "Name Ship");
    panel_->addLabel(25, 35, fonts.smallFont, "Enter new ship name:", false);
    entry_ = &panel_->addTextEntry(kMaxNameLength, 17, 50, fonts.textFont, false, true);
    panel_->addPushButton(135, 0, 15, 100, Button::TextKind, "Accept Name", kKeyEnter);
    panel_->addPushButton(120, 0, 165, 100, Button::TextKind, "Cancel");
}

void NameShipScreen::tearDown(EconomyContext&) {
    entry_ = nullptr;
    panel_.reset();
}

void NameShipScreen::frame(EconomyContext& game) {
    act(game, panel_->update());
    // Once act has chosen another screen, this frame draws nothing more.
    if (game.gameState() != kStateNameShip) return;
    game.canvas->clearScreen(colourBlack);
    panel_->draw(true);
}

void NameShipScreen::act(EconomyContext& game, int clicked) {
    // A refused purchase changes no state, so the player stays on this screen and can try another
    // name.
    if (clicked == kAccept && shipyard_->completePurchase(game, entry_->text())) {
        // What the board offers depends on the ship flown.
        game.missionBoard->clearBoard();
        game.missionBoard->fillBoard(game);
        game.setGameState(kStateWeapons);
    } else if (clicked == kCancel) {
        game.setGameState(kStateShipyard);
    }
}

}  // namespace vantrell
