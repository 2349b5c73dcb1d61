/*
 * Collects what a mission places and places it: the add methods append to three lists and return
 * the group for chaining, and spawn walks the lists in a fixed order into the current system. New
 * ships go through place, which spawns from a pilot template and applies the settings with the
 * mission's shipOwner; adoptions go through adopt, which reapplies settings to ships already in
 * the scene.
 */
#include "missions/ShipGroup.h"

#include "flight/PilotRoster.h"
#include "flight/SpaceScene.h"
#include "flight/Traffic.h"
#include "missions/Mission.h"
#include "missions/MissionRecord.h"
#include "missions/MissionsContext.h"

namespace vantrell {

ShipGroup& ShipGroup::addFleetSpawn(const Fleet& fleet, const SpawnSettings& settings) {
    fleetSpawns.push_back({fleet, settings});
    return *this;
}

ShipGroup& ShipGroup::addShipSpawn(int namedPilot, const SpawnSettings& settings) {
    shipSpawns.push_back({namedPilot, settings});
    return *this;
}

ShipGroup& ShipGroup::addAdoption(int sourceMission, int sourceShipId, int newShipId,
                                  SpawnSettings settings) {
    // The new id and no arrival are forced, whatever the caller passed.
    settings.shipId = newShipId;
    settings.arrives = false;
    adoptions.push_back({sourceMission, sourceShipId, settings});
    return *this;
}

void ShipGroup::spawn(const Mission& mission, MissionsContext& game) const {
    const PilotRoster& roster = *game.roster;
    for (const ShipSpawn& entry : shipSpawns) {
        // Out-of-range named-pilot indices are skipped; a placed ship takes the named pilot's ship
        // name.
        if (entry.namedPilot < 0 || entry.namedPilot >= roster.namedPilotCount()) continue;
        const NamedPilot& named = roster.namedPilot(entry.namedPilot);
        if (Ship* ship = place(mission, game, named.pilotTemplate, entry.settings))
            ship->name = named.shipName;
    }
    for (const Adoption& entry : adoptions) adopt(mission, game, entry);
    for (const FleetSpawn& entry : fleetSpawns) {
        for (int member : entry.fleet.members) place(mission, game, member, entry.settings);
    }
}

Ship* ShipGroup::place(const Mission& mission, MissionsContext& game, int pilotTemplate,
                       const SpawnSettings& settings) const {
    // An invalid template spawns nothing and returns nullptr, which spawn checks before naming.
    if (!game.roster->validTemplate(pilotTemplate)) return nullptr;
    Ship& ship = traffic::spawnFromTemplate(game, pilotTemplate);
    settings.applyTo(ship, mission.shipOwner);
    // Positioning comes after the settings; ships without arrives stay where spawnFromTemplate put
    // them.
    if (settings.arrives) traffic::placeAsArrival(game, ship, settings.angleFrom, settings.angleTo);
    return &ship;
}

// Plot missions mark their ships with their own id, so the source's ships carry it as owner.
void ShipGroup::adopt(const Mission& mission, MissionsContext& game, const Adoption& adoption) const {
    // Skipped when the record has no such plot mission; otherwise every ship in the scene is
    // checked, and each match is given this mission's owner, so a later adoption must name this
    // mission.
    if (!game.missionRecord->hasPlotMission(adoption.sourceMission)) return;
    for (const auto& ship : game.space->ships()) {
        const MissionShipSettings& m = ship->mission;
        if (m.owner == adoption.sourceMission && m.shipId == adoption.sourceShipId)
            adoption.settings.applyTo(*ship, mission.shipOwner);
    }
}

}  // namespace vantrell
