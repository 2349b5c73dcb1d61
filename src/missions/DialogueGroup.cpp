/*
 * Holds a mission's dialogues in order; a copy clones each dialogue, so every copied dialogue
 * starts closed.
 */
#include "missions/DialogueGroup.h"

namespace vantrell {

DialogueGroup::DialogueGroup(const DialogueGroup& other) {
    for (const auto& dialogue : other.dialogues) dialogues.push_back(std::make_unique<Dialogue>(*dialogue));
}

Dialogue& DialogueGroup::add(int type, const std::string& caption, const std::string& text,
                             const std::string& picture) {
    dialogues.push_back(std::make_unique<Dialogue>(type, caption, text, picture));
    // Each dialogue lives in its own heap object, so this reference stays valid as more are
    // appended.
    return *dialogues.back();
}

}  // namespace vantrell
