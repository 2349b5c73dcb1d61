#pragma once

#include "pilot/PilotFile.h"

namespace vantrell {

class Game;
class Galaxy;

// Between the running world and a pilot file's image: what a save takes from the world,
// what a file may hold to fit it, and how a checked image overwrites it in place.
namespace savedworld {

// More running civilian missions than a pilot could ever take on: a bound for the reader,
// not a rule of the game.
inline constexpr int kCivilianMissionCapacity = 1000;

PilotFile capture(const Game& game);
// What a file may hold for catalogues of these sizes, this galaxy and a plot this long.
PilotFileLimits limitsFor(int shipClasses, int governments, int weapons, int upgrades, const Galaxy& galaxy,
                          int plotMissions);
PilotFileLimits limits(const Game& game);
// Overwrites the player's ship, the pilot, the settings, the galaxy's changeable state, the
// missions and the market from an image read against limits(game), then checks the prices
// and clears the route. The player's ship is re-created beside the system centre with full hull, shields
// and energy; the other ships of the system stay until the system is entered again.
void apply(const PilotFile& file, Game& game);

}  // namespace savedworld

}  // namespace vantrell
