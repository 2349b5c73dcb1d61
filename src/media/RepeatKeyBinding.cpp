/*
 * Turns a held key into repeat steps on the game clock it points at: nothing for 500 ms, then
 * whole steps at the asked rate.
 */
#include "media/RepeatKeyBinding.h"

namespace vantrell {

bool RepeatKeyBinding::heldLongEnough() {
    const double now = *clock_;
    if (!isDown()) {
        pressStart_ = now;
        return false;
    }
    if (now - pressStart_ > 500.0) return true;
    lastRepeat_ = now;
    return false;
}

int RepeatKeyBinding::repeatCount(double ratePerSecond) {
    if (!heldLongEnough()) return 0;
    const double now = *clock_;
    // Steps owed since the last counted one, e.g. 250 ms at 10 per second gives 2; below one step
    // lastRepeat_ stays put so time keeps adding up.
    const int n = static_cast<int>((now - lastRepeat_) * ratePerSecond / 1000.0);
    if (n > 0) lastRepeat_ = now;
    return n > 0 ? n : 0;
}

}  // namespace vantrell
