/*
 * Lists the running missions from the mission record as a snapshot taken at build, so list row k
 * is listed_[k]. Cancel is enabled only on a civilian row and removes that mission by its civilian
 * index, then returns to flight, as Done does. Otherwise the selected row's description is shown
 * each frame.
 */
#include "missions/MissionInfoScreen.h"

#include "media/Font.h"
#include "media/Picture.h"
#include "missions/MissionsContext.h"

namespace vantrell {

void MissionInfoScreen::build(MissionsContext& game) {
    Font& font = game.fonts->mediumFont;
    panel_ = std::make_unique<Panel>(game, 600, 300, 100, 150, true, "Mission Info");
    list_ = &panel_->addListBox(330, 200, 15, 35, font, 0);
    description_ = &panel_->addTextPanel(200, 200, 385, 35, " ", font);
    panel_->addPushButton(160, 0, 15, 250, Button::TextKind, "Cancel Mission");
    panel_->addPushButton(100, 0, 480, 250, Button::TextKind, "Done");
    described_.emplace(*list_, *description_);
    // The snapshot is not refreshed while the screen is open. Each exit path leaves right after a
    // change, so no stale entry is acted on.
    listed_ = game.missionRecord->listedMissions();
    for (const ListedMission& mission : listed_) list_->addRow(mission.title, "", "");
    list_->select(0);
}

void MissionInfoScreen::tearDown(MissionsContext&) {
    described_.reset();
    description_ = nullptr;
    listed_.clear();
    list_ = nullptr;
    panel_.reset();
}

int MissionInfoScreen::selectedCivilian() const {
    const int row = list_->selectedRow();
    // Any negative row, such as no selection, or a row past the snapshot gives -1, which disables
    // Cancel.
    return row < 0 || row >= static_cast<int>(listed_.size())
               ? -1
               : listed_[static_cast<size_t>(row)].civilianIndex;
}

void MissionInfoScreen::frame(MissionsContext& game) {
    panel_->pushButton(kCancel).setEnabled(selectedCivilian() >= 0);
    const int clicked = panel_->update();
    if (clicked == kCancel && selectedCivilian() >= 0) {
        // Removal can reorder the civilian missions, so the screen leaves at once rather than keep
        // the stale list.
        game.missionRecord->removeCivilian(selectedCivilian());
        game.setGameState(kStateSpace);
        return;
    }
    if (clicked == kDone) {
        game.setGameState(kStateSpace);
        return;
    }
    // The description is shown only while the screen stays open this frame.
    described_->follow([this](int row) { return listed_[static_cast<size_t>(row)].description; });
    game.canvas->clearScreen(colourBlack);
    panel_->draw(true);
}

}  // namespace vantrell
