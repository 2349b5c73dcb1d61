/*
 * Maps pad button and axis numbers to their names and back through two tables. Each table is
 * ordered like its enum, so an enum value indexes its own name.
 */
#include "media/PadButtons.h"

#include <iterator>

namespace vantrell {

namespace {

constexpr const char* kButtonNames[kPadButtonCount] = {
    "a",
    "b",
    "x",
    "y",
    "back",
    "guide",
    "start",
    "leftstick",
    "rightstick",
    "leftshoulder",
    "rightshoulder",
    "dpup",
    "dpdown",
    "dpleft",
    "dpright",
};

constexpr const char* kAxisNames[kPadAxisCount] = {"leftx",  "lefty",       "rightx",
                                                   "righty", "lefttrigger", "righttrigger"};

// A linear search. N comes from the array reference, so each table is searched to its own end.
template <size_t N>
int indexOf(const char* const (&names)[N], const std::string& name) {
    for (size_t i = 0; i < N; ++i) {
        if (name == names[i]) return static_cast<int>(i);
    }
    return -1;
}

}  // namespace

int padButtonFromName(const std::string& name) {
    return indexOf(kButtonNames, name);
}

int padAxisFromName(const std::string& name) {
    return indexOf(kAxisNames, name);
}

// A number outside the table gives an empty name instead of an index past the array.
const char* padButtonName(int button) {
    return button >= 0 && button < kPadButtonCount ? kButtonNames[button] : "";
}

const char* padAxisName(int axis) {
    return axis >= 0 && axis < kPadAxisCount ? kAxisNames[axis] : "";
}

}  // namespace vantrell
