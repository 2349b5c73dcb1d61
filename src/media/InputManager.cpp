/*
 * Turns the kit's raw input into per-frame game states, once per poll. There is one QX_Key per
 * table entry and per mouse button, and one QX_KeyPad per pad button, each updated from the kit
 * before the kit's frame presses are forgotten. The same poll collects typed keys and the wheel,
 * follows pad plugging, derives a repeating focus step from the d-pad and left stick, and moves
 * the pointer with the right stick. Screens read keyState, padState, padStep and typedKeys until
 * the next poll replaces them.
 */
#include "media/InputManager.h"

#include <SDL_scancode.h>

#include <algorithm>

#include "media/Kit.h"
#include "media/QX_KeyMouse.h"

namespace vantrell {

namespace {

// Ties a game key code to its SDL scancode and to the name that keyName returns and codeForName
// matches.
struct KeyEntry {
    int code;
    SDL_Scancode scancode;
    const char* name;
};

// Every key the game knows. The two braces sit on the system keys and "Divide" on the
// space bar, where players have always found them.
constexpr KeyEntry kKeyTable[] = {
    {8, SDL_SCANCODE_BACKSPACE, "Back"},      {9, SDL_SCANCODE_TAB, "Tab"},
    {13, SDL_SCANCODE_RETURN, "Enter"},       {19, SDL_SCANCODE_PAUSE, "Pause"},
    {27, SDL_SCANCODE_ESCAPE, "Escape"},
    {32, SDL_SCANCODE_SPACE, "Space"},        {40, SDL_SCANCODE_LGUI, "Left Brace"},
    {41, SDL_SCANCODE_RGUI, "Right Brace"},   {44, SDL_SCANCODE_COMMA, "Comma"},
    {45, SDL_SCANCODE_MINUS, "Minus"},        {46, SDL_SCANCODE_PERIOD, "Period"},
    {48, SDL_SCANCODE_0, "0"},                {49, SDL_SCANCODE_1, "1"},
    {50, SDL_SCANCODE_2, "2"},                {51, SDL_SCANCODE_3, "3"},
    {52, SDL_SCANCODE_4, "4"},                {53, SDL_SCANCODE_5, "5"},
    {54, SDL_SCANCODE_6, "6"},                {55, SDL_SCANCODE_7, "7"},
    {56, SDL_SCANCODE_8, "8"},                {57, SDL_SCANCODE_9, "9"},
    {75, SDL_SCANCODE_SPACE, "Divide"},       {97, SDL_SCANCODE_A, "A"},
    {98, SDL_SCANCODE_B, "B"},                {99, SDL_SCANCODE_C, "C"},
    {100, SDL_SCANCODE_D, "D"},               {101, SDL_SCANCODE_E, "E"},
    {102, SDL_SCANCODE_F, "F"},               {103, SDL_SCANCODE_G, "G"},
    {104, SDL_SCANCODE_H, "H"},               {105, SDL_SCANCODE_I, "I"},
    {106, SDL_SCANCODE_J, "J"},               {107, SDL_SCANCODE_K, "K"},
    {108, SDL_SCANCODE_L, "L"},               {109, SDL_SCANCODE_M, "M"},
    {110, SDL_SCANCODE_N, "N"},               {111, SDL_SCANCODE_O, "O"},
    {112, SDL_SCANCODE_P, "P"},               {113, SDL_SCANCODE_Q, "Q"},
    {114, SDL_SCANCODE_R, "R"},               {115, SDL_SCANCODE_S, "S"},
    {116, SDL_SCANCODE_T, "T"},               {117, SDL_SCANCODE_U, "U"},
    {118, SDL_SCANCODE_V, "V"},               {119, SDL_SCANCODE_W, "W"},
    {120, SDL_SCANCODE_X, "X"},               {121, SDL_SCANCODE_Y, "Y"},
    {122, SDL_SCANCODE_Z, "Z"},               {128, SDL_SCANCODE_LSHIFT, "Shift"},
    {129, SDL_SCANCODE_RSHIFT, "Shift"},      {130, SDL_SCANCODE_LCTRL, "Control"},
    {131, SDL_SCANCODE_RCTRL, "Control"},     {134, SDL_SCANCODE_LEFT, "Left Arrow"},
    {135, SDL_SCANCODE_RIGHT, "Right Arrow"}, {136, SDL_SCANCODE_UP, "Up Arrow"},
    {137, SDL_SCANCODE_DOWN, "Down Arrow"},   {138, SDL_SCANCODE_F1, "F1"},
    {139, SDL_SCANCODE_F2, "F2"},             {140, SDL_SCANCODE_F3, "F3"},
    {141, SDL_SCANCODE_F4, "F4"},             {142, SDL_SCANCODE_F5, "F5"},
    {143, SDL_SCANCODE_F6, "F6"},             {144, SDL_SCANCODE_F7, "F7"},
    {145, SDL_SCANCODE_F8, "F8"},             {146, SDL_SCANCODE_F9, "F9"},
    {147, SDL_SCANCODE_F10, "F10"},           {148, SDL_SCANCODE_F11, "F11"},
    {149, SDL_SCANCODE_F12, "F12"},           {157, SDL_SCANCODE_KP_MULTIPLY, "Multiply"},
    {158, SDL_SCANCODE_KP_MINUS, "Subtract"}, {159, SDL_SCANCODE_KP_PLUS, "Addition"},
    {161, SDL_SCANCODE_KP_PERIOD, "Decimal"}, {162, SDL_SCANCODE_KP_0, "Number 0"},
    {163, SDL_SCANCODE_KP_1, "Number 1"},     {165, SDL_SCANCODE_KP_3, "Number 3"},
    {167, SDL_SCANCODE_KP_5, "Number 5"},     {169, SDL_SCANCODE_KP_7, "Number 7"},
    {171, SDL_SCANCODE_KP_9, "Number 9"},     {172, SDL_SCANCODE_NUMLOCKCLEAR, "Number Lock"},
    {174, SDL_SCANCODE_SCROLLLOCK, "Scroll Lock"},
};

// Pad buttons that stand in for a key or mouse button wherever the game reads that code.
struct PadStandIn {
    int code;
    int button;
};

// A as Enter lets the pad skip the title and the intro, which have no buttons to focus.
constexpr PadStandIn kPadStandIns[] = {
    {kKeyEnter, kPadA},
    {kKeyEscape, kPadB},
    {kKeyMouseLeft, kPadRightStick},
    {kKeyMouseRight, kPadLeftStick},
};

// Caps the time one pointer step may cover, so a stalled frame does not throw the pointer across
// the screen.
constexpr double kLongestPollGapMs = 100.0;
// The stick-steered pointer is clamped to these bounds, 0..799 by 0..599.
constexpr double kFrameWidth = 800.0;
constexpr double kFrameHeight = 600.0;

}  // namespace

InputManager::InputManager(Kit& kit) : kit_(&kit) {
    for (int button = 0; button < kPadButtonCount; ++button)
        padKeys_[static_cast<size_t>(button)] = std::make_unique<QX_KeyPad>(button, padButtonName(button));
    for (const KeyEntry& entry : kKeyTable) {
        keys_.emplace(entry.code, std::make_unique<QX_Key>(static_cast<int>(entry.scancode), entry.name));
        // emplace keeps an existing entry, so where two codes share a scancode the first in the
        // table wins: the space bar's kit key maps to 32 (Space), not 75 (Divide).
        codeOfKitKey_.emplace(static_cast<int>(entry.scancode), entry.code);
    }
    keys_.emplace(kKeyMouseLeft, std::make_unique<QX_KeyMouse>(0, "Left Mouse"));
    keys_.emplace(kKeyMouseRight, std::make_unique<QX_KeyMouse>(1, "Right Mouse"));
}

bool InputManager::isGameKey(int code) {
    // Static and table-based, so it answers without an instance; the scan is linear over the
    // table.
    if (code == kKeyMouseLeft || code == kKeyMouseRight) return true;
    for (const KeyEntry& entry : kKeyTable) {
        if (entry.code == code) return true;
    }
    return false;
}

void InputManager::poll() { poll(kit_->millis()); }

void InputManager::poll(double now) {
    // Every key updates before forgetFrameEvents, because the presses since the last frame are
    // what a tap shorter than a frame leaves behind; clearing them first would lose such taps.
    for (auto& [code, key] : keys_) key->update(*kit_);
    for (auto& key : padKeys_) key->update(*kit_);
    kit_->forgetFrameEvents();
    takeTypedKeys();
    wheel_ = static_cast<short>(kit_->takeWheel());
    followPadPlugging();
    // steerPointer runs before lastPollMs_ is updated, so it measures the gap since the previous
    // poll.
    stepFocus(now);
    steerPointer(now);
    lastPollMs_ = now;
}

void InputManager::takeTypedKeys() {
    // Typed keys last one poll. Kit keys without a game code are dropped, and the space bar types
    // 32.
    typed_.clear();
    for (const KitKeyPress& press : kit_->takeKeyPresses()) {
        const auto it = codeOfKitKey_.find(press.kitKey);
        if (it != codeOfKitKey_.end()) typed_.push_back(TypedKey{it->second, press.shift});
    }
}

int InputManager::stateOf(bool isDown, bool wasDown) {
    // Down now and before is held, down only now is pressed, up now but down before is released,
    // and anything else is up.
    if (isDown) return wasDown ? kKeyHeld : kKeyPressed;
    return wasDown ? kKeyReleased : kKeyUp;
}

int InputManager::keyState(int code) const {
    const auto it = keys_.find(code);
    if (it == keys_.end()) return kKeyUp;
    bool isDown = it->second->isDown();
    bool wasDown = it->second->wasDown();
    for (const PadStandIn& standIn : kPadStandIns) {
        if (standIn.code != code) continue;
        const QX_KeyPad& pad = *padKeys_[static_cast<size_t>(standIn.button)];
        isDown = isDown || pad.isDown();
        wasDown = wasDown || pad.wasDown();
    }
    return stateOf(isDown, wasDown);
}

int InputManager::padState(int button) const {
    // Out-of-range buttons, KeyBinding's -1 among them, read as up rather than indexing the array.
    if (button < 0 || button >= kPadButtonCount) return kKeyUp;
    const QX_KeyPad& pad = *padKeys_[static_cast<size_t>(button)];
    return stateOf(pad.isDown(), pad.wasDown());
}

// A pad plugged in is meant to be used: the joystick switches on, and off when it goes.
void InputManager::followPadPlugging() {
    const bool present = kit_->joystickPresent();
    // Only a change in plugging sets the flag, so a player who turns the joystick off with a pad
    // still plugged is not overridden each frame. A pad already present at the first poll switches
    // it on.
    if (present != padSeen_) joystickOn = present;
    padSeen_ = present;
}

PadStep InputManager::heldDirection() const {
    const int x = kit_->joystickAxis(kPadLeftX);
    const int y = kit_->joystickAxis(kPadLeftY);
    // Checked in this order, so a diagonal counts as up or down. The d-pad counts in any state but
    // up, its released frame included; negative y is up.
    if (padState(kPadUp) != kKeyUp || y <= -kStickStep) return PadStep::Up;
    if (padState(kPadDown) != kKeyUp || y >= kStickStep) return PadStep::Down;
    if (padState(kPadLeft) != kKeyUp || x <= -kStickStep) return PadStep::Left;
    if (padState(kPadRight) != kKeyUp || x >= kStickStep) return PadStep::Right;
    return PadStep::None;
}

// A direction steps once when pushed, then again and again while held past the delay. A
// fresh d-pad press always steps, however quickly it follows the last.
void InputManager::stepFocus(double nowMs) {
    const PadStep held = heldDirection();
    const PadStep pressed = freshDPadPress();
    padStep_ = PadStep::None;
    // A fresh press or a change of held direction steps at once and restarts the delay. Holding up
    // from 0 ms steps at 0, then at the first poll at or after 400 ms, then every 120 ms after
    // that poll.
    if (pressed != PadStep::None || held != heldStep_) {
        padStep_ = pressed != PadStep::None ? pressed : held;
        nextRepeatMs_ = nowMs + kStepRepeatDelayMs;
    } else if (held != PadStep::None && nowMs >= nextRepeatMs_) {
        padStep_ = held;
        nextRepeatMs_ = nowMs + kStepRepeatMs;
    }
    heldStep_ = held;
}

PadStep InputManager::freshDPadPress() const {
    // Uses the same priority as heldDirection; only a button pressed this frame counts.
    if (padState(kPadUp) == kKeyPressed) return PadStep::Up;
    if (padState(kPadDown) == kKeyPressed) return PadStep::Down;
    if (padState(kPadLeft) == kKeyPressed) return PadStep::Left;
    if (padState(kPadRight) == kKeyPressed) return PadStep::Right;
    return PadStep::None;
}

void InputManager::steerPointer(double nowMs) {
    const int x = kit_->joystickAxis(kPadRightX);
    const int y = kit_->joystickAxis(kPadRightY);
    int mouseX = 0;
    int mouseY = 0;
    kit_->mousePosition(mouseX, mouseY);
    // The mouse may have moved since; the stick carries on from where the pointer is.
    if (static_cast<int>(pointerX_) != mouseX || static_cast<int>(pointerY_) != mouseY) {
        pointerX_ = mouseX;
        pointerY_ = mouseY;
    }
    // There is no movement without a previous poll to time from, or with the stick at rest.
    if ((x == 0 && y == 0) || lastPollMs_ < 0.0) return;
    const double seconds = std::min(nowMs - lastPollMs_, kLongestPollGapMs) / 1000.0;
    // A lean of kPadAxisRange moves kPointerSpeed pixels per second, which is about 10 pixels over
    // a 16.7 ms frame.
    const double step = kPointerSpeed * seconds / kPadAxisRange;
    pointerX_ = std::clamp(pointerX_ + x * step, 0.0, kFrameWidth - 1.0);
    pointerY_ = std::clamp(pointerY_ + y * step, 0.0, kFrameHeight - 1.0);
    // The pointer is warped to whole pixels; the fractions stay in pointerX_ and pointerY_ for the
    // next frame.
    kit_->warpMouse(static_cast<int>(pointerX_), static_cast<int>(pointerY_));
}

std::string InputManager::keyName(int code) const {
    const auto it = keys_.find(code);
    return it == keys_.end() ? "No Name" : it->second->name();
}

int InputManager::codeForName(const std::string& name) const {
    // The map runs in code order, so a name that two codes share gives the lower one: "Shift" is
    // 128 and "Control" is 130.
    for (const auto& [code, key] : keys_) {
        if (key->name() == name) return code;
    }
    return -1;
}

int InputManager::kitKeyFor(int code) const {
    const auto it = keys_.find(code);
    return it == keys_.end() ? -1 : it->second->kitKey();
}

int InputManager::codeForKitKey(int kitKey) const {
    const auto it = codeOfKitKey_.find(kitKey);
    return it == codeOfKitKey_.end() ? -1 : it->second;
}

int InputManager::altKitKey() {
    // Only the left Alt is offered as the one key, while isAltKitKey accepts both.
    return SDL_SCANCODE_LALT;
}

bool InputManager::isAltKitKey(int kitKey) {
    return kitKey == SDL_SCANCODE_LALT || kitKey == SDL_SCANCODE_RALT;
}

void InputManager::mousePosition(int& x, int& y) const {
    kit_->mousePosition(x, y);
}

bool InputManager::joystickPresent() const {
    return kit_->joystickPresent();
}

void InputManager::joystickAxes(int& x, int& y) const {
    kit_->joystickAxes(x, y);
}

std::string InputManager::joystickName() const {
    return kit_->joystickName();
}

}  // namespace vantrell
