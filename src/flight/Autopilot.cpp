#include "flight/Autopilot.h"

#include <algorithm>
#include <cmath>

#include "flight/Leap.h"
#include "flight/MessageLog.h"
#include "flight/SpaceScene.h"
#include "flight/Steering.h"
#include "galaxy/Galaxy.h"
#include "galaxy/Planet.h"
#include "media/Bindings.h"
#include "flight/FlightContext.h"

namespace vantrell::autopilot {

namespace {

// Close and slow enough to ask for landing, inside the landing rules' own 150 and 200.
constexpr double kLandFrom = 120.0;
constexpr double kLandBelowSpeed = 150.0;
// The speed plan aims to come to rest this far from the port's middle.
constexpr double kRestDistance = 40.0;
// Braking is planned at a share of the ship's acceleration, so the plan can always be met.
constexpr double kBrakingShare = 0.4;
constexpr double kSpeedSlack = 5.0;

// The ship's own controls; targeting and weapon choice leave the autopilot flying.
constexpr Bindings::Action kTakeBack[] = {
    Bindings::TurnLeft,     Bindings::TurnRight,     Bindings::Accelerate,   Bindings::Reverse,
    Bindings::FirePrimary,  Bindings::FireSecondary, Bindings::QuantumSpeed, Bindings::LandOnPlanet,
};

void engage(FlightContext& game) {
    SpaceScene& scene = *game.space;
    const Planet* port = game.galaxy->currentPlanet(scene.landingCandidate);
    if (!port) return;
    scene.autopilot.engaged = true;
    scene.autopilot.port = scene.landingCandidate;
    scene.autopilot.secondPressUntilMs = -1.0;
    game.messages->addMessage("Autopilot: flying to " + port->name + ". Any flight key takes over.");
}

// The fastest speed from which the ship can still slow to rest at the port.
double plannedSpeed(const Ship& ship, double distance) {
    const double room = std::max(0.0, distance - kRestDistance);
    return std::min(ship.stats.maxSpeed, std::sqrt(2.0 * kBrakingShare * ship.acceleration * room));
}

}  // namespace

void landKey(FlightContext& game) {
    AutopilotState& state = game.space->autopilot;
    const double now = game.timing.gameClock;
    const bool secondPress = state.secondPressUntilMs >= 0.0 && now <= state.secondPressUntilMs;
    if (leap::tryLand(game) != leap::LandingAnswer::TooFar) {
        state.secondPressUntilMs = -1.0;
        return;
    }
    if (secondPress) {
        engage(game);
    } else {
        state.secondPressUntilMs = now + kSecondPressMs;
    }
}

void followControls(FlightContext& game, const Bindings& bindings) {
    if (!game.space->autopilot.engaged) return;
    for (Bindings::Action action : kTakeBack) {
        if (bindings[action].pressedOnce()) {
            disengage(game);
            game.messages->addMessage("Autopilot off.");
            return;
        }
    }
}

void drive(FlightContext& game, Ship& player) {
    SpaceScene& scene = *game.space;
    const Planet* port = game.galaxy->currentPlanet(scene.autopilot.port);
    if (!port) {
        disengage(game);
        return;
    }
    const double distance = std::hypot(port->x - player.x, port->y - player.y);
    const double speed = player.speed();
    if (distance < kLandFrom && speed < kLandBelowSpeed) {
        scene.landingCandidate = scene.autopilot.port;
        disengage(game);
        leap::tryLand(game);
        return;
    }
    const double off = steering::turnTowardsPoint(player, port->x, port->y);
    const double wanted = plannedSpeed(player, distance);
    // Thrust swings the motion onto the nose, so it also turns a ship drifting the wrong way;
    // reverse pushes back from the nose and takes speed off the approach.
    const double closing = ((port->x - player.x) * player.vx + (port->y - player.y) * player.vy) / distance;
    if (std::fabs(off) < steering::kPointedWithin) {
        if (closing < wanted - kSpeedSlack) {
            player.thrust(1.0);
        } else if (closing > wanted) {
            player.reverse(1.0);
        }
    } else if (speed > wanted) {
        player.brake();
    }
}

void disengage(FlightContext& game) {
    AutopilotState& state = game.space->autopilot;
    state.engaged = false;
    state.port = -1;
}

}  // namespace vantrell::autopilot
