/*
 * Lists the saved pilots in one window and shows the selected pilot in a box beside it.
 * buildWindow rebuilds both panels from the pilot files and fills summaries_ in row order, so a
 * list row indexes its summary. buildDetails rebuilds only the box, whenever the selection or the
 * delete question changes. frame handles the window's buttons first and then, only while this
 * screen is still the current state, keeps the box in step and handles its buttons. Last it draws
 * the title background, both panels and any file message. backupOffered_ survives rebuilds, and
 * build clears it.
 */
#include "pilot/LoadPilotScreen.h"

#include "media/Font.h"
#include "media/InputManager.h"
#include "media/NumberFormat.h"
#include "pilot/FileMessage.h"
#include "pilot/PilotContext.h"
#include "pilot/TitlePictures.h"

namespace vantrell {

namespace {

constexpr int kWindowHeight = 300;
constexpr int kBackupRowHeight = 40;
constexpr int kWindowX = 250;
constexpr int kWindowY = 150;
constexpr int kMessageX = 250;
constexpr int kMessageGap = 10;
// The box beside the window, in the free space right of it.
constexpr int kDetailsX = 560;
constexpr int kDetailsWidth = 230;
constexpr int kDetailsHeight = 190;
constexpr int kDetailsTextX = 20;
constexpr int kDetailsFirstY = 40;
constexpr int kDetailsRowStep = 30;
constexpr int kDetailsButtonY = 150;
constexpr const char* kDamaged = "damaged";

}  // namespace

void LoadPilotScreen::build(PilotContext& game) {
    // A fresh opening offers no backup, so the window starts at its short height.
    backupOffered_.clear();
    buildWindow(game, 0);
}

void LoadPilotScreen::buildWindow(PilotContext& game, int selectedRow) {
    // 300 pixels normally, and 340 while the backup button is shown.
    const int height = kWindowHeight + (backupOffered_.empty() ? 0 : kBackupRowHeight);
    panel_ = std::make_unique<Panel>(game, 300, height, kWindowX, kWindowY, true, "Load Pilot");
    panel_->addPushButton(100, 0, 25, 250, Button::TextKind, "Load Pilot");
    panel_->addPushButton(100, 0, 175, 250, Button::TextKind, "Cancel", kKeyEscape);
    if (!backupOffered_.empty())
        panel_->addPushButton(250, 0, 25, 290, Button::TextKind, "Load Backup of " + backupOffered_);
    list_ = &panel_->addListBox(250, 200, 17, 37, game.fonts->textFont, 250);
    summaries_.clear();
    for (const std::string& name : game.pilotFiles->listPilots()) {
        summaries_.push_back(game.pilotFiles->summary(name));
        const PilotFiles::Summary& s = summaries_.back();
        list_->addRow(name, "", s.damaged ? kDamaged : formatMoney(s.credits, false, true));
    }
    // A row that no longer exists, or an empty list, leaves nothing selected.
    if (selectedRow < list_->rowCount()) list_->select(selectedRow);
    // A rebuilt window always drops a pending delete question.
    asking_ = false;
    buildDetails(game);
}

void LoadPilotScreen::buildDetails(PilotContext& game) {
    detailsRow_ = list_->selectedRow();
    // Escape backs out of the question before it leaves the screen.
    panel_->pushButton(kCancel).setHotKey(asking_ ? Button::kNoHotKey : kKeyEscape);
    details_ =
        std::make_unique<Panel>(game, kDetailsWidth, kDetailsHeight, kDetailsX, kWindowY, true, "Pilot");
    // With no selection the box keeps only its title and has no Delete button; detailsRow_ then
    // matches the list until a row is picked.
    if (detailsRow_ == ListBox::kNoRow) return;
    const PilotFiles::Summary& s = summaries_[static_cast<size_t>(detailsRow_)];
    Fonts& fonts = *game.fonts;
    const auto line = [&](int row, Font& font, const std::string& text) {
        details_->addLabel(kDetailsTextX, kDetailsFirstY + row * kDetailsRowStep, font, text, false)
            .cutAt(kDetailsX + kDetailsWidth - kDetailsTextX);
    };
    if (asking_) {
        line(0, fonts.mediumFont, "Delete " + chosenName() + "?");
        line(1, fonts.smallFont, "Its files move to the pilots");
        // This second line is placed by hand 13 pixels under row 1, so it bypasses line and is not
        // cut.
        details_->addLabel(kDetailsTextX, kDetailsFirstY + kDetailsRowStep + 13, fonts.smallFont,
                           "folder's \"deleted\" folder.", false);
        details_->addPushButton(80, 0, 20, kDetailsButtonY, Button::TextKind, "Delete");
        details_->addPushButton(80, 0, 130, kDetailsButtonY, Button::TextKind, "Keep", kKeyEscape);
        return;
    }
    if (s.damaged) {
        line(0, fonts.mediumFont, "This file is damaged.");
        line(1, fonts.smallFont, "Its backup may still load.");
    } else {
        line(0, fonts.smallBlueFont, "System:");
        line(1, fonts.smallBlueFont, "Ship:");
        line(2, fonts.smallBlueFont, "Credits:");
        // Each value sits 13 below its caption; for example, the ship value is at 40 + 30 + 13 =
        // 83.
        const int valueY = 13;
        for (const auto& [row, value] :
             {std::pair{0, s.system}, {1, s.shipClass}, {2, formatMoney(s.credits, false, true)}}) {
            details_
                ->addLabel(kDetailsTextX, kDetailsFirstY + row * kDetailsRowStep + valueY, fonts.mediumFont,
                           value, false)
                .cutAt(kDetailsX + kDetailsWidth - kDetailsTextX);
        }
    }
    // This Delete has index kDelete, the same as the question's Delete, so actOnDetails tells them
    // apart by asking_.
    details_->addPushButton(80, 0, 75, kDetailsButtonY, Button::TextKind, "Delete");
}

void LoadPilotScreen::tearDown(PilotContext&) {
    list_ = nullptr;
    details_.reset();
    summaries_.clear();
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
    // The offer is this pilot's name when it has a backup, and empty otherwise. The window is
    // rebuilt only when the offer changes, so a repeated failed load of the same pilot does not
    // rebuild it.
    const std::string offer = files.hasBackup(name) ? name : std::string();
    if (offer == backupOffered_) return;
    backupOffered_ = offer;
    buildWindow(game, list_->selectedRow());
}

void LoadPilotScreen::actOnDetails(PilotContext& game, int clicked) {
    if (clicked == kDelete && !asking_) {
        asking_ = true;
        buildDetails(game);
    } else if (clicked == kDelete) {
        // The row is read before buildWindow refills the list.
        const int row = list_->selectedRow();
        // The list is not yet refilled, so chosenName still gives the moved pilot; the backup
        // offer is dropped only if it was for that pilot.
        if (game.pilotFiles->moveToDeleted(chosenName()) && backupOffered_ == chosenName())
            backupOffered_.clear();
        // Selects the row above: deleting row 3 selects row 2, and deleting row 0 keeps row 0.
        buildWindow(game, row > 0 ? row - 1 : 0);
    } else if (clicked == kKeep) {
        asking_ = false;
        buildDetails(game);
    }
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
    // After Cancel, or anything that changed the state, the box is neither rebuilt nor acted on,
    // but this frame still draws.
    if (game.gameState() == kStateLoadPilot) {
        // Picking another row in the list drops any pending delete question.
        if (list_->selectedRow() != detailsRow_) {
            asking_ = false;
            buildDetails(game);
        }
        actOnDetails(game, details_->update());
    }
    game.titlePictures->drawAtRest();
    panel_->draw(true);
    details_->draw(true);
    drawFileMessage(game, kMessageX, panel_->bottom() + kMessageGap);
}

}  // namespace vantrell
