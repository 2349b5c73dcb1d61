/*
 * Keeps one screen per state number and, in active_, the state whose screen is built (-1 for
 * none). runFrame builds a screen on its state's first frame and runs it. It tears the screen down
 * as soon as the state differs, whether the change happened during the frame or from outside
 * between frames.
 */
#include "shell/ScreenTable.h"

#include "ui/UiContext.h"

namespace vantrell {

void ScreenTable::install(int state, std::unique_ptr<Screen> screen) {
    // A state number out of range is ignored without notice.
    if (state >= 0 && state < kStateCount) screens_[static_cast<size_t>(state)] = std::move(screen);
}

bool ScreenTable::has(int state) const {
    return at(state) != nullptr;
}

Screen* ScreenTable::at(int state) const {
    return state >= 0 && state < kStateCount ? screens_[static_cast<size_t>(state)].get() : nullptr;
}

void ScreenTable::tearDownActive() {
    if (Screen* screen = at(active_)) screen->tearDownScreen();
    active_ = -1;
}

void ScreenTable::runFrame(const ScreenHost& host) {
    // A state written from outside (a script jump) retires the old screen first.
    if (active_ != -1 && active_ != host.gameState()) tearDownActive();
    const int state = host.gameState();
    Screen* screen = at(state);
    if (!screen) return;
    if (active_ != state) {
        screen->buildScreen();
        active_ = state;
    }
    screen->runFrame();
    // A screen that changes the state during its own frame is torn down at once, not on the next
    // frame.
    if (host.gameState() != state) tearDownActive();
}

}  // namespace vantrell
