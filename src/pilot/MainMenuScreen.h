#pragma once

#include <memory>

#include "pilot/TitleBackdrop.h"
#include "shell/Screen.h"
#include "ui/Panel.h"

namespace vantrell {

// The main menu over the title background: a new game, back to the current pilot (after a
// death: the reloaded one, into its system afresh), load a pilot, options or leave.
class MainMenuScreen : public Screen {
public:
    enum ButtonIndex { kNewGame = 0, kContinue, kLoadPilot, kOptions, kExit };

    void build(Game& game) override;
    void frame(Game& game) override;
    void tearDown(Game& game) override;

private:
    void resumeFlight(Game& game);
    // The first screen of a new game: the intro where it exists, otherwise the name entry.
    static int newGameState(const Game& game);

    std::unique_ptr<TitleBackdrop> backdrop_;
    std::unique_ptr<Panel> panel_;
};

}  // namespace vantrell
