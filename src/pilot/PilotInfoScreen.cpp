/*
 * Builds and runs the pilot info window: one panel holding the statistics rows, a ship frame with
 * the class's shop picture, and five text boxes filled by the pilotinfo text builders. build makes
 * the panel unless returnFromAwards was called and a panel is still kept. tearDown drops the panel
 * except when the state being left for is the awards screen. frame polls the panel's buttons by
 * index and switches game state on Awards or Done; otherwise it clears the screen and draws the
 * panel.
 */
#include "pilot/PilotInfoScreen.h"

#include "catalog/ShipClass.h"
#include "media/Font.h"
#include "media/NumberFormat.h"
#include "media/Picture.h"
#include "missions/MissionRules.h"
#include "pilot/Pilot.h"
#include "pilot/PilotContext.h"
#include "pilot/PilotInfoTexts.h"

namespace vantrell {

namespace {

// Statistics labels start at x 40 and their values at 140; ship values sit at 125, nearer their
// labels.
constexpr int kLabelX = 40;
constexpr int kValueX = 140;
constexpr int kShipValueX = 125;
// The statistics frame spans x 35 to 265 and the ship frame 50 to 250; the name cut-offs are
// derived from these edges.
constexpr int kStatsLeft = 35;
constexpr int kStatsWidth = 230;
constexpr int kShipLeft = 50;
constexpr int kShipWidth = 200;
// Names the player chose stop this far inside their box's edge.
constexpr int kCutInside = 2;
// Side of the square shop picture of the ship class.
constexpr int kPictureSize = 128;
// A text box sits 10 pixels left of its title and 11 below it.
constexpr int kBoxLeftOfTitle = 10;
constexpr int kBoxBelowTitle = 11;

}  // namespace

void PilotInfoScreen::build(PilotContext& game) {
    // A kept panel is reused only after returnFromAwards; the flag is cleared either way, so any
    // later entry rebuilds the panel with fresh figures.
    if (!returningFromAwards_ || !panel_) buildWindow(game);
    returningFromAwards_ = false;
}

// Kept while the awards screen is open, so the way back finds it unchanged.
void PilotInfoScreen::tearDown(PilotContext& game) {
    if (game.gameState() != kStateAwards) panel_.reset();
}

void PilotInfoScreen::buildWindow(PilotContext& game) {
    panel_ = std::make_unique<Panel>(game, 600, 500, 100, 50, true, "Pilot Info");
    // Awards must be added before Done: frame compares update()'s result against kAwards = 0 and
    // kDone = 1, so reordering these calls swaps the buttons' effects.
    panel_->addPushButton(100, 0, 350, 450, Button::TextKind, "Awards");
    panel_->addPushButton(100, 0, 480, 450, Button::TextKind, "Done");
    addStatistics(game);
    addShip(game);
    addTextBoxes(game);
}

// Returns the value label so a caller can cut it, as the name row does.
Label& PilotInfoScreen::addRow(PilotContext& game, int y, const std::string& label,
                               const std::string& value) {
    panel_->addLabel(kLabelX, y, game.fonts->smallBlueFont, label, false);
    return panel_->addLabel(kValueX, y, game.fonts->smallFont, value, false);
}

void PilotInfoScreen::addStatistics(PilotContext& game) {
    const Pilot& pilot = *game.pilot;
    panel_->addInsetFrame(kStatsLeft, 45, kStatsWidth, 170);
    // cutAt gets an absolute x, the panel's x plus the frame's right edge (35 + 230) less 2, so a
    // long name stops at panel x + 263.
    addRow(game, 50, "Name:", pilot.name).cutAt(panel_->x() + kStatsLeft + kStatsWidth - kCutInside);
    addRow(game, 65, "Rank:", pilot.rankText);
    addRow(game, 80, "Deadliness:", formatDecimal(pilot.deadliness));
    addRow(game, 95, "Credits:", formatMoney(pilot.credits, false, false));
    addRow(game, 110, "Ships Destroyed:", std::to_string(pilot.shipsDestroyed));
    addRow(game, 125, "Shots Fired:", std::to_string(pilot.shotsFired));
    addRow(game, 140, "Missiles Fired:", std::to_string(pilot.missilesFired));
    addRow(game, 155, "Accuracy:", pilotinfo::accuracyText(pilot));
    addRow(game, 170, "Distance Traveled:", formatMoney(pilot.distanceTraveled, false, false) + " meters");
    addRow(game, 185, "Quantum Leaps:", std::to_string(pilot.quantumLeaps));
}

void PilotInfoScreen::addShip(PilotContext& game) {
    // shipClass is null when there is no player's ship; the class label and picture below depend
    // on that.
    const PlayerShipFacts ship = game.playerShipFacts();
    Fonts& fonts = *game.fonts;
    panel_->addInsetFrame(kShipLeft, 250, kShipWidth, 50);
    panel_->addLabel(60, 260, fonts.smallBlueFont, "Ship Name:", false);
    panel_->addLabel(kShipValueX, 260, fonts.smallFont, ship.name, false)
        .cutAt(panel_->x() + kShipLeft + kShipWidth - kCutInside);
    panel_->addLabel(60, 280, fonts.smallBlueFont, "Ship Class:", false);
    // With no ship class the label is empty and no picture box is added, so shipClass is
    // dereferenced only when set.
    panel_->addLabel(kShipValueX, 280, fonts.smallFont, ship.shipClass ? ship.shipClass->name : "", false);
    if (ship.shipClass) {
        panel_->addPictureBox(kPictureSize, kPictureSize, 20, 330, false,
                              game.paths.art(ship.shipClass->shopPictureFile));
    }
}

void PilotInfoScreen::addTextBox(PilotContext& game, int titleX, int titleY, const std::string& title,
                                 int width, int height, const std::string& text) {
    Font& font = game.fonts->smallFont;
    panel_->addLabel(titleX, titleY, font, title, false);
    // The box is placed from its title: a title at (170, 302) puts the box's corner at (160, 313).
    panel_->addTextPanel(width, height, titleX - kBoxLeftOfTitle, titleY + kBoxBelowTitle, text, font);
}

void PilotInfoScreen::addTextBoxes(PilotContext& game) {
    const Pilot& pilot = *game.pilot;
    const PlayerShipFacts ship = game.playerShipFacts();
    addTextBox(game, 170, 302, "Weapons:", 150, 75,
               pilotinfo::weaponsText(ship.gunCounts, ship.missileCounts, *game.weapons));
    addTextBox(game, 170, 390, "Upgrades:", 150, 75,
               pilotinfo::upgradesText(ship.installedUpgrades, *game.upgrades));
    addTextBox(game, 360, 40, "Government Relations:", 200, 100,
               pilotinfo::relationsText(*game.governments, *game.relations));
    addTextBox(game, 360, 160, "Cargo:", 200, 100,
               pilotinfo::cargoText(pilot, *game.commodities, game.missions->cargoText()));
    addTextBox(game, 360, 280, "Stocks:", 200, 100, pilotinfo::stocksText(pilot, *game.stockMarket));
}

void PilotInfoScreen::frame(PilotContext& game) {
    // update's result is matched against ButtonIndex; any other value means no button acted, and
    // the frame goes on to draw.
    switch (panel_->update()) {
        case kAwards:
            // Returning straight away skips drawing this frame; panel_ survives the switch (see
            // tearDown) for the awards screen to draw.
            game.setGameState(kStateAwards);
            return;
        case kDone:
            game.setGameState(kStateSpace);
            return;
        default:
            break;
    }
    game.canvas->clearScreen(colourBlack);
    drawWindow();
}

void PilotInfoScreen::drawWindow() {
    // panel_ is null until built, so nothing is drawn then.
    if (panel_) panel_->draw(true);
}

}  // namespace vantrell
