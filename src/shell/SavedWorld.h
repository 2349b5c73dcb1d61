#pragma once

#include "pilot/PilotFile.h"

namespace vantrell {

class Game;
class Galaxy;

// Between the running world and a pilot file's image: what a save takes from the world,
// what a file may hold to fit it, and how a checked image overwrites it in place.
namespace savedworld {

// Missions cannot run yet, so a file naming any does not fit this world.
inline constexpr int kPlotMissionCapacity = 0;
inline constexpr int kCivilianMissionCapacity = 0;

PilotFile capture(const Game& game);
// What a file may hold for catalogues of these sizes and this galaxy.
PilotFileLimits limitsFor(int shipClasses, int governments, int weapons, int upgrades, const Galaxy& galaxy);
PilotFileLimits limits(const Game& game);
// Overwrites the player's ship, the pilot, the settings, the galaxy's changeable state and
// the market from an image read against limits(game), then checks the prices and clears the
// route. The player's ship is re-created beside the system centre with full hull, shields
// and energy; the other ships of the system stay until the system is entered again.
void apply(const PilotFile& file, Game& game);

}  // namespace savedworld

}  // namespace vantrell
