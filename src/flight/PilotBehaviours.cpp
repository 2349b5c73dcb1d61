/*
 * Runs one frame of a computer ship's current behaviour, chosen in run from
 * computerPilot.behaviour. Most behaviours steer through the steering helpers and hand the ship
 * back to kBehaviourChoose through computer_pilots::setBehaviour once their goal is lost or met;
 * attack also fires through weapons_fire. Anything that lasts beyond a frame lives in the ship's
 * ComputerPilotState: phase (a stage marker for leaving and arriving, a millisecond counter for
 * wandering), the waypoint, msBesidePlanet and the exit velocity. Pushes and timers are scaled by
 * gameFrameSeconds, so they follow game time rather than frame rate.
 */
#include "flight/PilotBehaviours.h"

#include <cmath>

#include "catalog/WeaponCatalog.h"
#include "flight/ComputerPilots.h"
#include "flight/CurrentSystem.h"
#include "flight/FlightContext.h"
#include "flight/PilotDice.h"
#include "flight/SpaceScene.h"
#include "flight/Steering.h"
#include "flight/WeaponsFire.h"
#include "galaxy/StarSystem.h"
#include "media/Angles.h"

namespace vantrell::pilot_behaviours {

namespace {

// Times are milliseconds of game time; kExitRunThrust and kArrivalBraking are per-second amounts
// that get multiplied by the frame time.
constexpr double kAttackerPatienceMs = 4000.0;
constexpr double kGunRange = 400.0;
constexpr double kFiringCone = 20.0;
constexpr double kCloseIn = 70.0;
constexpr double kStandOff = 250.0;
constexpr double kRelativeRest = 5.0;
constexpr double kBrakingShipsUpTo = 350.0;
constexpr int kMsBesidePlanet = 6000;
constexpr double kExitRunFrom = 2000.0;
constexpr double kExitRunThrust = 2000.0;
constexpr double kLeftSystemAt = 25000.0;
constexpr int kWaypointRange = 1500;
constexpr double kWaypointReached = 50.0;
constexpr int kWanderMs = 35000;
constexpr double kArrivalBraking = 4500.0;
constexpr double kArrivalSettledSpeed = 100.0;
constexpr double kFollowDistance = 50.0;

// Pushes the velocity along the heading without the ship's own acceleration, so exit runs
// and arrival braking are the same for every class.
void push(Ship& ship, double amount) {
    // The y term is subtracted, so heading 90 lowers y; leave builds its away heading with the
    // same flipped y.
    const double h = ship.heading * kPilotRadiansPerDegree;
    ship.vx += amount * std::cos(h);
    ship.vy -= amount * std::sin(h);
}

// A ship busy with another target turns on a new attacker, unless it has itself struck
// a ship that was after it within the patience window.
void answerAttacker(FlightContext& game, Ship& ship) {
    const ComputerPilotState& p = ship.computerPilot;
    const double now = game.timing.gameClock;
    const Ship* attacker = game.space->resolve(p.attacker);
    // The window is divided by gameSpeed, so at speed 2 the ship switches only after 2000 ms of
    // gameClock since its last exchange, and only if it was hit after that exchange.
    if (attacker && now - kAttackerPatienceMs / game.timing.gameSpeed > p.lastExchangeTime &&
        p.lastExchangeTime < p.lastHitTime && computer_pilots::canTarget(game, ship, *attacker)) {
        ship.setTarget(attacker);
    }
}

// Turrets fire whenever the target is inside gun range, pointed or not. Guns also need the aim
// within 20 degrees. A missile needs a selected missile, its own weapon range and the same cone,
// so it can launch beyond 400.
void fireAt(FlightContext& game, Ship& ship, double distance, double aim, double off) {
    const bool pointed = std::fabs(off) < kFiringCone;
    if (distance < kGunRange) {
        weapons_fire::fireTurrets(game, ship, aim);
        if (pointed) weapons_fire::fireGuns(game, ship, aim);
    }
    if (ship.selectedMissile != -1 && distance < game.weapons->weapon(ship.selectedMissile).range &&
        pointed) {
        weapons_fire::fireMissile(game, ship);
    }
}

// Thrusts when nearer than 70 or farther than 250 with the aim within 90 degrees. Otherwise,
// inside 250, ships with maxSpeed up to 350 brake while the relative speed is above 5. At 300 with
// off 120 neither branch runs and the ship only turns.
void closeIn(Ship& ship, const Ship& target, double distance, double off) {
    if (distance < kCloseIn || (distance > kStandOff && std::fabs(off) <= 90.0)) {
        ship.thrust(1.0);
        return;
    }
    const double rel = std::hypot(ship.vx - target.vx, ship.vy - target.vy);
    if (distance <= kStandOff && rel > kRelativeRest && ship.stats.maxSpeed <= kBrakingShipsUpTo)
        ship.brake();
}

void attack(FlightContext& game, Ship& ship) {
    if (!game.space->resolve(ship.target)) {
        computer_pilots::setBehaviour(game, ship, kBehaviourChoose);
        return;
    }
    answerAttacker(game, ship);
    // Resolved again because answerAttacker may have switched the target.
    const Ship* target = game.space->resolve(ship.target);
    const double distance = std::hypot(target->x - ship.x, target->y - ship.y);
    const double aim = steering::leadAngle(ship, *target);
    const double off = steering::turnTowards(ship, aim);
    fireAt(game, ship, distance, aim, off);
    closeIn(ship, *target, distance, off);
}

// Compares squared distances, and the first planet wins a tie; null when there is no current
// system or it has no planets.
const Planet* nearestPlanet(const FlightContext& game, const Ship& ship) {
    const StarSystem* system = currentSystem(game);
    if (!system) return nullptr;
    const Planet* best = nullptr;
    double bestDistance = 0.0;
    for (const auto& planet : system->planets) {
        const double dx = planet->x - ship.x;
        const double dy = planet->y - ship.y;
        const double d = dx * dx + dy * dy;
        if (!best || d < bestDistance) {
            best = planet.get();
            bestDistance = d;
        }
    }
    return best;
}

// The ship stays beside the planet for a while and then chooses anew; it never vanishes.
void land(FlightContext& game, Ship& ship) {
    const Planet* planet = nearestPlanet(game, ship);
    if (!planet) {
        computer_pilots::setBehaviour(game, ship, kBehaviourChoose);
        return;
    }
    // The approach distance is the sum of the two half widths.
    steering::approach(ship, planet->x, planet->y, planet->width / 2 + ship.width / 2.0);
    // Time counts only within 1.5 planet widths of the centre.
    if (std::hypot(planet->x - ship.x, planet->y - ship.y) >= 1.5 * planet->width) return;
    ComputerPilotState& p = ship.computerPilot;
    if (p.msBesidePlanet <= kMsBesidePlanet) {
        // Kept in whole milliseconds. At 60 fps each frame adds 16, so the count passes 6000 after
        // 376 frames, and the frame after that chooses anew.
        p.msBesidePlanet = static_cast<int>(p.msBesidePlanet + game.timing.gameFrameSeconds * 1000.0);
    } else {
        computer_pilots::setBehaviour(game, ship, kBehaviourChoose);
    }
}

void leave(FlightContext& game, Ship& ship) {
    ComputerPilotState& p = ship.computerPilot;
    // In the unlimited stage the ship gets no steering, only the class-independent push, and it is
    // removed once it is more than 25000 from the centre.
    if (p.phase == kPhaseUnlimited) {
        push(ship, kExitRunThrust * game.timing.gameFrameSeconds);
        if (steering::distanceFromCentre(ship) > kLeftSystemAt) game.space->destroyShip(ship);
        return;
    }
    // Points straight away from the centre, in [0, 360): a ship at (0, 100) gets atan2(-100, 0) =
    // -90 degrees, so 270.
    double away = std::atan2(-ship.y, ship.x) * kFlightDegreesPerRadian;
    if (away < 0.0) away += 360.0;
    // No thrust until the heading is within 5 degrees, so the ship turns first.
    if (std::fabs(steering::turnTowards(ship, away)) >= 5.0) return;
    ship.thrust(1.0);
    // Beyond 2000 the run starts, and the velocity at that moment is kept, truncated, in exitVx
    // and exitVy.
    if (steering::distanceFromCentre(ship) > kExitRunFrom) {
        p.phase = kPhaseUnlimited;
        p.exitVx = static_cast<int>(ship.vx);
        p.exitVy = static_cast<int>(ship.vy);
    }
}

void wander(FlightContext& game, Ship& ship) {
    ComputerPilotState& p = ship.computerPilot;
    // An X of 0 means no waypoint, so if X comes out 0 both coordinates are drawn again next
    // frame. Each lies strictly between -1500 and 1500.
    if (p.waypointX == 0) {
        p.waypointX = pilot_dice::coinSigned(game.random, kWaypointRange);
        p.waypointY = pilot_dice::coinSigned(game.random, kWaypointRange);
    }
    if (std::fabs(steering::turnTowardsPoint(ship, p.waypointX, p.waypointY)) < steering::kPointedWithin)
        ship.thrust(1.0);
    // Reached means within 50 on both axes, a square rather than a circle; clearing the waypoint
    // makes the next frame draw a new one.
    if (std::fabs(ship.x - p.waypointX) < kWaypointReached &&
        std::fabs(ship.y - p.waypointY) < kWaypointReached) {
        p.waypointX = 0;
        p.waypointY = 0;
    }
    // Here phase counts milliseconds of wandering; after 35000 the ship chooses anew.
    p.phase += static_cast<int>(game.timing.gameFrameSeconds * 1000.0);
    if (p.phase > kWanderMs) computer_pilots::setBehaviour(game, ship, kBehaviourChoose);
}

void arrive(FlightContext& game, Ship& ship) {
    ship.computerPilot.phase = kPhaseUnlimited;
    // Brakes against the heading: at 60 fps each frame takes 75 off the velocity along the
    // heading.
    push(ship, -kArrivalBraking * game.timing.gameFrameSeconds);
    // Braking ends at the first of these: the ship moves backwards, its speed is under 100, or it
    // is within 2000 of the centre.
    if (ship.isMovingBackwards() || ship.speed() < kArrivalSettledSpeed ||
        steering::distanceFromCentre(ship) < kExitRunFrom) {
        computer_pilots::setBehaviour(game, ship, kBehaviourChoose);
    }
}

void followPlayer(FlightContext& game, Ship& ship) {
    const Ship& player = *game.space->playerShip();
    // No following while the player's ship is still braking from its own arrival.
    if (player.computerPilot.behaviour == kBehaviourArrive) return;
    steering::approach(ship, player.x, player.y, kFollowDistance);
}

const Ship* leaderOf(const FlightContext& game, const Ship& ship) {
    const int id = ship.mission.leaderId();
    if (id == -1) return nullptr;
    const auto& ships = game.space->ships();
    // The loop starts at index 1, so the first entry of ships() is never a leader. The first ship
    // with the same owning mission and the wanted shipId wins.
    for (size_t i = 1; i < ships.size(); ++i) {
        const Ship& other = *ships[i];
        if (other.mission.sameOwner(ship.mission) && other.mission.shipId == id) return &other;
    }
    return nullptr;
}

void followLeader(FlightContext& game, Ship& ship) {
    // Without a leader the ship does nothing this frame and keeps the behaviour.
    if (const Ship* leader = leaderOf(game, ship))
        steering::approach(ship, leader->x, leader->y, kFollowDistance);
}

}  // namespace

void run(FlightContext& game, Ship& ship) {
    switch (ship.computerPilot.behaviour) {
        case kBehaviourChoose:
            computer_pilots::chooseBehaviour(game, ship);
            break;
        case kBehaviourAttack:
            attack(game, ship);
            break;
        case kBehaviourLand:
            land(game, ship);
            break;
        case kBehaviourFlee:
        // Flee and leave share one routine.
        case kBehaviourLeave:
            leave(game, ship);
            break;
        case kBehaviourWander:
            wander(game, ship);
            break;
        case kBehaviourArrive:
            arrive(game, ship);
            break;
        case kBehaviourFollowPlayer:
            followPlayer(game, ship);
            break;
        case kBehaviourFollowLeader:
            followLeader(game, ship);
            break;
        // Any other behaviour leaves the ship untouched.
        default:
            break;
    }
}

}  // namespace vantrell::pilot_behaviours
