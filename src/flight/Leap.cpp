/*
 * Rules and timing for leaving a system, either by landing on the marked port or by the quantum
 * leap. leapRefusal is the one check behind startLeap, leapReady and the HUD's ready mark.
 * startLeap and arrive fill the scene's LeapState. runStreaks grows the streaks while departing
 * and shrinks them on arrival, and it clears leaping when they run out. leapFinished reports when
 * the departure time is up, and abandon resets everything at once.
 */
#include "flight/Leap.h"

#include <cmath>

#include "flight/FlightContext.h"
#include "flight/MessageLog.h"
#include "flight/SpaceScene.h"
#include "flight/StarFields.h"
#include "galaxy/Galaxy.h"
#include "galaxy/Governments.h"
#include "galaxy/Relations.h"
#include "media/Angles.h"
#include "media/Picture.h"
#include "media/SoundSystem.h"
#include "missions/MissionRules.h"
#include "ui/Button.h"

namespace vantrell::leap {

namespace {

// Landing needs a port within 150 and a speed under 200. A leap needs a distance of 2000 from the
// system centre and a heading within 75 degrees of the outward direction. Departure lasts 3000 ms
// at game speed 1.
constexpr double kLandingRange = 150.0;
constexpr double kLandingSpeed = 200.0;
constexpr double kLeapDistance = 2000.0;
constexpr double kLeapCone = 75.0;
constexpr double kDepartureMs = 3000.0;
// Streak length in pixels per second of game time.
constexpr double kStreakGrowth = 200.0;

}  // namespace

// The checks run in a fixed order, and only the first failure gives a message: mission lock, then
// distance, then a hostile port (allowed if it is a mission destination), then speed.
LandingAnswer tryLand(FlightContext& game) {
    MessageLog& log = *game.messages;
    if (!game.missions->allowsLanding()) {
        log.addMessage("Can't land - you are in the middle of a mission.");
        return LandingAnswer::Refused;
    }
    const Ship& player = *game.space->playerShip();
    const Planet* planet = game.galaxy ? game.galaxy->currentPlanet(game.space->landingCandidate) : nullptr;
    // A system without ports has nothing near enough to land on.
    if (!planet || std::hypot(planet->x - player.x, planet->y - player.y) >= kLandingRange) {
        log.addMessage("Too far away to land.");
        return LandingAnswer::TooFar;
    }
    const int government = game.galaxy->current().government;
    if (game.relations->towardsPlayer(government, player.government, true) == Relations::kEnemy &&
        !game.missions->isMissionDestination(*planet)) {
        log.addMessage("Space Traffic control: \"So sorry, landing clearance denied\"");
        return LandingAnswer::Refused;
    }
    if (player.speed() < kLandingSpeed) {
        game.space->report(GameEvent(GameEventKind::PlayerLanded).at(game.space->landingCandidate));
        game.setGameState(kStatePlanet);
        return LandingAnswer::Landed;
    }
    log.addMessage("Space Traffic control: \"Traveling too fast to land.  Reduce speed\"");
    return LandingAnswer::Refused;
}

// There are three outcomes. nullptr means the leap may start, a message means it may not, and an
// empty string is a silent refusal when there is no player or a leap is already under way. The
// empty string is not null, so leapReady is false during a leap.
const char* leapRefusal(const FlightContext& game, double heading) {
    const Ship* player = game.space->playerShip();
    if (!player || game.space->leap.leaping) return "";
    if (!game.missions->allowsLeaping()) return "Can't leave system - you are in the middle of a mission.";
    if (std::hypot(player->x, player->y) < kLeapDistance)
        return "Not far enough from system center to initiate the quantum leap.";
    // The outward direction, turned a quarter: compared with the heading turned the same way.
    const double a = std::atan2(player->x, player->y) * kLeapDegreesPerRadian;
    // Example: with a = 10 and a turned heading of 350, delta is 340, which wraps to 20 and falls
    // inside the cone.
    double h = heading + 90.0;
    if (h > 360.0) h -= 360.0;
    double delta = std::fabs(a - h);
    if (delta > 180.0) delta = std::fabs(delta - 360.0);
    if (delta > kLeapCone) return "Ship must be pointing away from system center to initiate quantum speed.";
    return nullptr;
}

bool leapReady(const FlightContext& game) {
    const Ship* player = game.space->playerShip();
    return player && !player->destroyed && !leapRefusal(game, player->heading);
}

void drawReadyMark(FlightContext& game, const Button& leapButton) {
    if (!leapReady(game)) return;
    // Two outlines, one and two pixels outside the button, give a two-pixel green border.
    for (int margin = 1; margin <= 2; ++margin) {
        game.canvas->rectangle(leapButton.left() - margin, leapButton.top() - margin,
                               leapButton.left() + leapButton.width() + margin,
                               leapButton.top() + leapButton.height() + margin, colourGreen);
    }
}

void startLeap(FlightContext& game, double heading) {
    if (const char* refusal = leapRefusal(game, heading)) {
        if (*refusal) game.messages->addMessage(refusal);
        return;
    }
    LeapState& leap = game.space->leap;
    game.messages->addMessage("Making the leap to quantum speed.");
    leap.startMs = game.timing.gameClock;
    leap.leaping = true;
    leap.accelerating = true;
    leap.streakLength = 0.0;
    leap.heading = heading;
    game.space->report(GameEvent(GameEventKind::LeapStarted));
}

bool leapFinished(FlightContext& game) {
    const LeapState& leap = game.space->leap;
    // The departure time shrinks with game speed; at speed 2 the leap finishes after 1500 ms of
    // game clock.
    const bool finished = leap.leaping && leap.accelerating &&
                          game.timing.gameClock - leap.startMs > kDepartureMs / game.timing.gameSpeed;
    if (finished && game.sound) game.sound->stopLeapHum();
    return finished;
}

// streakLength is left as it is, and runStreaks shrinks it from there until it drops below zero.
void arrive(FlightContext& game, double heading) {
    LeapState& leap = game.space->leap;
    leap.startMs = game.timing.gameClock;
    game.messages->clear();
    leap.leaping = true;
    leap.accelerating = false;
    leap.heading = heading;
    if (game.sound) game.sound->leapHum(false, 0.0);
}

void abandon(FlightContext& game) {
    LeapState& leap = game.space->leap;
    leap.leaping = false;
    leap.accelerating = false;
    leap.streakLength = 0.0;
    if (game.sound) game.sound->stopLeapHum();
}

void runStreaks(FlightContext& game, const StarField& stars) {
    LeapState& leap = game.space->leap;
    const double theta = leap.heading * kPilotRadiansPerDegree;
    // The offset uses the streak length from before this frame's change. The player's velocity is
    // set to -4 times that offset.
    const int dx = static_cast<int>(-leap.streakLength * std::cos(theta));
    const int dy = static_cast<int>(leap.streakLength * std::sin(theta));
    if (Ship* player = game.space->playerShip()) {
        player->vx = -4.0 * dx;
        player->vy = -4.0 * dy;
    }
    // progress is the fraction of the departure time that has passed. It is not clamped, so it
    // goes past 1 if the leap runs long.
    const double progress = (game.timing.gameClock - leap.startMs) / (kDepartureMs / game.timing.gameSpeed);
    if (leap.accelerating) {
        leap.streakLength += game.timing.gameFrameSeconds * kStreakGrowth;
    } else {
        leap.streakLength -= game.timing.gameFrameSeconds * kStreakGrowth;
    }
    if (game.sound) game.sound->leapHum(leap.accelerating, progress);
    stars.drawStreaks(*game.canvas, dx, dy);
    // Only an arriving leap ends here, once its streaks have shrunk below zero.
    if (!leap.accelerating && leap.streakLength < 0) {
        if (game.sound) game.sound->stopLeapHum();
        leap.leaping = false;
    }
}

}  // namespace vantrell::leap
