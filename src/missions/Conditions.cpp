/*
 * Evaluates each mission condition against the current scene. Conditions on ship ids go through
 * Mission::ships, so only ships in the current space that the mission owns count. Distances are
 * straight-line on x and y, and every distance and health comparison is against the value fixed at
 * construction.
 */
#include "missions/Conditions.h"

#include <algorithm>
#include <cmath>

#include "flight/SpaceScene.h"
#include "galaxy/Galaxy.h"
#include "missions/Mission.h"
#include "missions/MissionsContext.h"

namespace vantrell {

namespace {

// Euclidean distance: (0,0) to (3,4) gives 5.
double distance(double ax, double ay, double bx, double by) {
    return std::hypot(ax - bx, ay - by);
}

double distance(const Ship& a, const Ship& b) {
    return distance(a.x, a.y, b.x, b.y);
}

}  // namespace

bool CondAtDestination::test(const Mission& mission, const MissionsContext& game) const {
    return mission.destinationReached(game);
}

bool CondNotInDestSystem::test(const Mission& mission, const MissionsContext& game) const {
    // A planet destination counts as reached only while landed, so the conjunction is false there
    // and the test always holds; a system destination fails it only while the player is in that
    // system outside the planet state.
    return !(mission.destinationReached(game) && game.gameState() != kStatePlanet);
}

bool CondNoGovShipsExist::test(const Mission&, const MissionsContext& game) const {
    // Every ship in the scene is checked, not just the mission's own.
    const auto& ships = game.space->ships();
    return std::none_of(ships.begin(), ships.end(),
                        [&](const auto& s) { return s->government == government_; });
}

bool CondNoShipIDExist::test(const Mission& mission, const MissionsContext& game) const {
    return mission.ships(game, shipId_).empty();
}

bool CondCloseToShip::test(const Mission& mission, const MissionsContext& game) const {
    const Ship* player = game.space->playerShip();
    // Without a player ship nothing counts as close.
    if (!player) return false;
    const auto ships = mission.ships(game, shipId_);
    return std::any_of(ships.begin(), ships.end(),
                       [&](const Ship* s) { return distance(*s, *player) < distance_; });
}

bool CondShipIDDisabled::test(const Mission& mission, const MissionsContext& game) const {
    // With no ship n present, any_of gives false, so an absent ship counts as neither disabled nor
    // damaged.
    const auto ships = mission.ships(game, shipId_);
    return std::any_of(ships.begin(), ships.end(), [](const Ship* s) { return s->disabled; });
}

bool CondShipIDCloseToShipID::test(const Mission& mission, const MissionsContext& game) const {
    const auto a = mission.ships(game, shipIdA_);
    const auto b = mission.ships(game, shipIdB_);
    // The s != t check stops a ship matching itself when both ids are the same.
    return std::any_of(a.begin(), a.end(), [&](const Ship* s) {
        return std::any_of(b.begin(), b.end(),
                           [&](const Ship* t) { return s != t && distance(*s, *t) < distance_; });
    });
}

bool CondCloseToPlanet::test(const Mission&, const MissionsContext& game) const {
    const Ship* player = game.space->playerShip();
    if (!player || !game.galaxy) return false;
    const auto& planets = game.galaxy->current().planets;
    // An index outside the current system's planet list gives false instead of indexing the list.
    if (planet_ < 0 || static_cast<size_t>(planet_) >= planets.size()) return false;
    const Planet& p = *planets[static_cast<size_t>(planet_)];
    return distance(player->x, player->y, p.x, p.y) < distance_;
}

bool CondShipIDBelowHealth::test(const Mission& mission, const MissionsContext& game) const {
    const auto ships = mission.ships(game, shipId_);
    return std::any_of(ships.begin(), ships.end(), [&](const Ship* s) { return s->integrity() <= health_; });
}

}  // namespace vantrell
