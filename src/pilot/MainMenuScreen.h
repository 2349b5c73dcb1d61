#pragma once

#include <memory>

#include "pilot/PilotContext.h"
#include "ui/Panel.h"
#include "ui/Screen.h"

namespace vantrell {

// The main menu over the title background: a new game, back to the current pilot (after a
// death: the reloaded one, into its system afresh), load a pilot, options or leave.
class MainMenuScreen : public ContextScreen<PilotContext> {
public:
    using ContextScreen::ContextScreen;
    enum ButtonIndex { kNewGame = 0, kContinue, kLoadPilot, kOptions, kExit };

    void build(PilotContext& game) override;
    void frame(PilotContext& game) override;
    void tearDown(PilotContext& game) override;

private:
    void resumeFlight(PilotContext& game);
    // The first screen of a new game: the intro where it exists, otherwise the name entry.
    static int newGameState(const PilotContext& game);

    std::unique_ptr<Panel> panel_;
};

}  // namespace vantrell
