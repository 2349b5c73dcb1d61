/*
 * Tracks one action's down state across refreshes, holding it down while either its key or its pad
 * button is.
 */
#include "media/KeyBinding.h"

#include "media/InputManager.h"

namespace vantrell {

void KeyBinding::refresh(const InputManager& input, int padButton) {
    wasDown_ = isDown_;
    isDown_ = input.keyState(keyCode_) != kKeyUp || input.padState(padButton) != kKeyUp;
}

void KeyBinding::setKey(int code) {
    keyCode_ = code;
    isDown_ = false;
    wasDown_ = false;
}

}  // namespace vantrell
