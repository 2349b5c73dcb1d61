/*
 * Shows the board's offers in a panel list, one row per offer in board order, so list row k is
 * always board offer k. Each frame sets Accept from the hold space, explains a click on the
 * disabled button, handles both buttons and the M key, then shows the selected offer's briefing
 * and distance and draws. The widget pointers point into panel_, so tearDown clears them before
 * the panel goes.
 */
#include "missions/MissionBoardScreen.h"

#include "galaxy/Galaxy.h"
#include "media/Font.h"
#include "media/InputManager.h"
#include "media/Picture.h"
#include "missions/CivilianMission.h"
#include "missions/HoldSpace.h"
#include "missions/MissionBoard.h"
#include "missions/MissionRecord.h"
#include "missions/MissionsContext.h"
#include "missions/OfferTexts.h"

namespace vantrell {

namespace {

constexpr const char* kDistanceCaption = "Distance To System:";

}  // namespace

void MissionBoardScreen::build(MissionsContext& game) {
    Fonts& fonts = *game.fonts;
    panel_ = std::make_unique<Panel>(game, 550, 550, 125, 25, true, "Civilian Missions");
    Panel& panel = *panel_;
    panel.addLabel(22, 44, fonts.smallFont, "Name", false);
    panel.addLabel(519, 44, fonts.smallFont, "Payment", true);
    // The list is filled only after fillBoard below, so its rows line up with the board's offers.
    list_ = &panel.addListBox(500, 200, 20, 55, fonts.mediumFont, 0);
    const int distance = panel.addCaptionField(50, 330, kDistanceCaption, "");
    // The caption is the label just before its value; it names the offer's destination.
    distanceCaption_ = &panel.label(distance - 1);
    // addCaptionField returns the index of the value label.
    distanceValue_ = &panel.label(distance);
    activeLabel_ = panel.addCaptionField(50, 400, "Active Civilian Missions:", "");
    briefing_ = &panel.addTextPanel(300, 230, 230, 270, " ", fonts.mediumFont);
    panel.addPushButton(150, 0, 230, 510, Button::TextKind, "Accept Mission");
    panel.addPushButton(75, 0, 460, 510, Button::TextKind, "Done");
    // Ties the briefing panel to the list's selection; showSelection supplies the text for each
    // row.
    described_.emplace(*list_, *briefing_);
    board_->fillBoard(game);
    addRows();
    // Coming back from the galaxy map reselects the offer the map was opened for.
    list_->select(board_->rememberedRow == MissionBoard::kNoRow ? 0 : board_->rememberedRow);
}

void MissionBoardScreen::addRows() {
    for (int row = 0; row < board_->offerCount(); ++row) {
        const CivilianMission& offer = board_->offer(row);
        list_->addRow(offer.title, "", offertexts::money(offer.payment));
    }
}

void MissionBoardScreen::tearDown(MissionsContext&) {
    // described_ refers to the list and briefing inside the panel, so it is dropped before the
    // panel that owns them.
    described_.reset();
    briefing_ = nullptr;
    distanceCaption_ = nullptr;
    distanceValue_ = nullptr;
    list_ = nullptr;
    panel_.reset();
}

void MissionBoardScreen::frame(MissionsContext& game) {
    // The button state is set before update, so a click is judged against the current free hold.
    refreshAccept(game);
    // The row is read before update, and accept and the map key act on this row.
    const int row = list_->selectedRow();
    if (row != ListBox::kNoRow && panel_->pushButton(kAccept).clickedWhileDisabled())
        tellWhyNotAccept(game, row);
    const int clicked = panel_->update();
    if (clicked == kAccept && row != ListBox::kNoRow) accept(game, row);
    if (clicked == kDone) {
        // Leaving by Done forgets the row, so the next visit starts at the first offer.
        board_->rememberedRow = MissionBoard::kNoRow;
        game.setGameState(kStatePlanet);
        return;
    }
    if (row != ListBox::kNoRow && game.input->keyState(kKeyM) == kKeyReleased) {
        showOnMap(game, row);
        // The state has changed, so this frame draws nothing more.
        return;
    }
    showSelection(game);
    game.canvas->clearScreen(colourBlack);
    panel_->draw(true);
}

void MissionBoardScreen::refreshAccept(const MissionsContext& game) {
    const int row = list_->selectedRow();
    // Hunts carry nothing, so only cargo and passengers can be refused.
    const bool fits = row != ListBox::kNoRow && (board_->offer(row).cargoTons < 0 ||
                                                 hold_space::freeCargo(game) >= board_->offer(row).cargoTons);
    // For example, an offer of 30 tons with 25 tons free leaves Accept disabled, and 30 free
    // enables it because the test is >=.
    panel_->pushButton(kAccept).setEnabled(fits);
}

void MissionBoardScreen::tellWhyNotAccept(MissionsContext& game, int row) const {
    const int tons = board_->offer(row).cargoTons;
    game.tell("This mission needs " + std::to_string(tons) + " tons of free hold space; you have " +
              std::to_string(hold_space::freeCargo(game)) + ".");
}

void MissionBoardScreen::showSelection(const MissionsContext& game) {
    Panel& panel = *panel_;
    described_->follow([this](int row) { return board_->offer(row).briefing; });
    // The count of civilian missions already running, refreshed every frame so an acceptance shows
    // at once.
    panel.label(activeLabel_).setNumber(game.missionRecord->civilianCount());
    const int row = list_->selectedRow();
    if (row == ListBox::kNoRow) {
        // With nothing selected, the generic caption comes back and the value is blanked.
        distanceCaption_->setText(kDistanceCaption);
        distanceValue_->setText("");
        return;
    }
    const CivilianMission& offer = board_->offer(row);
    distanceCaption_->setText("Distance to " + game.galaxy->system(offer.toSystem).name);
    // For example, an offer 3 jumps away shows "3 links".
    distanceValue_->setText(std::to_string(offer.jumps) + " links");
}

// The mission manager takes the record over and starts running it.
void MissionBoardScreen::accept(MissionsContext& game, int row) {
    // The row comes from the list, which mirrors the board, so take finds the offer. Removing the
    // same list row keeps the two aligned.
    game.missionRecord->addCivilian(board_->take(row));
    list_->removeRow(row);
    described_->refresh();
}

void MissionBoardScreen::showOnMap(MissionsContext& game, int row) {
    // build selects this row again when the map returns to this screen.
    board_->rememberedRow = row;
    game.galaxy->openMapInMissionMode(board_->offer(row).toSystem);
    game.setGameState(kStateGalaxyMap);
}

}  // namespace vantrell
