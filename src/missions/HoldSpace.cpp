#include "missions/HoldSpace.h"

#include "flight/SpaceScene.h"
#include "missions/MissionRules.h"
#include "pilot/Pilot.h"
#include "shell/Game.h"

namespace vantrell::hold_space {

int totalCargo(const Game& game) {
    return game.pilot->cargoTotal() + (game.missions ? game.missions->cargoTons() : 0);
}

int freeCargo(const Game& game) {
    const Ship* player = game.space->playerShip();
    return (player ? player->stats.cargoCapacity : 0) - totalCargo(game);
}

}  // namespace vantrell::hold_space
