#pragma once

#include <array>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "media/PadButtons.h"
#include "media/QX_Key.h"
#include "media/QX_KeyPad.h"

namespace vantrell {

class Kit;

enum KeyState { kKeyUp = 0, kKeyReleased = 1, kKeyPressed = 2, kKeyHeld = 3 };

// Game key codes of the keys screens ask for by name.
enum GameKey {
    kKeyBack = 8,
    kKeyTab = 9,
    kKeyEnter = 13,
    kKeyPause = 19,
    kKeyEscape = 27,
    kKeySpace = 32,
    kKeyB = 98,
    kKeyF = 102,
    kKeyH = 104,
    kKeyM = 109,
    kKeyP = 112,
    kKeyS = 115,
    kKeyShiftLeft = 128,
    kKeyShiftRight = 129,
    kKeyLeftArrow = 134,
    kKeyRightArrow = 135,
    kKeyUpArrow = 136,
    kKeyDownArrow = 137,
    kKeyF3 = 140,
    kKeyF11 = 148,
    kKeyF12 = 149,
    kKeyMouseLeft = 256,
    kKeyMouseRight = 257,
};

// One key press for typing: its game code and whether Shift was held, in the order typed.
struct TypedKey {
    int code = 0;
    bool shift = false;
};

// A step of the game pad's focus movement: the d-pad or the left stick pushed one way.
enum class PadStep { None, Up, Down, Left, Right };

// Owns one key object per game key code (82 of them, mouse buttons 256 and 257 included)
// and updates them all once per frame; screens ask it for a code's state.
//
// The first game pad reads through it too: its buttons have key states of their own, A
// counts as Enter and B as Escape, the right stick steers the pointer with its click as the left mouse
// button (the left stick's click as the right one), and the d-pad or the left stick give
// focus steps that repeat while held. Plugging a pad in switches the joystick on.
class InputManager {
public:
    // A held direction repeats after this long, then at this interval.
    static constexpr double kStepRepeatDelayMs = 400.0;
    static constexpr double kStepRepeatMs = 120.0;
    // How far the left stick must lean to count as a direction, of 1000.
    static constexpr int kStickStep = 500;
    // The pointer's speed at full lean of the right stick, in pixels per second.
    static constexpr double kPointerSpeed = 600.0;

    explicit InputManager(Kit& kit);

    // Whether a code is one of the game's 82 key codes (mouse buttons included).
    static bool isGameKey(int code);

    // Takes the frame's input; nowMs is the game's clock, which times the pad's repeats and
    // the pointer it steers. Without it, the kit's clock.
    void poll(double nowMs);
    void poll();
    int keyState(int code) const;
    // Pressed, held or released this frame: anything but up.
    bool keyDown(int code) const { return keyState(code) != kKeyUp; }
    std::string keyName(int code) const;
    // The game code whose name is this, or -1.
    int codeForName(const std::string& name) const;
    // The kit key behind a code, or -1 for mouse buttons and unknown codes.
    int kitKeyFor(int code) const;
    // The game code of a kit key (the first, where two codes share it), or -1.
    int codeForKitKey(int kitKey) const;
    // Alt has no game code; the kit reads it only to switch the window with Enter.
    static int altKitKey();
    // Whether a kit key is either Alt key.
    static bool isAltKitKey(int kitKey);
    void mousePosition(int& x, int& y) const;
    bool wheelUp() const { return wheel_ > 0; }
    bool wheelDown() const { return wheel_ < 0; }
    int wheel() const { return wheel_; }
    bool joystickPresent() const;
    void joystickAxes(int& x, int& y) const;
    std::string joystickName() const;
    const std::map<int, std::unique_ptr<QX_Key>>& keys() const { return keys_; }

    // Every key press since the previous poll in the order typed, key repeats included; keys
    // without a game code are left out. Text fields read these, never the frame's states.
    const std::vector<TypedKey>& typedKeys() const { return typed_; }

    // A pad button's state, like keyState's; 0 for a button outside the pad's set.
    int padState(int button) const;
    // The focus step of this frame, PadStep::None for none.
    PadStep padStep() const { return padStep_; }
    // Start was pressed this frame: where a pause listens.
    bool pauseRequested() const { return padState(kPadStart) == kKeyPressed; }

    bool joystickOn = false;

private:
    static int stateOf(bool isDown, bool wasDown);
    void takeTypedKeys();
    void followPadPlugging();
    void stepFocus(double nowMs);
    PadStep heldDirection() const;
    PadStep freshDPadPress() const;
    void steerPointer(double nowMs);

    Kit* kit_;
    std::map<int, std::unique_ptr<QX_Key>> keys_;
    // The game code of each kit key; where two codes share a key, the first in the table.
    std::map<int, int> codeOfKitKey_;
    std::vector<TypedKey> typed_;
    std::array<std::unique_ptr<QX_KeyPad>, kPadButtonCount> padKeys_;
    short wheel_ = 0;
    bool padSeen_ = false;
    PadStep padStep_ = PadStep::None;
    PadStep heldStep_ = PadStep::None;
    double nextRepeatMs_ = 0.0;
    double lastPollMs_ = -1.0;
    // The pointer as the right stick moves it, kept in fractions between frames.
    double pointerX_ = 0.0;
    double pointerY_ = 0.0;
};

}  // namespace vantrell
