/*
 * Builds and runs a fleet battle on a BenchGame. clear re-enters the start system, placePair
 * spawns a pirate fleet and an opposed fixed fleet on rings round a centre, and warmUp runs frames
 * before anything is measured. simulate then makes the player turn and fire itself, while
 * playFrame relies on the keys the constructor holds.
 */
#include "FleetBattle.h"

#include <cmath>

#include "flight/ComputerPilots.h"
#include "flight/Fleet.h"
#include "flight/PilotRoster.h"
#include "flight/SpaceScene.h"
#include "flight/Traffic.h"
#include "flight/WeaponsFire.h"
#include "galaxy/Galaxy.h"
#include "media/Bindings.h"
#include "shell/Game.h"

namespace vantrell::bench {

namespace {

constexpr int kStartSystem = 23;
constexpr int kPirateFleet = 10;
constexpr int kFixedFleet = 19;
constexpr int kWarmUpFrames = 120;
// Roughly π radians, so the fixed fleet starts on the far side of the centre from the pirates.
constexpr double kFacing = 3.14;

}  // namespace

FleetBattle::FleetBattle(uint32_t seed, FleetRing ring) : bench_(seed), ring_(ring) {
    bench_.holdControl(Bindings::TurnLeft);
    bench_.holdControl(Bindings::FirePrimary);
}

void FleetBattle::clear() {
    Game& g = game();
    g.moves.enterSystem(kStartSystem);
    g.space->playerShip()->vulnerable = false;
}

void FleetBattle::placePair(double cx, double cy, double angle, size_t limit) {
    placeFleet(game().roster->pirateFleet(kPirateFleet), cx, cy, angle, limit);
    placeFleet(game().roster->fleet(kFixedFleet), cx, cy, angle + kFacing, limit);
}

void FleetBattle::placeFleet(const Fleet& fleet, double cx, double cy, double angle, size_t limit) {
    // Stops at the fleet's last member, or once the whole scene, the player included, holds limit
    // ships.
    for (size_t i = 0; i < fleet.members.size() && ships() < limit; ++i) {
        Ship& ship = traffic::spawnFromTemplate(game(), fleet.members[i]);
        // With the ring {300, 40, 0.3}, member 2 sits 380 px out at angle + 0.6 rad.
        const double a = angle + static_cast<double>(i) * ring_.turn;
        const double r = ring_.radius + ring_.spacing * static_cast<double>(i);
        ship.x = cx + std::cos(a) * r;
        ship.y = cy + std::sin(a) * r;
    }
}

void FleetBattle::warmUp() {
    // At 1000/60 ms a tick, 120 frames are two seconds of game clock.
    for (int i = 0; i < kWarmUpFrames; ++i) simulate();
}

void FleetBattle::playerFights() {
    Ship& player = *game().space->playerShip();
    player.turn(360);
    weapons_fire::fireTurrets(game(), player, player.heading);
    weapons_fire::fireGuns(game(), player, player.heading);
}

void FleetBattle::simulate() {
    Game& g = game();
    playerFights();
    computer_pilots::driveAll(g);
    weapons_fire::resolveHits(g);
    weapons_fire::expireShots(g);
    // Events from hits and expiry are delivered before the step, and those from arrivals after it,
    // all within the same frame.
    g.deliverEvents();
    g.space->stepAndDraw(false);
    traffic::arrivalsStep(g);
    g.deliverEvents();
    bench_.tick();
}

size_t FleetBattle::ships() {
    return game().space->ships().size();
}

Census FleetBattle::census() {
    const SpaceScene& scene = *game().space;
    return Census{static_cast<double>(scene.ships().size()), static_cast<double>(scene.shotCount()),
                  static_cast<double>(scene.explosions().list().size())};
}

}  // namespace vantrell::bench
