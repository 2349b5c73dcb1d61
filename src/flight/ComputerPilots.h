#pragma once

namespace vantrell {

class Game;
class Ship;

// The minds of the computer ships: behaviours, targets, attitudes to the player.
namespace computer_pilots {

// Every computer ship of the system thinks and steers once.
void driveAll(Game& game);
void chooseBehaviour(Game& game, Ship& ship);
void setBehaviour(Game& game, Ship& ship, int behaviour);
// Attacking the player, or decided (pirates by the player's wealth) to be hostile.
bool hostileToPlayer(Game& game, Ship& ship);

}  // namespace computer_pilots

}  // namespace vantrell
