/*
 * Shifts the button's state back one update, counting a click released since then.
 */
#include "media/QX_KeyMouse.h"

#include "media/Kit.h"

namespace vantrell {

void QX_KeyMouse::update(const Kit& kit) {
    wasDown_ = isDown_;
    isDown_ = kit.mouseButtonDown(button_) || kit.mouseButtonPressedSinceFrame(button_);
}

}  // namespace vantrell
