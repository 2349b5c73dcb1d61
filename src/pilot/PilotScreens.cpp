/*
 * Registers the screens around the game proper with the game's screen table, each under its state.
 * The awards screen keeps a reference to the pilot info screen, so that screen is made first and
 * moved into the table afterwards. Moving the unique_ptr leaves the object where it is, so the
 * reference stays valid.
 */
#include "pilot/PilotScreens.h"

#include <memory>

#include "pilot/AwardsScreen.h"
#include "pilot/IntroScreen.h"
#include "pilot/OptionsScreen.h"
#include "pilot/PilotInfoScreen.h"
#include "pilot/TitleScreen.h"
#include "shell/Game.h"

namespace vantrell {

void installPilotScreens(Game& game) {
    game.screens.install(kStateTitle, std::make_unique<TitleScreen>(game));
    game.screens.install(kStateIntro, std::make_unique<IntroScreen>(game));
    game.screens.install(kStateOptions, std::make_unique<OptionsScreen>(game));
    auto pilotInfo = std::make_unique<PilotInfoScreen>(game);
    game.screens.install(kStateAwards, std::make_unique<AwardsScreen>(game, *pilotInfo));
    // pilotInfo is null after this move, so the awards screen must be made before it.
    game.screens.install(kStatePilotInfo, std::move(pilotInfo));
}

}  // namespace vantrell
