#include "flight/Leap.h"

#include <cmath>

#include "economy/Economy.h"
#include "flight/MessageLog.h"
#include "flight/SpaceScene.h"
#include "flight/StarFields.h"
#include "galaxy/Galaxy.h"
#include "galaxy/Governments.h"
#include "media/SoundSystem.h"
#include "missions/MissionHooks.h"
#include "pilot/Pilot.h"
#include "shell/Game.h"

namespace vantrell::leap {

namespace {

constexpr double kLandingRange = 150.0;
constexpr double kLandingSpeed = 200.0;
constexpr double kLeapDistance = 2000.0;
constexpr double kLeapCone = 75.0;
constexpr double kDepartureMs = 3000.0;

Planet* landingCandidate(Game& game) {
    const int index = game.space->landingCandidate;
    if (!game.galaxy || !game.galaxy->systemEntered() || index < 0) return nullptr;
    auto& planets = game.galaxy->current().planets;
    return static_cast<size_t>(index) < planets.size() ? planets[static_cast<size_t>(index)].get() : nullptr;
}

}  // namespace

void tryLand(Game& game) {
    MessageLog& log = *game.messages;
    if (!mission_hooks::allowsLanding(game)) {
        log.addMessage("Can't land - you are in the middle of a mission.");
        return;
    }
    const Ship& player = *game.space->playerShip();
    Planet* planet = landingCandidate(game);
    // A system without ports has nothing near enough to land on.
    if (!planet || std::hypot(planet->x - player.x, planet->y - player.y) >= kLandingRange) {
        log.addMessage("Too far away to land.");
        return;
    }
    const int government = game.galaxy->current().government;
    if (game.pilot->relation(government, player.government, *game.governments, true) == Pilot::kEnemy &&
        !mission_hooks::isMissionDestination(game, *planet)) {
        log.addMessage("Space Traffic control: \"So sorry, landing clearance denied\"");
        return;
    }
    if (player.speed() < kLandingSpeed) {
        economy::bringPricesForward(game, *planet);
        game.gameState = kStatePlanet;
        return;
    }
    log.addMessage("Space Traffic control: \"Traveling too fast to land.  Reduce speed\"");
}

void startLeap(Game& game, double heading) {
    StarField& stars = game.starFields->main();
    if (stars.leaping) return;
    MessageLog& log = *game.messages;
    if (!mission_hooks::allowsLeaping(game)) {
        log.addMessage("Can't leave system - you are in the middle of a mission.");
        return;
    }
    const Ship& player = *game.space->playerShip();
    if (std::hypot(player.x, player.y) < kLeapDistance) {
        log.addMessage("Not far enough from system center to initiate the quantum leap.");
        return;
    }
    // The outward direction, turned a quarter: compared with the heading turned the same way.
    const double a = std::atan2(player.x, player.y) * 57.295784;
    double h = heading + 90.0;
    if (h > 360.0) h -= 360.0;
    double delta = std::fabs(a - h);
    if (delta > 180.0) delta = std::fabs(delta - 360.0);
    if (delta > kLeapCone) {
        log.addMessage("Ship must be pointing away from system center to initiate quantum speed.");
        return;
    }
    log.addMessage("Making the leap to quantum speed.");
    stars.leapStart = game.timing.gameClock;
    stars.leaping = true;
    stars.accelerating = true;
    stars.streakLength = 0.0;
    stars.leapHeading = heading;
    ++game.pilot->quantumLeaps;
}

bool leapFinished(Game& game) {
    const StarField& stars = game.starFields->main();
    const bool finished = stars.leaping && stars.accelerating &&
                          game.timing.gameClock - stars.leapStart > kDepartureMs / game.timing.gameSpeed;
    if (finished && game.sound) game.sound->stopLeapHum();
    return finished;
}

void arrive(Game& game, double heading) {
    StarField& stars = game.starFields->main();
    stars.leapStart = game.timing.gameClock;
    game.messages->clear();
    stars.leaping = true;
    stars.accelerating = false;
    stars.leapHeading = heading;
    if (game.sound) game.sound->leapHum(false, 0.0);
}

}  // namespace vantrell::leap
