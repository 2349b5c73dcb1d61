/*
 * Keeps the pad's plugged state, name, buttons and dead-zoned axes. Each setter returns false when
 * nothing the game reads would change. Plugging or unplugging first releases every button, axis
 * and latched press.
 */
#include "media/PadState.h"

#include <algorithm>
#include <cstdlib>

namespace vantrell {

std::string PadState::shownName(const std::string& name) {
    std::string shown;
    for (const char c : name) {
        const bool printable = c >= ' ' && c <= '~' && c != '#';
        shown += printable ? c : '?';
    }
    const size_t first = shown.find_first_not_of(' ');
    // A name that is empty or all blanks falls back to kNamelessPad.
    if (first == std::string::npos) return kNamelessPad;
    // Cuts from the first non-blank to at most kLongestName characters, then trims the trailing
    // blanks the cut may expose.
    shown = shown.substr(first, kLongestName);
    return shown.substr(0, shown.find_last_not_of(' ') + 1);
}

bool PadState::plug(const std::string& name) {
    const std::string shown = shownName(name);
    // Replugging under the same shown name changes nothing; a different name counts as a new pad.
    if (present_ && shown == name_) return false;
    release();
    present_ = true;
    name_ = shown;
    return true;
}

bool PadState::unplug() {
    if (!present_) return false;
    release();
    present_ = false;
    name_.clear();
    return true;
}

void PadState::release() {
    std::fill(std::begin(buttons_), std::end(buttons_), false);
    std::fill(std::begin(axes_), std::end(axes_), 0);
    latch_.clear();
}

bool PadState::setButton(int button, bool down) {
    if (!present_ || button < 0 || button >= kPadButtonCount || buttons_[button] == down) return false;
    buttons_[button] = down;
    if (down) latch_.note(button);
    return true;
}

bool PadState::setAxis(int axis, int value) {
    if (!present_ || axis < 0 || axis >= kPadAxisCount) return false;
    value = std::clamp(value, -kPadAxisRange, kPadAxisRange);
    // Example: 120 becomes 0, and 1200 clamps to 1000.
    if (std::abs(value) < kDeadZone) value = 0;
    if (axes_[axis] == value) return false;
    axes_[axis] = value;
    return true;
}

}  // namespace vantrell
