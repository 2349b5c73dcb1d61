#pragma once

namespace vantrell {

class Game;
class Ship;

// The player's targeting commands. Hostile means attacking the player or belonging to a
// government that holds the player in low regard.
namespace targeting {

bool hostileToPlayer(const Game& game, const Ship& ship);
void targetClosest(Game& game);
void targetClosestEnemy(Game& game);
void targetNext(Game& game);
void targetNextEnemy(Game& game);

}  // namespace targeting

}  // namespace vantrell
