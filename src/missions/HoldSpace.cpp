/*
 * Counts the player's hold as the pilot's goods plus the tons carried for running missions.
 */
#include "missions/HoldSpace.h"

#include "flight/FlightContext.h"
#include "flight/SpaceScene.h"
#include "missions/MissionRules.h"
#include "pilot/Pilot.h"

namespace vantrell::hold_space {

int totalCargo(const FlightContext& game) {
    return game.pilot->cargoTotal() + (game.missions ? game.missions->cargoTons() : 0);
}

int freeCargo(const FlightContext& game) {
    const Ship* player = game.space->playerShip();
    // A 20-ton hold with 12 tons of goods and 5 of mission cargo leaves 3; without a player ship
    // the capacity counts as 0.
    return (player ? player->stats.cargoCapacity : 0) - totalCargo(game);
}

}  // namespace vantrell::hold_space
