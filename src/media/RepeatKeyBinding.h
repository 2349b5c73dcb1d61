#pragma once

#include "media/KeyBinding.h"

namespace vantrell {

// A binding that repeats while held: nothing for the first 500 ms, then a count of steps
// at a chosen rate. Times are game clock milliseconds, read through the given clock.
class RepeatKeyBinding : public KeyBinding {
public:
    RepeatKeyBinding(int code, const double& gameClock)
        : KeyBinding(code), clock_(&gameClock), pressStart_(gameClock), lastRepeat_(gameClock) {}

    bool heldLongEnough();
    int repeatCount(double ratePerSecond);

private:
    const double* clock_;
    double pressStart_;
    double lastRepeat_;
};

}  // namespace vantrell
