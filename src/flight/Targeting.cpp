/*
 * Sets the player's target by walking the scene's ship list from index 1; index 0 is never a
 * candidate. It picks the nearest ship, the nearest hostile, the next ship after the current
 * target, or the next hostile, wrapping from the last index back to 1. Hostility combines the
 * computer pilots' attack check with the regard of the ship's government.
 */
#include "flight/Targeting.h"

#include <cmath>

#include "flight/ComputerPilots.h"
#include "flight/FlightContext.h"
#include "flight/SpaceScene.h"

namespace vantrell::targeting {

namespace {

// Nearest in whole pixels; the earliest of equals wins.
void targetNearest(FlightContext& game, bool hostileOnly) {
    SpaceScene& scene = *game.space;
    Ship* player = scene.playerShip();
    const auto& ships = scene.ships();
    const Ship* best = nullptr;
    int bestDistance = 0;
    for (size_t i = 1; i < ships.size(); ++i) {
        const Ship& ship = *ships[i];
        if (hostileOnly && !hostileToPlayer(game, ship)) continue;
        const int d = static_cast<int>(std::hypot(ship.x - player->x, ship.y - player->y));
        if (!best || d < bestDistance) {
            best = &ship;
            bestDistance = d;
        }
    }
    // With no candidate, the current target is left unchanged.
    if (best) player->setTarget(best);
}

}  // namespace

bool hostileToPlayer(const FlightContext& game, const Ship& ship) {
    return computer_pilots::attacksPlayer(game, ship) ||
           computer_pilots::governmentHostileToPlayer(game, ship.government);
}

void targetClosest(FlightContext& game) {
    targetNearest(game, false);
}

void targetClosestEnemy(FlightContext& game) {
    targetNearest(game, true);
}

void targetNext(FlightContext& game) {
    SpaceScene& scene = *game.space;
    const auto& ships = scene.ships();
    // A list of one ship offers nothing to cycle to.
    if (ships.size() < 2) return;
    Ship* player = scene.playerShip();
    const int current = scene.indexOf(scene.resolve(player->target));
    // An index under 1 or at the end restarts at 1: with four ships, 3 goes to 1 and 2 goes to 3.
    const size_t next = current < 1 || static_cast<size_t>(current) == ships.size() - 1
                            ? 1
                            : static_cast<size_t>(current) + 1;
    player->setTarget(ships[next].get());
}

void targetNextEnemy(FlightContext& game) {
    SpaceScene& scene = *game.space;
    const auto& ships = scene.ships();
    if (ships.size() < 2) return;
    Ship* player = scene.playerShip();
    const int current = scene.indexOf(scene.resolve(player->target));
    const size_t last = ships.size() - 1;
    if (current < 1) {
        // Without a target the walk runs once from the first other ship to the end.
        for (size_t i = 1; i <= last; ++i) {
            if (hostileToPlayer(game, *ships[i])) {
                player->setTarget(ships[i].get());
                return;
            }
        }
        return;
    }
    size_t i = static_cast<size_t>(current);
    // Steps forward with wrap and stops on the first hostile. If it comes all the way round, the
    // current target is kept even when it is no longer hostile. With ships 0 to 3 and current 2,
    // it checks 3, then 1, then 2.
    do {
        i = i == last ? 1 : i + 1;
    } while (!hostileToPlayer(game, *ships[i]) && i != static_cast<size_t>(current));
    player->setTarget(ships[i].get());
}

}  // namespace vantrell::targeting
