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

// What a landing attempt came to: the planet hub opens, or a refusal in the message log,
// of which "too far away" is told apart (the autopilot offers itself after it).
enum class LandingAnswer { Landed, TooFar, Refused };

LandingAnswer tryLand(FlightContext& game);
// Why the leap command would not start a leap with this heading now, or nullptr when it
// would. An empty text: a leap is already under way, which the command passes over in silence.
const char* leapRefusal(const FlightContext& game, double heading);
// Whether the leap key would start a leap now: the player's ship is flying and nothing
// refuses its heading. The HUD's ready mark and the harness read this one rule.
bool leapReady(const FlightContext& game);
// A green frame round the HUD's leap button exactly while the leap key would start a leap.
void drawReadyMark(FlightContext& game, const Button& leapButton);
void startLeap(FlightContext& game, double heading);
bool leapFinished(FlightContext& game);
// One drawn frame of a leap under way: the streaks grow while departing and shrink while
// arriving, the player's ship flies with them, the hum follows, and the arrival ends the
// leap once the streaks are gone. Streaks come from the main star layer's stars.
void runStreaks(FlightContext& game, const StarField& stars);
// The galaxy map has placed the player's ship in the new system; the streaks run backwards.
void arrive(FlightContext& game, double heading);
// The player stays after all: the finished departure ends where it stands, and the ship,
// where the leap took it, is the player's again (its speed falls back under the limit).
void abandon(FlightContext& game);

}  // namespace leap

}  // namespace vantrell
