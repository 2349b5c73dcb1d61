/*
 * Builds a window listing the pilot's award names, with a picture box and a text panel for the
 * award picked in the list. Each frame updates the panel, refreshes the shown award if the
 * selected row changed, and then either goes back to the pilot info screen on "Done" or draws that
 * screen's window with this one on top. The list, picture and description pointers point into
 * panel_, so build must run before frame, and tearDown clears them before freeing the panel.
 */
#include "pilot/AwardsScreen.h"

#include "media/FileLocations.h"
#include "media/Font.h"
#include "media/Picture.h"
#include "pilot/Pilot.h"
#include "pilot/PilotContext.h"
#include "pilot/PilotInfoScreen.h"

namespace vantrell {

namespace {

constexpr const char* kAppFolderPrefix = "data";

}  // namespace

std::string AwardsScreen::picturePath(const FileLocations& paths, const std::string& picture) {
    // The test is on the raw name, so "data/medal.png" becomes appFolder + "data/medal.png", while
    // "medal.png" becomes artFolder + "medal.png".
    return (picture.starts_with(kAppFolderPrefix) ? paths.appFolder : paths.artFolder) + picture;
}

void AwardsScreen::build(PilotContext& game) {
    Font& font = game.fonts->mediumFont;
    panel_ = std::make_unique<Panel>(game, 500, 385, 150, 107, true, "Awards");
    list_ = &panel_->addListBox(300, 150, 20, 35, font, 0);
    for (const auto& award : game.pilot->awards) list_->addRow(award->name, "", "");
    // The generic ship picture shows only until showSelection sets the award's own picture.
    picture_ = &panel_->addPictureBox(128, 128, 350, 45, false, game.paths.genericShipPicture);
    description_ = &panel_->addTextPanel(455, 125, 20, 205, "", font);
    panel_->addPushButton(100, 0, 380, 340, Button::TextKind, "Done");
    list_->select(0);
    // Resetting this means a rebuilt screen never matches an old row, so the next showSelection
    // always fills in the selected award.
    shownRow_ = ListBox::kNoRow;
}

void AwardsScreen::tearDown(PilotContext&) {
    list_ = nullptr;
    picture_ = nullptr;
    description_ = nullptr;
    panel_.reset();
}

void AwardsScreen::frame(PilotContext& game) {
    const int clicked = panel_->update();
    showSelection(game);
    if (clicked == kDone) {
        pilotInfo_->returnFromAwards();
        game.setGameState(kStatePilotInfo);
        return;
    }
    game.canvas->clearScreen(colourBlack);
    pilotInfo_->drawWindow();
    panel_->draw(true);
}

// Also on the first frame, so the row selected on opening shows its award at once.
void AwardsScreen::showSelection(PilotContext& game) {
    const int row = list_->selectedRow();
    // An unchanged row skips the work, so setPicture runs only on a change; kNoRow or an empty
    // award list fails the range test.
    if (row == shownRow_ || row < 0 || row >= static_cast<int>(game.pilot->awards.size())) return;
    shownRow_ = row;
    const Award& award = *game.pilot->awards[static_cast<size_t>(row)];
    description_->setText(award.description);
    picture_->setPicture(picturePath(game.paths, award.picture));
}

}  // namespace vantrell
