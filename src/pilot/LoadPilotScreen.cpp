#include "pilot/LoadPilotScreen.h"

#include "media/Font.h"
#include "pilot/FileMessage.h"
#include "pilot/PilotContext.h"
#include "shell/PilotFiles.h"

namespace vantrell {

namespace {

constexpr int kWindowHeight = 300;
constexpr int kBackupRowHeight = 40;
constexpr int kWindowX = 250;
constexpr int kWindowY = 150;
constexpr int kMessageX = 250;
constexpr int kMessageGap = 10;

}  // namespace

void LoadPilotScreen::build(PilotContext& game) {
    if (!backdrop_) backdrop_ = std::make_unique<TitleBackdrop>(game);
    backupOffered_.clear();
    buildWindow(game, 0);
}

void LoadPilotScreen::buildWindow(PilotContext& game, int selectedRow) {
    const int height = kWindowHeight + (backupOffered_.empty() ? 0 : kBackupRowHeight);
    panel_ = std::make_unique<Panel>(game, 300, height, kWindowX, kWindowY, true, "Load Pilot");
    panel_->addPushButton(100, 0, 25, 250, Button::TextKind, "Load Pilot");
    panel_->addPushButton(100, 0, 175, 250, Button::TextKind, "Cancel");
    if (!backupOffered_.empty())
        panel_->addPushButton(250, 0, 25, 290, Button::TextKind, "Load Backup of " + backupOffered_);
    list_ = &panel_->addListBox(250, 200, 17, 37, game.fonts->textFont, 250);
    for (const std::string& name : game.pilotFiles->listPilots()) list_->addRow(name, "", "");
    if (selectedRow < list_->rowCount()) list_->select(selectedRow);
}

void LoadPilotScreen::tearDown(PilotContext&) {
    list_ = nullptr;
    panel_.reset();
}

std::string LoadPilotScreen::chosenName() const {
    const int row = list_->selectedRow();
    return row == ListBox::kNoRow ? std::string() : list_->column(0, row);
}

void LoadPilotScreen::load(PilotContext& game) {
    const std::string name = chosenName();
    PilotFiles& files = *game.pilotFiles;
    if (files.loadPilot(name)) return;
    const std::string offer = files.hasBackup(name) ? name : std::string();
    if (offer == backupOffered_) return;
    backupOffered_ = offer;
    buildWindow(game, list_->selectedRow());
}

void LoadPilotScreen::frame(PilotContext& game) {
    switch (panel_->update()) {
        case kLoad:
            load(game);
            break;
        case kCancel:
            game.setGameState(kStateMainMenu);
            break;
        case kLoadBackup:
            game.pilotFiles->loadBackup(backupOffered_);
            break;
        default:
            break;
    }
    backdrop_->draw();
    panel_->draw(true);
    drawFileMessage(game, kMessageX, panel_->bottom() + kMessageGap);
}

}  // namespace vantrell
