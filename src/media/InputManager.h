#pragma once

#include <map>
#include <memory>
#include <string>

#include "media/QX_Key.h"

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
    kKeyShiftLeft = 128,
    kKeyShiftRight = 129,
    kKeyLeftArrow = 134,
    kKeyRightArrow = 135,
    kKeyUpArrow = 136,
    kKeyDownArrow = 137,
    kKeyMouseLeft = 256,
    kKeyMouseRight = 257,
};

// Owns one key object per game key code (82 of them, mouse buttons 256 and 257 included)
// and updates them all once per frame; screens ask it for a code's state.
class InputManager {
public:
    explicit InputManager(Kit& kit);

    // Whether a code is one of the game's 82 key codes (mouse buttons included).
    static bool isGameKey(int code);

    void poll();
    int keyState(int code) const;
    std::string keyName(int code) const;
    // The game code whose name is this, or -1.
    int codeForName(const std::string& name) const;
    // The kit key behind a code, or -1 for mouse buttons and unknown codes.
    int kitKeyFor(int code) const;
    void mousePosition(int& x, int& y) const;
    bool wheelUp() const { return wheel_ > 0; }
    bool wheelDown() const { return wheel_ < 0; }
    int wheel() const { return wheel_; }
    bool joystickPresent() const;
    void joystickAxes(int& x, int& y) const;
    const std::map<int, std::unique_ptr<QX_Key>>& keys() const { return keys_; }

    bool joystickOn = false;

private:
    Kit* kit_;
    std::map<int, std::unique_ptr<QX_Key>> keys_;
    short wheel_ = 0;
};

}  // namespace vantrell
