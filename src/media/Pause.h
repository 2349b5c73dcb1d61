#pragma once

namespace vantrell {

class Kit;

// Whether flight stands still. While it does, the frame loop still polls input and draws,
// but the game clock, the simulation, the message log, the death timer and every sound
// wait where they are.
class Pause {
public:
    explicit Pause(Kit& kit) : kit_(&kit) {}

    bool on() const { return on_; }
    void set(bool on);
    void toggle() { set(!on_); }

private:
    Kit* kit_;
    bool on_ = false;
};

}  // namespace vantrell
