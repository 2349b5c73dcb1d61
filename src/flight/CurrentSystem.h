#pragma once

#include "galaxy/Galaxy.h"
#include "shell/Game.h"

namespace vantrell {

// The star system the player is in, or nullptr while no galaxy is loaded; callers then see
// government 0, no planets and no traffic.
inline const StarSystem* currentSystem(const Game& game) {
    const Galaxy* galaxy = game.galaxy.get();
    if (!galaxy || galaxy->currentSystem < 0 || galaxy->currentSystem >= galaxy->systemCount()) return nullptr;
    return &galaxy->current();
}

inline int currentGovernment(const Game& game) {
    const StarSystem* system = currentSystem(game);
    return system ? system->government : 0;
}

}  // namespace vantrell
