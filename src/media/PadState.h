#pragma once

#include <string>

#include "media/PadButtons.h"
#include "media/PressLatch.h"

namespace vantrell {

// The game pad as the game reads it: whether one is plugged in and under what name, its
// buttons, its axes after the dead zone, and the presses since the frame last polled. Both
// kits keep one and change it only through their one input path, whatever moved it (a
// controller, a script's pad lines, a recording's), so a replay reads the very values the
// session read. Each change answers whether the game would read anything new.
class PadState {
public:
    // Sticks never rest exactly centred: readings closer to the middle than this are 0.
    static constexpr int kDeadZone = 150;
    // A name longer than this is cut.
    static constexpr size_t kLongestName = 60;
    // Shown for a controller that gives no name.
    static constexpr const char* kNamelessPad = "Game Pad";

    // A controller's name as the game shows it and a script line carries it: printable
    // characters only (any other byte, and the script's comment mark, becomes '?'), no
    // spaces at either end, at most kLongestName characters, never empty.
    static std::string shownName(const std::string& name);

    bool plug(const std::string& name);
    bool unplug();
    bool setButton(int button, bool down);
    // A reading from -kPadAxisRange to kPadAxisRange (clamped), 0 within the dead zone.
    bool setAxis(int axis, int value);
    void forgetFrameEvents() { latch_.clear(); }

    bool present() const { return present_; }
    const std::string& name() const { return name_; }
    bool button(int button) const { return present_ && button >= 0 && button < kPadButtonCount && buttons_[button]; }
    bool pressedSinceFrame(int button) const { return latch_.pressed(button); }
    int axis(int axis) const { return present_ && axis >= 0 && axis < kPadAxisCount ? axes_[axis] : 0; }

private:
    void release();

    bool present_ = false;
    std::string name_;
    bool buttons_[kPadButtonCount] = {};
    int axes_[kPadAxisCount] = {};
    PressLatch latch_;
};

}  // namespace vantrell
