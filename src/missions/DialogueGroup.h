#pragma once

#include <memory>
#include <string>
#include <vector>

#include "missions/Dialogue.h"

namespace vantrell {

// The dialogues a mission shows together, in order; buttons lead within the group. Copies
// are deep, so a queued copy never touches the mission's own group.
class DialogueGroup {
public:
    DialogueGroup() = default;
    DialogueGroup(const DialogueGroup& other);
    DialogueGroup& operator=(const DialogueGroup&) = delete;

    // Appends a dialogue and answers it, for its buttons to be added.
    Dialogue& add(int type, const std::string& caption, const std::string& text, const std::string& picture);
    int size() const { return static_cast<int>(dialogues.size()); }
    Dialogue& at(int index) { return *dialogues[static_cast<size_t>(index)]; }

    std::vector<std::unique_ptr<Dialogue>> dialogues;
};

}  // namespace vantrell
