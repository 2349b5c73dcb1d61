#pragma once

namespace vantrell {

class InputManager;

// An action bound to one game key code. A key released this frame still counts as down in
// this frame's refresh.
class KeyBinding {
public:
    explicit KeyBinding(int code) : keyCode_(code) {}
    virtual ~KeyBinding() = default;

    static constexpr int kNoPadButton = -1;

    // The game pad button given, when there is one, holds the action down as well.
    void refresh(const InputManager& input, int padButton = kNoPadButton);
    bool isDown() const { return isDown_; }
    bool pressedOnce() const { return isDown_ && !wasDown_; }
    bool releasedOnce() const { return wasDown_ && !isDown_; }
    void setKey(int code);
    int keyCode() const { return keyCode_; }

private:
    int keyCode_;
    bool isDown_ = false;
    bool wasDown_ = false;
};

}  // namespace vantrell
