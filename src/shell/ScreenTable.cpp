#include "shell/ScreenTable.h"

#include "shell/Game.h"

namespace vantrell {

void ScreenTable::install(int state, std::unique_ptr<Screen> screen) {
    if (state >= 0 && state < kStateCount) screens_[static_cast<size_t>(state)] = std::move(screen);
}

bool ScreenTable::has(int state) const {
    return at(state) != nullptr;
}

Screen* ScreenTable::at(int state) const {
    return state >= 0 && state < kStateCount ? screens_[static_cast<size_t>(state)].get() : nullptr;
}

void ScreenTable::tearDownActive(Game& game) {
    if (Screen* screen = at(active_)) screen->tearDown(game);
    active_ = -1;
}

void ScreenTable::runFrame(Game& game) {
    // A state written from outside (a script jump) retires the old screen first.
    if (active_ != -1 && active_ != game.gameState()) tearDownActive(game);
    const int state = game.gameState();
    Screen* screen = at(state);
    if (!screen) return;
    if (active_ != state) {
        screen->build(game);
        active_ = state;
    }
    screen->frame(game);
    if (game.gameState() != state) tearDownActive(game);
}

}  // namespace vantrell
