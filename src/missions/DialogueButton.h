#pragma once

#include <string>

namespace vantrell {

// A dialogue's answer: its label and the dialogue of the same group it leads to.
struct DialogueButton {
    static constexpr int kNext = -1;  // the next dialogue in order

    std::string label;
    int target = kNext;
};

}  // namespace vantrell
