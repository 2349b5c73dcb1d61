/*
 * Takes a new pilot's name in a small window. "Create Pilot" (Enter) hands the typed text to the
 * pilot files, and "Cancel" (Escape) goes back to the main menu. Every frame draws the title
 * pictures, the window and any message the pilot files hold. entry_ points into panel_ and is
 * cleared before the panel is freed.
 */
#include "pilot/NewPilotScreen.h"

#include "media/Font.h"
#include "media/InputManager.h"
#include "pilot/FileMessage.h"
#include "pilot/PilotContext.h"
#include "pilot/TitlePictures.h"
#include "shell/PilotFiles.h"

namespace vantrell {

namespace {

constexpr int kMessageX = 250;
constexpr int kMessageY = 410;

}  // namespace

void NewPilotScreen::build(PilotContext& game) {
    Fonts& fonts = *game.fonts;
    panel_ = std::make_unique<Panel>(game, 300, 200, 250, 200, true, "New Pilot");
    panel_->addLabel(26, 37, fonts.mediumFont, "Enter Your Pilot's Name:", false);
    // The entry takes at most kMaxNameLength characters, which is 14.
    entry_ = &panel_->addTextEntry(kMaxNameLength, 25, 53, fonts.textFont, false, true);
    panel_->addPushButton(125, 0, 25, 150, Button::TextKind, "Create Pilot", kKeyEnter);
    panel_->addPushButton(100, 0, 175, 150, Button::TextKind, "Cancel", kKeyEscape);
}

void NewPilotScreen::tearDown(PilotContext&) {
    entry_ = nullptr;
    panel_.reset();
}

void NewPilotScreen::frame(PilotContext& game) {
    switch (panel_->update()) {
        case kCreate:
            // The text goes as typed; whatever message the pilot files then hold is drawn under
            // the window.
            game.pilotFiles->createPilot(entry_->text());
            break;
        case kCancel:
            game.setGameState(kStateMainMenu);
            break;
        default:
            break;
    }
    game.titlePictures->drawAtRest();
    panel_->draw(true);
    drawFileMessage(game, kMessageX, kMessageY);
}

}  // namespace vantrell
