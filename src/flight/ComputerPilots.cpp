/*
 * Decides what each computer ship does and whom it fights. driveAll walks the ships from the
 * second one on and skips destroyed or disabled ships; reconsider picks a target, a missile and
 * whether to flee, and then pilot_behaviours runs the behaviour. chooseBehaviour picks a fresh
 * behaviour from mission ties and the system's government, and setBehaviour zeroes that
 * behaviour's counters. A target is the attacker first, else the nearest qualifying ship in a
 * ShipGrid shared by the whole pass. A pirate decides once, in computerPilot.attitude, whether to
 * attack the player.
 */
#include "flight/ComputerPilots.h"

#include <algorithm>
#include <array>
#include <limits>
#include <optional>

#include "economy/CommodityTable.h"
#include "flight/CurrentSystem.h"
#include "flight/FlightContext.h"
#include "flight/PilotBehaviours.h"
#include "flight/PilotDice.h"
#include "flight/PilotRoster.h"
#include "flight/ShipGrid.h"
#include "flight/SpaceScene.h"
#include "galaxy/Governments.h"
#include "galaxy/Relations.h"
#include "galaxy/StarSystem.h"
#include "missions/MissionRules.h"
#include "pilot/Pilot.h"

namespace vantrell::computer_pilots {

namespace {

// The player's wealth (hold at base prices plus credits) that on its own adds 1 to a pirate's
// attack chance; for example, 250000 adds 0.5.
constexpr double kWealthForCertainty = 500000.0;
constexpr double kPirateBaseChance = 0.4;
// Deadliness is divided by this before it is added to the chance, so 1000 adds 0.1.
constexpr double kDeadlinessScale = 10000.0;

// Null when the ship's template index is not valid; callers then see no flee threshold and no
// passive role.
const PilotTemplate* templateOf(const FlightContext& game, const Ship& ship) {
    return game.roster->validTemplate(ship.pilotTemplate) ? &game.roster->pilotTemplate(ship.pilotTemplate)
                                                          : nullptr;
}

// Flee, arrive and both follow behaviours, and a leave in its unlimited phase, run on untouched.
// Every other behaviour may be turned into attack or flee on each pass.
bool overridable(const ComputerPilotState& p) {
    switch (p.behaviour) {
        case kBehaviourFlee:
        case kBehaviourArrive:
        case kBehaviourFollowPlayer:
        case kBehaviourFollowLeader:
            return false;
        case kBehaviourLeave:
            return p.phase != kPhaseUnlimited;
        default:
            return true;
    }
}

bool belowFleeThreshold(const FlightContext& game, const Ship& ship) {
    const PilotTemplate* recipe = templateOf(game, ship);
    if (!recipe) return false;
    // Percent of combined shields and hull left: shields 20 and hull 30 out of 100 and 100 gives
    // 50 / 200 * 100 = 25, so a threshold of 30 flees.
    const double integrity =
        (ship.shields + ship.hull) / (ship.stats.maxShields + ship.stats.maxHull) * 100.0;
    return recipe->fleeThreshold > integrity;
}

// Targets first, then missiles, then nerve: a ship that runs stays running. The first ship
// of the pass that looks for a target builds the grid the others share.
void reconsider(FlightContext& game, Ship& ship, std::optional<ShipGrid>& grid) {
    bool targeted = game.space->resolve(ship.target) != nullptr;
    if (!targeted) {
        if (!grid) grid.emplace(game.space->ships());
        acquireTarget(game, ship, *grid);
        targeted = game.space->resolve(ship.target) != nullptr;
    }
    if (targeted) ship.computerPilot.behaviour = kBehaviourAttack;
    // A ship with no missile selected (-1) picks the next one on every pass.
    if (ship.selectedMissile == -1) ship.selectNextMissile();
    // Checked last, so fleeing overrides the attack set just above.
    if (belowFleeThreshold(game, ship) && ship.mission.canFlee())
        ship.computerPilot.behaviour = kBehaviourFlee;
}

// Land or leave on a coin: 1 lands.
int landOr(FlightContext& game, int otherwise) {
    return pilot_dice::coin(game.random) == 1 ? kBehaviourLand : otherwise;
}

int ordinaryChoice(FlightContext& game, const Ship& ship) {
    const int system = currentGovernment(game);
    const int own = ship.government;
    const Relations& relations = *game.relations;
    // At home the ship leaves, lands or wanders with equal odds from draw() % 3. Allied and
    // neutral ships land or leave on a coin; enemies always leave.
    if (own == system) {
        constexpr std::array<int, 3> kAtHome{kBehaviourLeave, kBehaviourLand, kBehaviourWander};
        return kAtHome[static_cast<size_t>(game.random.draw() % 3)];
    }
    if (relations.isAlly(system, own)) return landOr(game, kBehaviourLeave);
    if (relations.isEnemy(system, own)) return kBehaviourLeave;
    return landOr(game, kBehaviourLeave);
}

double squaredDistance(const Ship& a, const Ship& b) {
    const double dx = a.x - b.x;
    const double dy = a.y - b.y;
    return dx * dx + dy * dy;
}

bool qualifiesAsTarget(const FlightContext& game, const Ship& ship, const Ship& other) {
    // A mission team target (-1 for none) limits the choice to that ship of the same owner.
    // Without one, any ship of an enemy government qualifies.
    const int wanted = ship.mission.teamTargetId();
    if (wanted == -1 && game.relations->isEnemy(ship.government, other.government)) return true;
    return ship.mission.sameOwner(other.mission) && other.mission.shipId == wanted;
}

// Valued at base prices, not at the local market.
double holdValue(const FlightContext& game) {
    double value = 0.0;
    for (int k = 0; k < kCommodityCount; ++k) {
        value += game.pilot->cargo[static_cast<size_t>(k)] * game.commodities->basePrice(k);
    }
    return value;
}

bool pirateDecides(FlightContext& game, Ship& ship) {
    const Pilot& pilot = *game.pilot;
    // Pirates weigh the player only when the pilot's pirate standing is negative or they were
    // recently offended; otherwise they are never hostile.
    if (pilot.standing[kGovernmentPirate] >= 0.0 && !pilot.isRecentlyOffended(kGovernmentPirate))
        return false;
    int& attitude = ship.computerPilot.attitude;
    // -1 is undecided. Once the value is 0 or 1 it stays for the ship's life, so the roll happens
    // once.
    if (attitude != -1) return attitude == 1;
    // For example, hold 50000 plus credits 50000 gives 0.2; with the 0.4 base and deadliness 1000
    // (0.1) the chance is 0.7. The sum is clamped to 0..1.
    const double p = std::clamp((holdValue(game) + pilot.credits) / kWealthForCertainty + kPirateBaseChance +
                                    pilot.deadliness / kDeadlinessScale,
                                0.0, 1.0);
    attitude = game.random.upTo(1.0) < p ? 1 : 0;
    return attitude == 1;
}

}  // namespace

// Nothing moves, joins or leaves the list while the pilots think, so one grid of where the
// ships are serves every search for a target in the pass.
void driveAll(FlightContext& game) {
    const auto& ships = game.space->ships();
    std::optional<ShipGrid> grid;
    // Starts at index 1, so the first ship in the list never runs here.
    for (size_t i = 1; i < ships.size(); ++i) {
        Ship& ship = *ships[i];
        if (ship.destroyed || ship.disabled) continue;
        if (overridable(ship.computerPilot)) reconsider(game, ship, grid);
        pilot_behaviours::run(game, ship);
    }
}

void chooseBehaviour(FlightContext& game, Ship& ship) {
    int behaviour;
    // Mission ties come first: follow the player, then follow a leader. Ships that may flee then
    // make the ordinary choice, and ships that may not flee land or wander on a coin.
    if (ship.mission.followingPlayer()) {
        behaviour = kBehaviourFollowPlayer;
    } else if (ship.mission.leaderId() != -1) {
        behaviour = kBehaviourFollowLeader;
    } else if (ship.mission.canFlee()) {
        behaviour = ordinaryChoice(game, ship);
    } else {
        behaviour = landOr(game, kBehaviourWander);
    }
    setBehaviour(game, ship, behaviour);
}

void setBehaviour(FlightContext&, Ship& ship, int behaviour) {
    ComputerPilotState& p = ship.computerPilot;
    p.behaviour = behaviour;
    // Waypoint, time beside the planet, exit velocity and phase all restart, so the new behaviour
    // keeps nothing from the old one.
    p.waypointX = 0;
    p.waypointY = 0;
    p.msBesidePlanet = 0;
    p.exitVx = 0;
    p.exitVy = 0;
    p.phase = 0;
}

void acquireTarget(FlightContext& game, Ship& ship, const ShipGrid& grid) {
    const SpaceScene& scene = *game.space;
    // A recorded attacker that still exists and may be targeted wins, even for a passive ship.
    if (const Ship* attacker = scene.resolve(ship.computerPilot.attacker);
        attacker && canTarget(game, ship, *attacker)) {
        ship.setTarget(attacker);
        return;
    }
    const PilotTemplate* recipe = templateOf(game, ship);
    // A passive ship with no usable attacker returns without changing its target.
    if (recipe && recipe->role == kRolePassive) return;
    const Ship* best = nullptr;
    // Without hostility to the player the bound is float's largest value, so the grid search
    // covers any distance.
    double bestDistance = std::numeric_limits<float>::max();
    if (hostileToPlayer(game, ship)) {
        best = scene.playerShip();
        // The player's squared distance becomes the bound handed to the grid search, so another
        // ship replaces the player only if the search returns one.
        bestDistance = squaredDistance(ship, *best);
    }
    if (const Ship* nearer = grid.nearest(ship, bestDistance, [&](const Ship& other) {
            return qualifiesAsTarget(game, ship, other) && !other.destroyed && canTarget(game, ship, other);
        })) {
        best = nearer;
    }
    // May set a null target when nothing qualified.
    ship.setTarget(best);
}

bool canTarget(const FlightContext& game, const Ship& ship, const Ship& other) {
    // The player can always be chosen, whatever the mission settings say.
    if (game.space->isPlayer(&other)) return true;
    const MissionShipSettings& mine = ship.mission;
    const MissionShipSettings& theirs = other.mission;
    // Neither ship owned: yes. Only this one owned: attacksOthers. Only the other owned:
    // attackableByOthers. Different owners: both flags. Same owner: attacksTeam and
    // attackableByTeam.
    if (!mine.owned() && !theirs.owned()) return true;
    if (!theirs.owned()) return mine.attacksOthers;
    if (!mine.owned()) return theirs.attackableByOthers;
    if (!mine.sameOwner(theirs)) return mine.attacksOthers && theirs.attackableByOthers;
    return mine.attacksTeam && theirs.attackableByTeam;
}

bool hostileToPlayer(FlightContext& game, Ship& ship) {
    // A mission ship's hostility comes from its mission flag alone, with no relations or pirate
    // roll.
    if (ship.mission.owned()) return ship.mission.hostile;
    if (!governmentHostileToPlayer(game, ship.government) || !game.missions->allowsHostileAttacks())
        return false;
    // Other hostile governments always attack; a pirate rolls its attitude.
    return ship.government != kGovernmentPirate || pirateDecides(game, ship);
}

bool governmentHostileToPlayer(const FlightContext& game, int government) {
    const Ship* player = game.space->playerShip();
    // With no player ship, relations are judged against the Independent government.
    return game.relations->hostileToPlayer(government, player ? player->government : kGovernmentIndependent);
}

bool attacksPlayer(const FlightContext& game, const Ship& ship) {
    return ship.computerPilot.behaviour == kBehaviourAttack && game.space->isPlayer(ship.target);
}

}  // namespace vantrell::computer_pilots
