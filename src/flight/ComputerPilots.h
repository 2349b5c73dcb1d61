#pragma once

namespace vantrell {

struct FlightContext;
class Ship;
class ShipGrid;

inline constexpr int kBehaviourChoose = 0;
inline constexpr int kBehaviourFlee = 1;
inline constexpr int kBehaviourAttack = 2;
inline constexpr int kBehaviourLand = 3;
inline constexpr int kBehaviourLeave = 4;
inline constexpr int kBehaviourWander = 5;
inline constexpr int kBehaviourHold = 6;
inline constexpr int kBehaviourArrive = 7;
inline constexpr int kBehaviourFollowPlayer = 8;
inline constexpr int kBehaviourFollowLeader = 9;

// The minds of the computer ships: behaviours, targets, attitudes to the player.
namespace computer_pilots {

// Every computer ship of the system thinks and steers once.
void driveAll(FlightContext& game);
void chooseBehaviour(FlightContext& game, Ship& ship);
// The new behaviour starts with its counters and phase at 0.
void setBehaviour(FlightContext& game, Ship& ship, int behaviour);
// The attacker first, unless the ship is passive; else the nearest enemy, the player included
// when the ship is hostile to the player, looked up in a grid of the system's ships.
void acquireTarget(FlightContext& game, Ship& ship, const ShipGrid& grid);
// Whether the mission settings of both ships let the ship choose the other as its target.
bool canTarget(const FlightContext& game, const Ship& ship, const Ship& other);
// Whether the ship means to attack the player. An undecided pirate decides here, by the
// player's wealth and deadliness, once for its life.
bool hostileToPlayer(FlightContext& game, Ship& ship);
// The government holds the player as an enemy: by its relations or by the pilot's standing.
bool governmentHostileToPlayer(const FlightContext& game, int government);
// Busy attacking the player's ship right now.
bool attacksPlayer(const FlightContext& game, const Ship& ship);

}  // namespace computer_pilots

}  // namespace vantrell
