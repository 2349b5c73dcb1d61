/*
 * Copies a SpawnSettings onto a ship's mission fields and flags, making the given owner the ship's
 * mission owner.
 */
#include "missions/SpawnSettings.h"

#include "flight/Ship.h"

namespace vantrell {

void SpawnSettings::applyTo(Ship& ship, int owner) const {
    MissionShipSettings& m = ship.mission;
    m.owner = owner;
    m.shipId = shipId;
    m.mayFlee = mayFlee;
    m.attackableByOthers = attackableByOthers;
    m.attackableByTeam = attackableByTeam;
    m.attacksOthers = attacksOthers;
    m.attacksTeam = attacksTeam;
    m.followsPlayer = followsPlayer;
    m.followId = followId;
    m.attackId = attackId;
    // Any nonzero hostile counts as hostile.
    m.hostile = hostile != 0;
    ship.missionMarker = marked;
    ship.destructible = destructible;
    ship.repairsWhileDisabled = repairsWhenDisabled;
    ship.vulnerable = damageable;
    // The default health of 0 leaves the ship's integrity as it was spawned.
    if (health > 0.0) ship.setIntegrity(health);
}

}  // namespace vantrell
