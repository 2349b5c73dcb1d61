/*
 * Looks up the player's star system through the galaxy. It gives nullptr, and government 0, when
 * there is no galaxy or its current index is not valid.
 */
#include "flight/CurrentSystem.h"

#include "flight/FlightContext.h"
#include "galaxy/Galaxy.h"

namespace vantrell {

const StarSystem* currentSystem(const FlightContext& game) {
    const Galaxy* galaxy = game.galaxy.get();
    if (!galaxy || !galaxy->validSystem(galaxy->currentSystem)) return nullptr;
    return &galaxy->current();
}

int currentGovernment(const FlightContext& game) {
    const StarSystem* system = currentSystem(game);
    return system ? system->government : 0;
}

}  // namespace vantrell
