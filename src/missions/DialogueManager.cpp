/*
 * Runs the dialogue queue. The front group is the one showing, and show moves to a dialogue within
 * it. endGroup pops that group and starts the next. update follows button targets until the last
 * group ends, then restores the saved game state.
 */
#include "missions/DialogueManager.h"

#include <ostream>

#include "missions/MissionsContext.h"

namespace vantrell {

DialogueManager::DialogueManager(MissionsContext& game) : missions_(&game), still_(game.kit) {}

void DialogueManager::enqueue(const DialogueGroup* group) {
    if (!group) return;
    queue_.emplace_back(*group);
    // Only a group queued into an empty queue starts showing here; later ones wait until endGroup
    // reaches them.
    if (queue_.size() == 1) show(0);
}

// A group without dialogues has nothing to show and ends at once.
void DialogueManager::show(int index) {
    if (current_ && current_->showing) current_->close();
    currentIndex_ = index;
    if (index < 0 || index >= queue_.front().size()) {
        endGroup();
        return;
    }
    current_ = &queue_.front().at(index);
    current_->activate(*missions_);
    showing_ = true;
}

void DialogueManager::update() {
    if (!showing_ || !current_) return;
    current_->poll();
    if (!current_->choiceMade) return;
    // kNext steps to the following dialogue; any other target jumps to that index, and one out of
    // range ends the group.
    const int next = current_->choice == DialogueButton::kNext ? currentIndex_ + 1 : current_->choice;
    if (next >= 0 && next < queue_.front().size()) {
        show(next);
        return;
    }
    endGroup();
    // endGroup may have started the next queued group, and then the dialogue state stays.
    if (!showing_) missions_->setGameState(returnState_);
}

void DialogueManager::endGroup() {
    if (current_) current_->close();
    current_ = nullptr;
    showing_ = false;
    queue_.pop_front();
    if (!queue_.empty()) show(0);
}

void DialogueManager::draw() {
    if (showing_ && current_) current_->draw();
}

void DialogueManager::enterIfShowing() {
    // Skipping when already in the dialogue state keeps returnState_ from being overwritten with
    // the dialogue state itself.
    if (!showing_ || missions_->gameState() == kStateDialogue) return;
    returnState_ = missions_->gameState();
    missions_->setGameState(kStateDialogue);
    still_.want();
}

void DialogueManager::reset() {
    if (current_) current_->close();
    still_.release();
    showing_ = false;
    current_ = nullptr;
    currentIndex_ = -1;
    queue_.clear();
}

void DialogueManager::dump(std::ostream& out) const {
    out << "dialogue.showing=" << (showing_ ? 1 : 0) << '\n';
    out << "dialogue.caption=" << (showing_ && current_ ? current_->caption : "") << '\n';
}

}  // namespace vantrell
