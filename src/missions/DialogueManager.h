#pragma once

#include <deque>
#include <iosfwd>

#include "missions/DialogueGroup.h"
#include "ui/ScreenStill.h"

namespace vantrell {

struct MissionsContext;

// The one queue of mission dialogues. Groups are shown one after another, each from its
// first dialogue; while one shows, the dialogue screen takes over, over a darkened still of
// the screen the player was on, and gives that screen back once the last group ends.
class DialogueManager {
public:
    explicit DialogueManager(MissionsContext& game);

    // Queues a deep copy; a missing group is ignored. The first group queued shows at once.
    void enqueue(const DialogueGroup* group);
    // The pressed button leads on within the group, or ends it.
    void update();
    void draw();
    // While a dialogue shows, the dialogue screen takes over from the current one, whose
    // frame, once drawn, becomes the still the dialogues stand over.
    void enterIfShowing();
    // The still of the screen the dialogues opened over.
    ScreenStill& still() { return still_; }
    // No dialogue shows and none is queued.
    void reset();
    bool isShowing() const { return showing_; }

    const Dialogue* current() const { return current_; }
    int currentIndex() const { return currentIndex_; }
    int returnState() const { return returnState_; }
    int queuedGroups() const { return static_cast<int>(queue_.size()); }
    // dialogue.* keys for scripts and tools.
    void dump(std::ostream& out) const;

private:
    void show(int index);
    void endGroup();

    MissionsContext* missions_;
    ScreenStill still_;
    int returnState_ = 1;
    bool showing_ = false;
    Dialogue* current_ = nullptr;
    int currentIndex_ = -1;
    std::deque<DialogueGroup> queue_;
};

}  // namespace vantrell
