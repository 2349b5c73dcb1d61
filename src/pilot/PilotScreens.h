#pragma once

namespace vantrell {

class Game;

// Installs the screens around the game proper: the title sequence, the intro, the options,
// the pilot info and the awards screens.
void installPilotScreens(Game& game);

}  // namespace vantrell
