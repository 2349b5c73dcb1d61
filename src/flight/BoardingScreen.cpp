/*
 * Runs the transporter panel over a boarded ship. build makes the panel, fills it with the scan of
 * the ship's hold and greys Plunder out when there is nothing to take. frame goes back to space
 * once the boarded ship no longer resolves or Leave Adrift is clicked. A Plunder click appends the
 * haul to the report. The ship is looked up by its handle on every use and never held.
 */
#include "flight/BoardingScreen.h"

#include "flight/FlightContext.h"
#include "flight/SpaceScene.h"
#include "flight/Transporter.h"
#include "media/Font.h"
#include "media/Picture.h"
#include "missions/HoldSpace.h"
#include "pilot/Pilot.h"

namespace vantrell {

Ship* BoardingScreen::boardedShip(const FlightContext& game) const {
    return game.space->resolve(game.space->boarded);
}

void BoardingScreen::build(FlightContext& game) {
    panel_ = std::make_unique<Panel>(game, 350, 270, 225, 150, true, "Transporter");
    panel_->addPushButton(100, 0, 25, 230, Button::TextKind, "Plunder");
    panel_->addPushButton(130, 0, 198, 230, Button::TextKind, "Leave Adrift");
    const Ship* ship = boardedShip(game);
    text_ = ship ? transporter::scanText(*ship, *game.commodities) : "";
    // A negative plunderable value means nothing can be taken, so the visit offers only Leave
    // Adrift.
    if (!ship || transporter::plunderable(*ship) < 0) panel_->pushButton(kPlunder).disable();
    textPanel_ = &panel_->addTextPanel(300, 180, 25, 35, text_, game.fonts->mediumFont);
}

void BoardingScreen::tearDown(FlightContext&) {
    textPanel_ = nullptr;
    panel_.reset();
}

void BoardingScreen::frame(FlightContext& game) {
    // A ship gone meanwhile (or a screen opened without boarding) leaves nothing to visit.
    if (!boardedShip(game)) {
        game.setGameState(kStateSpace);
        return;
    }
    const int clicked = panel_->update();
    if (clicked == kPlunder) plunder(game);
    if (clicked == kLeaveAdrift) {
        game.setGameState(kStateSpace);
        return;
    }
    game.canvas->clearScreen(colourBlack);
    panel_->draw(true);
}

void BoardingScreen::plunder(FlightContext& game) {
    const int freeTons = hold_space::freeCargo(game);
    // The plunder is given the hold's free tons as read just before it. Its report is appended to
    // the scan, so the panel shows both.
    text_ += transporter::plunder(*boardedShip(game), freeTons, *game.commodities, *game.space);
    textPanel_->setText(text_);
    // Greyed out after the first plunder, so each build of the screen allows one.
    panel_->pushButton(kPlunder).disable();
}

}  // namespace vantrell
