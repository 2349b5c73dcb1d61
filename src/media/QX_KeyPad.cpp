/*
 * Shifts the pad button's state back one update, counting a press released since then.
 */
#include "media/QX_KeyPad.h"

#include "media/Kit.h"

namespace vantrell {

void QX_KeyPad::update(const Kit& kit) {
    wasDown_ = isDown_;
    isDown_ = kit.joystickButton(button_) || kit.joystickButtonPressedSinceFrame(button_);
}

}  // namespace vantrell
