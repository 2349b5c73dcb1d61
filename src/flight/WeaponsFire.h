#pragma once

namespace vantrell {

class Game;
class Ship;

// Firing, striking and expiring: how a ship's weapons turn into shots and how shots
// turn into damage, standings and kills.
namespace weapons_fire {

// Every installed gun type that is ready; the player's cannons may aim up to 15 degrees
// off the nose.
void fireGuns(Game& game, Ship& ship, double aim);
// Turret types only, always straight at the aim.
void fireTurrets(Game& game, Ship& ship, double aim);
// One unit of the selected missile type.
// Whether the selected missile's reload time has passed, so the next press launches it.
bool missileReloaded(const Game& game, const Ship& ship);
void fireMissile(Game& game, Ship& ship);
// The player's shots strike the first ship they touch; other shots only their target.
void resolveHits(Game& game);
// Shots past their lifetime end in their blast.
void expireShots(Game& game);

}  // namespace weapons_fire

}  // namespace vantrell
