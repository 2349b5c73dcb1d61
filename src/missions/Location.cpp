/*
 * Tells whether the player is in a location's system and, for a planet, landed on it.
 */
#include "missions/Location.h"

#include "flight/SpaceScene.h"
#include "galaxy/Galaxy.h"
#include "missions/MissionsContext.h"

namespace vantrell {

bool Location::isCurrentSystem(const MissionsContext& game) const {
    return game.galaxy && game.galaxy->currentSystem == system;
}

bool Location::reached(const MissionsContext& game) const {
    if (!isCurrentSystem(game)) return false;
    if (kind == kSystem) return true;
    // The planet must match the scene's landing candidate, and only in the planet state.
    return game.gameState() == kStatePlanet && game.space && game.space->landingCandidate == planet;
}

}  // namespace vantrell
