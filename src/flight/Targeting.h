#pragma once

namespace vantrell {

struct FlightContext;
class Ship;

// The player's targeting commands. Hostile means attacking the player or belonging to a
// government that holds the player in low regard.
namespace targeting {

bool hostileToPlayer(const FlightContext& game, const Ship& ship);
void targetClosest(FlightContext& game);
void targetClosestEnemy(FlightContext& game);
void targetNext(FlightContext& game);
void targetNextEnemy(FlightContext& game);

}  // namespace targeting

}  // namespace vantrell
