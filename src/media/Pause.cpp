/*
 * Passes only real changes of pause on to the kit's sound.
 */
#include "media/Pause.h"

#include "media/Kit.h"

namespace vantrell {

void Pause::set(bool on) {
    if (on == on_) return;
    on_ = on;
    kit_->pauseSound(on);
}

}  // namespace vantrell
