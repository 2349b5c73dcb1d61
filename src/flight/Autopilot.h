#pragma once

namespace vantrell {

class Bindings;
struct FlightContext;
class Ship;

// Where the autopilot stands: off, or flying the player's ship to one port of the system.
struct AutopilotState {
    bool engaged = false;
    // The port it flies to (its index in the current system), or -1.
    int port = -1;
    // gameClock until which a second press of the land key engages it, after the first was
    // refused as too far; -1 when none is pending.
    double secondPressUntilMs = -1.0;
};

// A way to reach a port without skill: when landing is refused as too far, a second press
// of the land key within a few seconds flies the ship to the nearest port by itself (turn,
// thrust, slow down) and lands there. Any of the ship's own controls takes it back.
namespace autopilot {

// A second press must follow the refused first one within this much game time.
inline constexpr double kSecondPressMs = 5000.0;

// The land key (or the HUD's land button): tries to land; a refusal as too far arms the
// second press, and the second press engages the autopilot.
void landKey(FlightContext& game);
// The ship's own controls (turning, thrust, reverse, fire, leap, land) pressed this frame
// take the controls back, with a word in the message log.
void followControls(FlightContext& game, const Bindings& bindings);
// One frame of flying: turn for the port, thrust or brake for a speed that can still stop
// there, and land once close and slow enough.
void drive(FlightContext& game, Ship& player);
void disengage(FlightContext& game);

}  // namespace autopilot

}  // namespace vantrell
