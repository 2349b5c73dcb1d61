#pragma once

namespace vantrell {

// One piece of input as a kit takes it, whichever backend or script it came from: keys and
// buttons by the kit's own numbers, the pointer on a frame point, the window's focus and size,
// the game pad's plugging, buttons and axes as the game reads them.
// A session's recording is the list of these on the frames they were polled.
struct KitInput {
    enum class Kind {
        KeyDown,
        KeyUp,
        KeyRepeat,
        ButtonDown,
        ButtonUp,
        Pointer,
        Wheel,
        FocusLost,
        FocusGained,
        WindowSize,
        PadPlug,
        PadUnplug,
        PadDown,
        PadUp,
        PadAxis,
    };
    Kind kind = Kind::KeyDown;
    int a = 0;  // the key, the button, the pointer's x, the wheel's notches, the width, the pad's button or axis
    int b = 0;  // the pointer's y, the height, the axis's reading
    const char* text = nullptr;  // the pad's name as plugged in, for as long as the call lasts
};

// Hears every piece of input a kit takes, in the order it came.
class KitInputListener {
public:
    virtual ~KitInputListener() = default;
    virtual void heard(const KitInput& input) = 0;
};

}  // namespace vantrell
