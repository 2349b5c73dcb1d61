/*
 * Carries out the game moves that touch several subsystems at once, each through the Game
 * reference it was built with. Entering a system is the shared step: a leap and a take-off both go
 * through enterSystem, which rebuilds the flight scene, mission state and traffic and then reports
 * an ArrivedInSystem event. The other moves pass straight through to the pilot files, the
 * dialogues or the mission record.
 */
#include "shell/GameMoves.h"

#include <cmath>

#include "economy/Economy.h"
#include "events/GameEvent.h"
#include "flight/Leap.h"
#include "flight/Ship.h"
#include "flight/SpaceScene.h"
#include "flight/Traffic.h"
#include "galaxy/Galaxy.h"
#include "galaxy/Planet.h"
#include "galaxy/StarSystem.h"
#include "media/Angles.h"
#include "media/Counter.h"
#include "missions/DialogueManager.h"
#include "missions/MissionBoard.h"
#include "missions/MissionRecord.h"
#include "pilot/Pilot.h"
#include "shell/Game.h"
#include "shell/PilotFiles.h"

namespace vantrell {

void GameMoves::enterSystem(int index) {
    Galaxy& galaxy = *game_.galaxy;
    // An index the galaxy rejects changes nothing, not even the recent standing.
    if (!galaxy.validSystem(index)) return;
    game_.pilot->clearRecentStanding();
    galaxy.showSystem(game_, index);
    SpaceScene& space = *game_.space;
    space.systemGovernment = galaxy.current().government;
    space.clearSystem();
    // Missions start after the scene is cleared and before traffic is filled, and the marked ship
    // is targeted only once the traffic is in place.
    game_.missionRecord->startAll();
    traffic::fillSystem(game_);
    game_.missionRecord->targetMarkedShip();
    // PilotFiles consumes this event to clear its needsSystemEntry flag.
    space.report(GameEvent(GameEventKind::ArrivedInSystem).at(index));
    galaxy.markEntered();
}

// The ship comes out of the leap on the side of the new system that faces the old one,
// pointing at the centre.
void GameMoves::stayAfterLeap() {
    leap::abandon(game_);
}

void GameMoves::leapToNextSystem() {
    Galaxy& galaxy = *game_.galaxy;
    // The route step returns the index of the system being left, and currentSystem is then the new
    // one.
    const int previous = galaxy.advanceAlongRoute();
    enterSystem(galaxy.currentSystem);
    const StarSystem& from = galaxy.system(previous);
    const StarSystem& to = galaxy.current();
    double dx = from.x - to.x;
    double dy = from.y - to.y;
    // This gives the unit vector toward the old system: old at (3,4) and new at (0,0) give length
    // 5 and direction (0.6,0.8).
    const double length = std::hypot(dx, dy);
    // Two systems drawn on the same spot give no direction; come in from the right.
    if (length > 0.0) {
        dx /= length;
        dy /= length;
    } else {
        dx = 1.0;
        dy = 0.0;
    }
    Ship& ship = *game_.space->playerShip();
    ship.x = dx * leap::kArrivalDistance;
    ship.y = dy * leap::kArrivalDistance;
    ship.setHeading(std::atan2(ship.x, ship.y) * kFlightDegreesPerRadian + 90.0);
    leap::arrive(game_, ship.heading);
    countOne(galaxy.jumpCount);
    economy::advanceMarketDays(game_, 1);
}

void GameMoves::takeOff() {
    // The planet is looked up before the system is re-entered, so the ship can be placed beside it
    // afterwards.
    const Planet* planet = economy::landedPlanet(game_);
    Galaxy& galaxy = *game_.galaxy;
    enterSystem(galaxy.currentSystem);
    Ship& ship = *game_.space->playerShip();
    if (planet) ship.placeBesidePlanet(planet->x, planet->y, planet->width);
    ship.restoreAll();
    // Taking off is when the game saves; landing does not.
    if (game_.pilotFiles) game_.pilotFiles->savePilot();
    game_.setGameState(kStateSpace);
    game_.missionBoard->clearBoard();
}

void GameMoves::deliverEvents() {
    game_.deliverEvents();
}

void GameMoves::showWaitingDialogue() {
    game_.dialogues->enterIfShowing();
}

void GameMoves::stepMissions() {
    game_.deliverEvents();
    game_.missionRecord->stepAll();
}

void GameMoves::reloadAfterDeath() {
    game_.pilotFiles->reloadAfterDeath();
}

}  // namespace vantrell
