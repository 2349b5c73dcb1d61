#pragma once

#include <string>

#include "media/PressLatch.h"

union SDL_Event;
struct _SDL_GameController;

namespace vantrell {

// The first connected game controller, reopened whenever controllers come and go. Button
// presses are taken from the controller's events as well as its state, so a tap shorter
// than a frame is not lost.
class GamePad {
public:
    GamePad() = default;
    ~GamePad();
    GamePad(const GamePad&) = delete;
    GamePad& operator=(const GamePad&) = delete;

    // Opens the first controller when none is open (the controller subsystem must be up).
    void open();
    void close();
    // Device arrivals and removals and button presses; other events are ignored.
    void handleEvent(const SDL_Event& event);

    bool present() const { return controller_ != nullptr; }
    std::string name() const;
    bool button(int button) const;
    bool pressedSinceFrame(int button) const { return latch_.pressed(button); }
    // -1000..1000, with a small dead zone read as 0: sticks never rest exactly centred.
    int axis(int axis) const;
    void forgetFrameEvents() { latch_.clear(); }

private:
    _SDL_GameController* controller_ = nullptr;
    PressLatch latch_;
};

}  // namespace vantrell
