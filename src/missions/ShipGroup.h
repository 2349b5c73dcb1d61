#pragma once

#include <vector>

#include "flight/Fleet.h"
#include "missions/SpawnSettings.h"

namespace vantrell {

struct MissionsContext;
class Mission;
class Ship;

// The ships a mission places when it starts in a system: named pilots, fleets, and ships
// another plot mission placed that this one takes over; with what the group asks of the
// system's ordinary traffic while it is there.
class ShipGroup {
public:
    struct FleetSpawn {
        Fleet fleet;
        SpawnSettings settings;
    };
    struct ShipSpawn {
        int namedPilot = 0;
        SpawnSettings settings;
    };
    // The ships of sourceMission with sourceShipId take settings.shipId and the settings.
    struct Adoption {
        int sourceMission = -1;
        int sourceShipId = 0;
        SpawnSettings settings;
    };

    ShipGroup& addFleetSpawn(const Fleet& fleet, const SpawnSettings& settings);
    ShipGroup& addShipSpawn(int namedPilot, const SpawnSettings& settings);
    // The arrival fields of the settings do not apply: adopted ships are already here.
    ShipGroup& addAdoption(int sourceMission, int sourceShipId, int newShipId, SpawnSettings settings);

    // Ship spawns, then adoptions, then fleet spawns, into the current system.
    void spawn(const Mission& mission, MissionsContext& game) const;

    std::vector<FleetSpawn> fleetSpawns;
    std::vector<ShipSpawn> shipSpawns;
    std::vector<Adoption> adoptions;
    bool suppressNormalTraffic = false;
    bool suppressArrivals = false;
    bool hostilesMayAttack = false;

private:
    // A ship of the template, owned by the mission; nullptr for a template that does not exist.
    Ship* place(const Mission& mission, MissionsContext& game, int pilotTemplate,
                const SpawnSettings& settings) const;
    void adopt(const Mission& mission, MissionsContext& game, const Adoption& adoption) const;
};

}  // namespace vantrell
