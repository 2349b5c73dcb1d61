/*
 * The main menu: five buttons over the title pictures. Each frame it disables the buttons the
 * pilot files do not allow, then turns the clicked button into a game state change, a request to
 * close, or a return to flight. It then draws the background, the panel and up to three text lines
 * stacked at y 545, 560 and 575: the death line, the saving notice and the file message. The
 * Continue button's label and tooltip are fixed when the panel is built.
 */
#include "pilot/MainMenuScreen.h"

#include "catalog/ShipClass.h"
#include "galaxy/Galaxy.h"
#include "media/Font.h"
#include "media/Kit.h"
#include "media/Picture.h"
#include "pilot/FileMessage.h"
#include "pilot/Pilot.h"
#include "pilot/PilotContext.h"
#include "pilot/TitlePictures.h"
#include "shell/PilotFiles.h"

namespace vantrell {

namespace {

constexpr double kTooltipSeconds = 0.5;
constexpr int kButtonWidth = 150;
constexpr int kButtonX = 50;
constexpr int kMessageX = 20;
constexpr int kMessageY = 575;
constexpr int kNoticeY = 560;
constexpr int kDiedY = 545;

}  // namespace

int MainMenuScreen::newGameState(const PilotContext& game) {
    // The intro is used only when a screen is registered for its state.
    return game.hasScreen(kStateIntro) ? kStateIntro : kStateNewPilot;
}

void MainMenuScreen::build(PilotContext& game) {
    const PilotFiles& files = *game.pilotFiles;
    panel_ = std::make_unique<Panel>(game, 250, 300, 500, 250, true, "Main Menu");
    Panel& panel = *panel_;
    panel.addPushButton(kButtonWidth, 0, kButtonX, 50, Button::TextKind, "Start New Game")
        .setTooltip("Click here to start a new game.", kTooltipSeconds);
    // With no ship class the tooltip reads just the pilot's name followed by ", ".
    const PlayerShipFacts ship = game.playerShipFacts();
    panel
        .addPushButton(kButtonWidth, 0, kButtonX, 100, Button::TextKind,
                       files.died ? "Reload Game" : "Continue Game")
        .setTooltip(game.pilot->name + ", " + (ship.shipClass ? ship.shipClass->name : std::string()),
                    kTooltipSeconds);
    panel.addPushButton(kButtonWidth, 0, kButtonX, 150, Button::TextKind, "Load Pilot");
    panel.addPushButton(kButtonWidth, 0, kButtonX, 200, Button::TextKind, "Options");
    panel.addPushButton(kButtonWidth, 0, kButtonX, 250, Button::TextKind, "Exit");
}

void MainMenuScreen::tearDown(PilotContext&) {
    panel_.reset();
}

void MainMenuScreen::resumeFlight(PilotContext& game) {
    PilotFiles& files = *game.pilotFiles;
    // Either the pilot files enter the current system afresh or, when that is not needed, the
    // galaxy only reloads planet pictures; space flight follows either way.
    if (files.needsSystemEntry) {
        files.enterCurrentSystem();
    } else {
        game.galaxy->loadPlanetPictures(game);
    }
    game.setGameState(kStateSpace);
    // died is cleared only here, so the next build shows "Continue Game" and the death line goes
    // away.
    files.died = false;
}

void MainMenuScreen::frame(PilotContext& game) {
    const PilotFiles& files = *game.pilotFiles;
    Panel& panel = *panel_;
    // Disabling happens before update, so a disabled button cannot be clicked in the same frame.
    // Nothing here enables a button again; only a new build gives fresh ones.
    if (!files.canContinue()) panel.pushButton(kContinue).disable();
    if (files.noLastPilot) panel.pushButton(kLoadPilot).disable();
    switch (panel.update()) {
        case kNewGame:
            game.setGameState(newGameState(game));
            break;
        case kContinue:
            resumeFlight(game);
            break;
        case kLoadPilot:
            game.setGameState(kStateLoadPilot);
            break;
        case kOptions:
            game.setGameState(kStateOptions);
            break;
        case kExit:
            game.kit.requestClose();
            break;
        default:
            break;
    }
    // The background is drawn first so the panel and the lines sit on top of it.
    game.titlePictures->drawAtRest();
    panel.draw(true);
    // After a death the menu says where "Reload Game" leads.
    if (files.died) {
        game.fonts->smallFont.drawTextOnBlack(
            *game.canvas, kMessageX, kDiedY,
            "Your ship was destroyed. \"Reload Game\" returns you to your last take-off.");
    }
    drawSavingNotice(game, kMessageX, kNoticeY);
    drawFileMessage(game, kMessageX, kMessageY);
}

}  // namespace vantrell
