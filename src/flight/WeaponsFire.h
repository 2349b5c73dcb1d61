#pragma once

namespace vantrell {

struct FlightContext;
class Ship;

// Firing, striking and expiring: how a ship's weapons turn into shots and how shots
// turn into damage, standings and kills.
namespace weapons_fire {

// Every installed gun type that is ready; the player's cannons may aim up to 15 degrees
// off the nose.
void fireGuns(FlightContext& game, Ship& ship, double aim);
// Turret types only, always straight at the aim.
void fireTurrets(FlightContext& game, Ship& ship, double aim);
// One unit of the selected missile type.
// Whether the selected missile's reload time has passed, so the next press launches it.
bool missileReloaded(const FlightContext& game, const Ship& ship);
void fireMissile(FlightContext& game, Ship& ship);
// The player's shots strike the first ship they touch; other shots only their target.
void resolveHits(FlightContext& game);
// Shots past their lifetime end in their blast.
void expireShots(FlightContext& game);

}  // namespace weapons_fire

}  // namespace vantrell
