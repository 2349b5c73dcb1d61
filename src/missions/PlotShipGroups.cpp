/*
 * Builds the ship groups the plot missions place, each returned as a new shared ShipGroup. Small
 * helpers fill SpawnSettings: raider and contactShip give fixed profiles, arrivingAt adds a
 * leap-in direction, and heldStill leaves every setting off. Ship ids set here are the ids the
 * plot missions' conditions and results name, and the adoption groups take a mission number so
 * ShipGroup::adopt can find the ships that mission owns.
 */
#include "missions/PlotShipGroups.h"

#include "missions/PlotCast.h"

namespace vantrell::plot_ship_groups {

namespace {

// Takes the settings by value and returns the changed copy; equal angles, as in pirateAmbush, fix
// a single arrival direction.
SpawnSettings arrivingAt(SpawnSettings settings, double angleFrom, double angleTo) {
    settings.arrives = true;
    settings.angleFrom = angleFrom;
    settings.angleTo = angleTo;
    return settings;
}

// A hostile ship that fights, repairs and may be destroyed.
SpawnSettings raider(int shipId) {
    SpawnSettings s;
    s.shipId = shipId;
    s.destructible = true;
    s.repairsWhenDisabled = true;
    s.damageable = true;
    // Set as 1; applyTo turns any nonzero value into true.
    s.hostile = 1;
    return s;
}

// The contact as he always flies: marked, never destroyed, repairing, friendly.
SpawnSettings contactShip() {
    SpawnSettings s;
    s.shipId = 1;
    s.marked = true;
    s.repairsWhenDisabled = true;
    s.damageable = true;
    return s;
}

// A ship taken over with every setting off: it can neither be hurt nor act for itself.
SpawnSettings heldStill() {
    return SpawnSettings{};
}

}  // namespace

std::shared_ptr<ShipGroup> strandedRobot() {
    SpawnSettings robot;
    robot.shipId = 1;
    robot.marked = true;
    robot.damageable = true;
    // Spawned at integrity 0.01; the rescue mission's success result raises it to 0.5.
    robot.health = 0.01;
    auto group = std::make_shared<ShipGroup>();
    group->addShipSpawn(PlotCast::kStrandedRobotPilot, robot);
    return group;
}

std::shared_ptr<ShipGroup> pirateAmbush() {
    auto group = std::make_shared<ShipGroup>();
    // Two ships with the same id 2, arriving at exactly 75 and exactly 200.
    for (double angle : {75.0, 200.0})
        group->addShipSpawn(PlotCast::kWeakPiratePilot, arrivingAt(raider(2), angle, angle));
    group->hostilesMayAttack = true;
    return group;
}

std::shared_ptr<ShipGroup> muterranPatrol() {
    auto group = std::make_shared<ShipGroup>();
    // Four identical raiders with id 1, each arriving from anywhere between 0 and 350.
    for (int ship = 0; ship < 4; ++ship)
        group->addShipSpawn(PlotCast::kPatrolPilot, arrivingAt(raider(1), 0, 350));
    group->hostilesMayAttack = true;
    return group;
}

std::shared_ptr<ShipGroup> contactAlongside() {
    SpawnSettings contact = contactShip();
    // followsPlayer is the only change from contactShip.
    contact.followsPlayer = true;
    auto group = std::make_shared<ShipGroup>();
    group->addShipSpawn(PlotCast::kContactPilot, contact);
    group->hostilesMayAttack = true;
    return group;
}

std::shared_ptr<ShipGroup> robotoCapture() {
    SpawnSettings roboto;
    roboto.shipId = 2;
    roboto.attackableByTeam = true;
    roboto.marked = true;
    roboto.damageable = true;
    roboto.hostile = 1;
    // attackId 2 equals the Roboto's shipId, with attacksTeam set beside it; the Roboto has
    // attackableByTeam on.
    SpawnSettings contact = arrivingAt(contactShip(), 0, 360);
    contact.attacksTeam = true;
    contact.attackId = 2;
    auto group = std::make_shared<ShipGroup>();
    group->addShipSpawn(PlotCast::kRobotoPilot, roboto);
    group->addShipSpawn(PlotCast::kContactPilot, contact);
    return group;
}

std::shared_ptr<ShipGroup> destroyableRoboto(int captureMission) {
    SpawnSettings roboto;
    roboto.attackableByOthers = true;
    roboto.attackableByTeam = true;
    roboto.destructible = true;
    roboto.damageable = true;
    auto group = std::make_shared<ShipGroup>();
    // Takes ship 2 of captureMission and renumbers it ship 1, now destructible and attackable by
    // both others and team.
    group->addAdoption(captureMission, 2, 1, roboto);
    group->hostilesMayAttack = true;
    return group;
}

std::shared_ptr<ShipGroup> rogueCaptain() {
    SpawnSettings captain;
    captain.shipId = 1;
    captain.marked = true;
    captain.damageable = true;
    auto group = std::make_shared<ShipGroup>();
    group->addShipSpawn(PlotCast::kRogueCaptainPilot, captain);
    return group;
}

std::shared_ptr<ShipGroup> escortsArrive(int captainMission) {
    SpawnSettings escort;
    escort.shipId = 2;
    escort.followId = 1;
    escort.repairsWhenDisabled = true;
    escort.damageable = true;
    auto group = std::make_shared<ShipGroup>();
    // Although added first, this adoption runs after the escort ship spawns in spawn; followId 1
    // names the adopted captain.
    group->addAdoption(captainMission, 1, 1, heldStill());
    for (double angle : {75.0, 15.0})
        group->addShipSpawn(PlotCast::kEscortPilot, arrivingAt(escort, angle, angle));
    return group;
}

std::shared_ptr<ShipGroup> escortsLeave(int rendezvousMission) {
    SpawnSettings escort;
    escort.followId = 1;
    escort.destructible = true;
    escort.repairsWhenDisabled = true;
    escort.damageable = true;
    auto group = std::make_shared<ShipGroup>();
    // Both adoptions draw on rendezvousMission; the escorts keep id 2, since addAdoption
    // overwrites escort's default shipId of 0.
    group->addAdoption(rendezvousMission, 1, 1, heldStill());
    // Twice, as the story was written: the first adoption takes both escorts, the second
    // finds nothing left.
    for (int pass = 0; pass < 2; ++pass) group->addAdoption(rendezvousMission, 2, 2, escort);
    return group;
}

}  // namespace vantrell::plot_ship_groups
