#pragma once

#include <array>
#include <memory>

#include "ui/GameState.h"
#include "ui/Screen.h"

namespace vantrell {

class ScreenHost;

// The GameState dispatcher: one screen per state number. A screen is built on the first
// frame its state is current and torn down as soon as the state moves on.
class ScreenTable {
public:
    void install(int state, std::unique_ptr<Screen> screen);
    void runFrame(const ScreenHost& host);
    // Tears down whatever screen is built (shutdown, or a jump by script).
    void tearDownActive();
    bool has(int state) const;
    // The screen installed for a state, or nullptr.
    Screen* screen(int state) const { return at(state); }

private:
    Screen* at(int state) const;

    std::array<std::unique_ptr<Screen>, kStateCount> screens_{};
    int active_ = -1;
};

}  // namespace vantrell
