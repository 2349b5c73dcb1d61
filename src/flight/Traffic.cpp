/*
 * Creates computer ships for the current system from pilot templates. Each pass rolls every
 * template against its weight times its government's share of the system. A spawned ship drifts
 * near the centre with a random heading and speed and gets its behaviour and weapons. Arrivals are
 * then moved out to the leap arrival distance and sent inward. fillSystem runs one pass per unit
 * of the system's traffic figure. arrivalsStep, once per frame, may run an arriving pass, more
 * often the fewer ships are present.
 */
#include "flight/Traffic.h"

#include <cmath>

#include "catalog/ShipCatalog.h"
#include "flight/ComputerPilots.h"
#include "flight/CurrentSystem.h"
#include "flight/FlightContext.h"
#include "flight/Leap.h"
#include "flight/PilotDice.h"
#include "flight/PilotRoster.h"
#include "flight/SpaceScene.h"
#include "galaxy/StarSystem.h"
#include "media/Angles.h"
#include "missions/MissionRules.h"

namespace vantrell::traffic {

namespace {

constexpr int kSpawnRange = 2000;
constexpr double kArrivalSpeed = 5000.0;

void fitWeapons(Ship& ship, const PilotTemplate& recipe) {
    for (size_t i = 0; i < recipe.weapons.size(); ++i) {
        for (int n = 0; n < recipe.weapons[i]; ++n) {
            // A refusal ends this weapon type, but the next type is still tried.
            if (!ship.addWeapon(static_cast<int>(i), false)) break;
        }
    }
}

double governmentShare(const StarSystem& system, int government) {
    const auto& shares = system.governmentShares;
    // A government outside the share table gets a share of 0, so its templates get a chance of 0.
    return government >= 0 && static_cast<size_t>(government) < shares.size()
               ? shares[static_cast<size_t>(government)]
               : 0.0;
}

}  // namespace

Ship& spawnFromTemplate(FlightContext& game, int t) {
    const PilotTemplate& recipe = game.roster->pilotTemplate(t);
    const ShipClass& shipClass = game.shipClasses->shipClass(recipe.shipClass);
    // A template with an empty name takes its class's name.
    const std::string name = recipe.name.empty() ? shipClass.name : recipe.name;
    GameRandom& random = game.random;
    const double x = pilot_dice::coinSigned(random, kSpawnRange);
    const double y = pilot_dice::coinSigned(random, kSpawnRange);
    const double heading = random.upTo(359.0);
    const double speed = random.upTo(shipClass.maxSpeed);
    Ship& ship = game.space->addShip(std::make_unique<Ship>(game, recipe.shipClass, -1, name, x, y));
    ship.setHeading(heading);
    // Velocities are truncated to whole units and use screen y: a heading of 90 gives vx 0 and vy
    // equal to minus the speed.
    ship.vx = static_cast<int>(speed * std::cos(heading * kTrafficRadiansPerDegree));
    ship.vy = static_cast<int>(-speed * std::sin(heading * kTrafficRadiansPerDegree));
    ship.government = recipe.government;
    ship.pilotTemplate = t;
    computer_pilots::chooseBehaviour(game, ship);
    fitWeapons(ship, recipe);
    return ship;
}

void placeAsArrival(FlightContext& game, Ship& ship, double a1, double a2) {
    computer_pilots::setBehaviour(game, ship, kBehaviourArrive);
    double a = a1;
    // Equal bounds give exactly that angle; otherwise a random offset up to their difference is
    // added.
    if (a2 != a1) a += game.random.upTo(a2 - a1);
    // The ship sits at bearing a from the centre and heads the opposite way, e, straight at it.
    // With a = 30, e = 210, and the start is about (0.87, -0.5) times the arrival distance.
    double e = a + 180.0;
    if (e > 360.0) {
        e -= 360.0;
    } else if (e < 0.0) {
        e += 360.0;
    }
    const double c = std::cos(e * kTrafficRadiansPerDegree);
    const double s = std::sin(e * kTrafficRadiansPerDegree);
    ship.x = -leap::kArrivalDistance * c;
    ship.y = leap::kArrivalDistance * s;
    ship.vx = kArrivalSpeed * c;
    ship.vy = -kArrivalSpeed * s;
    ship.setHeading(e);
}

void trafficPass(FlightContext& game, bool arriving) {
    const StarSystem* system = currentSystem(game);
    if (!system) return;
    const PilotRoster& roster = *game.roster;
    for (int t = 0; t < roster.templateCount(); ++t) {
        const PilotTemplate& recipe = roster.pilotTemplate(t);
        const double chance = recipe.weight * governmentShare(*system, recipe.government);
        // A template spawns when its chance beats a roll up to 1: weight 0.5 with share 0.4 gives
        // 0.2, about one pass in five.
        if (chance <= game.random.upTo(1.0)) continue;
        Ship& ship = spawnFromTemplate(game, t);
        if (arriving) {
            const double a = game.random.upTo(359.0);
            placeAsArrival(game, ship, a, a);
        }
    }
}

void fillSystem(FlightContext& game) {
    const StarSystem* system = currentSystem(game);
    if (!system || !game.missions->allowsNormalTraffic()) return;
    // Each pass can add at most one ship per template.
    for (int i = 0; i < system->traffic; ++i) trafficPass(game, false);
}

// A system without traffic gets no arrivals at all, so its figure never divides.
void arrivalsStep(FlightContext& game) {
    const StarSystem* system = currentSystem(game);
    if (!system || system->traffic <= 0) return;
    // The first roll passes with a chance of about the frame's length in seconds, so attempts come
    // roughly once per second of game time.
    if (game.random.upTo(1.0) >= game.timing.gameFrameSeconds || !game.missions->allowsArrivals()) return;
    const int traffic = system->traffic;
    const int ships = static_cast<int>(game.space->ships().size());
    // draw() % traffic lies in 0 to traffic-1. With traffic 10 and 4 ships, including the player,
    // the pass runs 6 times in 10; at traffic or more ships it never runs.
    if (game.random.draw() % traffic < traffic - ships) trafficPass(game, true);
}

}  // namespace vantrell::traffic
