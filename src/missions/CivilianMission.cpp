/*
 * Builds a Mission from a civilian record: start planet, a destination that is a planet with cargo
 * when the job ends at a port or else just a system, arrival as a success condition, and for hunts
 * a hostile group plus a no-ship-left condition. It also adds a one-button completion dialogue and
 * a credit payment.
 */
#include "missions/CivilianMission.h"

#include "flight/PilotRoster.h"
#include "missions/Mission.h"
#include "missions/MissionsContext.h"

namespace vantrell {

namespace {

// The hunted ships fight everyone and are marked for the player from the moment he arrives.
SpawnSettings huntedShip() {
    // Ship id 0 is what CondNoShipIDExist(0) in toMission looks for, so destroying every ship
    // spawned here meets that condition.
    return SpawnSettings{.shipId = 0,
                         .attacksOthers = true,
                         .attacksTeam = true,
                         .marked = true,
                         .destructible = true,
                         .repairsWhenDisabled = true,
                         .damageable = true,
                         .hostile = 1};
}

std::shared_ptr<ShipGroup> huntedGroup(const CivilianMission& record, const PilotRoster& roster) {
    auto group = std::make_shared<ShipGroup>();
    group->hostilesMayAttack = true;
    if (record.kind == CivilianMission::kPirateGroup) {
        // An index outside the roster's pirate fleets leaves the group with no spawns.
        if (record.groupIndex >= 0 && record.groupIndex < roster.pirateFleetCount())
            group->addFleetSpawn(roster.pirateFleet(record.groupIndex), huntedShip());
    } else {
        group->addShipSpawn(record.huntedPilot(), huntedShip());
    }
    return group;
}

std::unique_ptr<DialogueGroup> completionDialogue(const CivilianMission& record,
                                                  const MissionsContext& game) {
    // Bounties and creatures show the large station; every other kind shows the generic ship
    // picture.
    const bool stationPicture =
        record.kind == CivilianMission::kBounty || record.kind == CivilianMission::kCreature;
    const std::string picture =
        stationPicture ? game.paths.art("largespacestation.bmp") : game.paths.genericShipPicture;
    auto group = std::make_unique<DialogueGroup>();
    group->add(0, "None", record.completionText, picture).addButton("OK");
    return group;
}

}  // namespace

int CivilianMission::huntedPilot() const {
    // Creatures are numbered after kFirstCreaturePilot, so target 2 gives kFirstCreaturePilot + 2;
    // other kinds give -1.
    if (kind == kBounty) return targetIndex;
    if (kind == kCreature) return kFirstCreaturePilot + targetIndex;
    return -1;
}

std::unique_ptr<Mission> toMission(const CivilianMission& record, MissionsContext& game) {
    auto mission = std::make_unique<Mission>(Mission::kCivilianId, game.random);
    mission->title = record.title;
    mission->description = record.briefing;
    mission->jumps = record.jumps;
    mission->payment = record.payment;
    mission->startLocation =
        std::make_unique<Location>(Location::atPlanet(record.fromSystem, record.fromPlanet));
    if (record.endsAtPort()) {
        mission->destination =
            std::make_unique<Location>(Location::atPlanet(record.toSystem, record.toPlanet));
        // Passengers always count as one ton, whatever cargoTons holds.
        const int tons = record.kind == CivilianMission::kPassengers ? 1 : record.cargoTons;
        mission->cargo = std::make_unique<MissionCargo>(MissionCargo{record.cargoText, tons});
    } else {
        mission->destination = std::make_unique<Location>(Location::inSystem(record.toSystem));
    }
    // Reaching the destination is always required, hunt or not.
    mission->addSuccessCondition(std::make_unique<CondAtDestination>());
    if (record.isHunt()) {
        mission->shipsAtDestination = huntedGroup(record, *game.roster);
        mission->addSuccessCondition(std::make_unique<CondNoShipIDExist>(0));
    }
    mission->completionDialogues = completionDialogue(record, game);
    // Only an unpaid delivery goes without a credit result; a bounty paying 0 still gets
    // ResultGiveCredits(0).
    if (record.kind != CivilianMission::kDelivery || record.payment != 0)
        mission->addSuccessResult(std::make_unique<ResultGiveCredits>(record.payment));
    return mission;
}

}  // namespace vantrell
