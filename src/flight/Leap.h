#pragma once

namespace vantrell {

class Button;
struct FlightContext;
class StarField;

// Leaving a system: landing on the nearest port or the quantum leap out, and arriving in
// the next system after the galaxy map.
namespace leap {

// Ships arriving from a leap come in this far from the system centre: the leap's reach, 2000
// units of departure times 2.5.
inline constexpr double kArrivalDistance = 5000.0;

void tryLand(FlightContext& game);
// Whether the player's ship is far enough from the system centre for a leap.
bool farEnoughToLeap(const FlightContext& game);
// A green frame round the HUD's leap button while the ship is far enough out, so the
// player knows when the leap can start.
void drawReadyMark(FlightContext& game, const Button& leapButton);
void startLeap(FlightContext& game, double heading);
bool leapFinished(FlightContext& game);
// One drawn frame of a leap under way: the streaks grow while departing and shrink while
// arriving, the player's ship flies with them, the hum follows, and the arrival ends the
// leap once the streaks are gone. Streaks come from the main star layer's stars.
void runStreaks(FlightContext& game, const StarField& stars);
// The galaxy map has placed the player's ship in the new system; the streaks run backwards.
void arrive(FlightContext& game, double heading);

}  // namespace leap

}  // namespace vantrell
