#pragma once

#include <string>

namespace vantrell {

// The buttons and axes of a game controller, numbered and named as the media library's
// controller layer numbers and names them (the harness takes these names).
enum PadButton {
    kPadA = 0,
    kPadB,
    kPadX,
    kPadY,
    kPadBack,
    kPadGuide,
    kPadStart,
    kPadLeftStick,
    kPadRightStick,
    kPadLeftShoulder,
    kPadRightShoulder,
    kPadUp,
    kPadDown,
    kPadLeft,
    kPadRight,
    kPadButtonCount,
};

enum PadAxis {
    kPadLeftX = 0,
    kPadLeftY,
    kPadRightX,
    kPadRightY,
    kPadTriggerLeft,
    kPadTriggerRight,
    kPadAxisCount,
};

// Axis readings run from -kPadAxisRange to kPadAxisRange.
constexpr int kPadAxisRange = 1000;

// The button or axis of that name, or -1.
int padButtonFromName(const std::string& name);
int padAxisFromName(const std::string& name);
const char* padButtonName(int button);
const char* padAxisName(int axis);

}  // namespace vantrell
