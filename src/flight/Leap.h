#pragma once

namespace vantrell {

class Game;

// Leaving a system: landing on the nearest port or the quantum leap out, and arriving in
// the next system after the galaxy map.
namespace leap {

void tryLand(Game& game);
void startLeap(Game& game, double heading);
bool leapFinished(Game& game);
// The galaxy map has placed the player's ship in the new system; the streaks run backwards.
void arrive(Game& game, double heading);

}  // namespace leap

}  // namespace vantrell
