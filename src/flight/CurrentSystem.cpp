#include "flight/CurrentSystem.h"

#include "galaxy/Galaxy.h"
#include "shell/Game.h"

namespace vantrell {

const StarSystem* currentSystem(const Game& game) {
    const Galaxy* galaxy = game.galaxy.get();
    if (!galaxy || !galaxy->validSystem(galaxy->currentSystem)) return nullptr;
    return &galaxy->current();
}

int currentGovernment(const Game& game) {
    const StarSystem* system = currentSystem(game);
    return system ? system->government : 0;
}

}  // namespace vantrell
