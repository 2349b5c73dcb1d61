#include "flight/FlightScreen.h"

#include <cmath>
#include <limits>

#include "events/WorldMoves.h"
#include "flight/Autopilot.h"
#include "flight/ComputerPilots.h"
#include "flight/FlightContext.h"
#include "flight/Leap.h"
#include "flight/PortMarkers.h"
#include "flight/Radar.h"
#include "flight/SpaceScene.h"
#include "flight/Steering.h"
#include "flight/Targeting.h"
#include "flight/Traffic.h"
#include "flight/Transporter.h"
#include "flight/WeaponsFire.h"
#include "galaxy/Galaxy.h"
#include "media/Bindings.h"
#include "media/Font.h"
#include "media/InputManager.h"
#include "media/Pause.h"
#include "media/Picture.h"
#include "media/SoundSystem.h"
#include "media/Stopwatch.h"
#include "missions/MissionRules.h"
#include "pilot/Pilot.h"

namespace vantrell {

namespace {

constexpr double kDeathSeconds = 3.0;
constexpr int kHudWidth = 200;
constexpr int kViewWidth = 600;
// "PAUSED" sits a little above the player's ship, which stays in sight.
constexpr int kPausedY = 250;

}  // namespace

void FlightScreen::build(FlightContext&) {}

// Whatever leaves flight (a script, a dialogue) leaves it running for the next visit.
void FlightScreen::tearDown(FlightContext& game) {
    game.pause.set(false);
}

bool FlightScreen::active(FlightContext& game) const {
    const Ship* player = game.space->playerShip();
    return player && !player->destroyed && !game.space->leap.leaping;
}

void FlightScreen::frame(FlightContext& game) {
    SpaceScene& scene = *game.space;
    Ship* player = scene.playerShip();
    if (!player) return;
    if (pauseKeyPressed(game)) game.togglePause();
    if (game.pause.on()) {
        drawPaused(game);
        return;
    }
    if (game.sound) {
        game.sound->setListener(player->x, player->y);
        game.sound->updateEffects();
    }
    if (active(game)) {
        // The dialogue screen takes over from the next frame; this one still runs.
        game.moves.showWaitingDialogue();
        autopilot::followControls(game, *game.bindings);
        playerControls(game, *player);
        if (scene.autopilot.engaged) autopilot::drive(game, *player);
    } else if (scene.autopilot.engaged) {
        autopilot::disengage(game);
    }
    previousLeftDown_ = game.mouse.leftDown;
    const Bindings& b = *game.bindings;
    if (b[Bindings::ChangeWeapon].pressedOnce() || player->selectedMissile < 0) player->selectNextMissile();
    targetingCommands(game);
    computer_pilots::driveAll(game);
    markLandingCandidate(game);
    if (game.gameState() == kStateSpace) {
        weapons_fire::resolveHits(game);
        weapons_fire::expireShots(game);
    }
    // Hits change standings before the radar and the labels of this frame are drawn.
    game.moves.deliverEvents();
    if (b[Bindings::Transporter].releasedOnce()) useTransporter(game, scene.resolve(player->target));
    hud_.updateTexts();
    if (game.gameState() == kStateSpace) {
        scene.stepAndDraw(true);
        const Stopwatch hudWatch;
        hud_.draw();
        port_markers::draw(game);
        leap::drawReadyMark(game, hud_.button(Hud::kLeap));
        drawDeathCause(game, *player);
        hud_.tickerStep();
        game.reportDrawing(scene.drawingMs() + hudWatch.elapsedMs());
    }
    hudButtons(game, *player);
    if (player->destroyed) deathTimer_ += game.timing.frameSeconds;
    if (active(game) && game.input->keyState(kKeyEscape) != kKeyUp) leaveSpace(game);
    if (active(game) && game.gameState() == kStateSpace && planKeyReleased(game)) {
        game.galaxy->openMapToPlan();
        game.setGameState(kStateGalaxyMap);
    }
    if (leap::leapFinished(game)) {
        game.galaxy->openMapInJumpMode();
        game.setGameState(kStateGalaxyMap);
    }
    traffic::arrivalsStep(game);
    game.moves.stepMissions();
    if (deathTimer_ > kDeathSeconds) {
        deathTimer_ = 0.0;
        leaveSpace(game);
        reloadLastPilot(game);
    }
}

// The Pause key and the pad's Start always pause; P does while no action is bound to it.
bool FlightScreen::pauseKeyPressed(const FlightContext& game) const {
    const InputManager& input = *game.input;
    if (input.keyState(kKeyPause) == kKeyPressed || input.pauseRequested()) return true;
    return !game.bindings->uses(kKeyP) && input.keyState(kKeyP) == kKeyPressed;
}

// A still frame: the scene and the HUD as they stand, the word over the space view, and
// nothing stepped, aged or counted down.
void FlightScreen::drawPaused(FlightContext& game) {
    previousLeftDown_ = game.mouse.leftDown;
    const Stopwatch watch;
    game.space->drawStill();
    hud_.drawStill();
    game.fonts->textFont.drawTextAligned(kHudWidth, kPausedY, kViewWidth, "PAUSED", TextAlign::Centre, 1.0);
    game.reportDrawing(watch.elapsedMs());
}

// While the wreck burns before the menu comes, the player reads what happened.
void FlightScreen::drawDeathCause(FlightContext& game, const Ship& player) {
    const std::string& cause = game.space->playerDeathCause;
    if (!player.destroyed || cause.empty()) return;
    Font& font = game.fonts->textFont;
    const int x = kHudWidth + (kViewWidth - font.width(cause)) / 2;
    font.drawTextOnBlack(*game.canvas, x, kPausedY, cause);
}

void FlightScreen::playerControls(FlightContext& game, Ship& player) {
    const Bindings& b = *game.bindings;
    mouseInSpace(game, player);
    int jx = 0;
    int jy = 0;
    const bool joystick = game.input->joystickOn;
    if (joystick) game.input->joystickAxes(jx, jy);
    if (joystick && jy > 10) player.reverse(1);
    if (b[Bindings::Accelerate].isDown()) {
        player.thrust(1);
    } else if (joystick && jy < -10) {
        player.thrust(-jy / 1000.0);
    }
    if (b[Bindings::TurnLeft].isDown() || b[Bindings::TurnRight].isDown()) {
        if (b[Bindings::TurnLeft].isDown()) player.turn(360);
        if (b[Bindings::TurnRight].isDown()) player.turn(-360);
    } else if (joystick) {
        player.turn(player.turnRate * (-jx / 1000.0) * game.timing.gameFrameSeconds);
    }
    if (b[Bindings::Reverse].isDown()) player.reverse(1);
    if (b[Bindings::QuantumSpeed].releasedOnce()) leap::startLeap(game, player.heading);
    if (b[Bindings::LandOnPlanet].releasedOnce()) autopilot::landKey(game);
    const double aim = aimAngle(game, player);
    if (b[Bindings::FireSecondary].pressedOnce()) tellWhyNoMissile(game, player);
    if (b[Bindings::FireSecondary].isDown()) weapons_fire::fireMissile(game, player);
    if (b[Bindings::FirePrimary].isDown()) {
        weapons_fire::fireTurrets(game, player, aim);
        weapons_fire::fireGuns(game, player, aim);
    }
}

// A press that will launch nothing says why, once per press.
void FlightScreen::tellWhyNoMissile(FlightContext& game, const Ship& player) const {
    if (player.selectedMissile < 0) {
        game.tell("No missiles on board.");
    } else if (!weapons_fire::missileReloaded(game, player)) {
        game.tell("The missile launcher is still reloading.");
    }
}

// The player's guns lead a moving target by the bolt's whole flight time.
double FlightScreen::aimAngle(const FlightContext& game, const Ship& player) const {
    const Ship* target = game.space->resolve(player.target);
    if (!target) return player.heading;
    return steering::leadBearing(player, *target, std::numeric_limits<double>::infinity());
}

void FlightScreen::mouseInSpace(FlightContext& game, Ship& player) {
    const int mx = game.mouse.x;
    const int my = game.mouse.y;
    const bool down = game.mouse.leftDown;
    // The radar sits in the HUD column, left of the space view, so its press is looked at
    // before the view's own bounds cut the mouse off.
    if (down && Radar::mouseOverRadar(mx, my)) {
        if (Ship* seen = game.radar->shipUnderRadarMouse(game, mx, my)) player.setTarget(seen);
        return;
    }
    if (mx <= kHudWidth) return;
    const double wx = player.x + mx - SpaceScene::kViewCentreX;
    const double wy = player.y + my - SpaceScene::kViewCentreY;
    const bool released = previousLeftDown_ && !down;
    const auto& ships = game.space->ships();
    Ship* under = nullptr;
    for (size_t i = 1; i < ships.size() && !under; ++i) {
        Ship& ship = *ships[i];
        if (std::fabs(wx - ship.x) < ship.width / 2 && std::fabs(wy - ship.y) < ship.height / 2)
            under = &ship;
    }
    if (down && under) {
        player.setTarget(under);
        return;
    }
    if (released && under) {
        if (under->disabled) useTransporter(game, under);
        player.setTarget(under);
        return;
    }
    if (down && !previousLeftDown_) pressedOnPlanet(game, wx, wy);
    if (released && pressedPlanet_ >= 0) releasedOnPlanet(game, wx, wy);
    if (!down) pressedPlanet_ = -1;
}

// The planet under a fresh press is remembered; a release on the same planet lands there.
bool FlightScreen::pressedOnPlanet(FlightContext& game, double wx, double wy) {
    if (!game.galaxy || !game.galaxy->systemEntered()) return false;
    const auto& planets = game.galaxy->current().planets;
    for (size_t i = 0; i < planets.size(); ++i) {
        const Planet& p = *planets[i];
        const double r = p.width / 2;
        if ((wx - p.x) * (wx - p.x) + (wy - p.y) * (wy - p.y) < r * r) pressedPlanet_ = static_cast<int>(i);
    }
    return pressedPlanet_ >= 0;
}

void FlightScreen::releasedOnPlanet(FlightContext& game, double wx, double wy) {
    const Planet& p = *game.galaxy->current().planets[static_cast<size_t>(pressedPlanet_)];
    const double r = p.width / 2;
    if ((wx - p.x) * (wx - p.x) + (wy - p.y) * (wy - p.y) < r * r) {
        game.space->landingCandidate = pressedPlanet_;
        leap::tryLand(game);
    }
}

// The nearest port gets its label while it is within landing range.
void FlightScreen::markLandingCandidate(FlightContext& game) {
    SpaceScene& scene = *game.space;
    if (!game.galaxy || !game.galaxy->systemEntered()) {
        scene.landingCandidate = -1;
        return;
    }
    auto& planets = game.galaxy->current().planets;
    if (scene.landingCandidate >= 0 && static_cast<size_t>(scene.landingCandidate) < planets.size()) {
        planets[static_cast<size_t>(scene.landingCandidate)]->showLabel = false;
    }
    const Ship& player = *scene.playerShip();
    scene.landingCandidate = -1;
    double nearest = 0.0;
    for (size_t i = 0; i < planets.size(); ++i) {
        const double dx = planets[i]->x - player.x;
        const double dy = planets[i]->y - player.y;
        const double d2 = dx * dx + dy * dy;
        if (scene.landingCandidate < 0 || d2 < nearest) {
            scene.landingCandidate = static_cast<int>(i);
            nearest = d2;
        }
    }
    if (scene.landingCandidate < 0 || std::sqrt(nearest) >= 150.0) return;
    Planet& candidate = *planets[static_cast<size_t>(scene.landingCandidate)];
    candidate.showLabel = true;
    candidate.blinkLabel = game.missions->isMissionDestination(candidate);
}

// M opens the galaxy map to plan, unless the player has bound M to an action. Opening on the
// release lets the map's own M start from up, so it does not close at once.
bool FlightScreen::planKeyReleased(const FlightContext& game) const {
    if (!game.galaxy || !game.galaxy->systemEntered()) return false;
    if (game.input->padState(kPadBack) == kKeyReleased) return true;
    return game.input->keyState(kKeyM) == kKeyReleased && !game.bindings->uses(kKeyM);
}

void FlightScreen::useTransporter(FlightContext& game, const Ship* ship) {
    transporter::tryBoard(game, ship);
}

void FlightScreen::hudButtons(FlightContext& game, Ship& player) {
    const int clicked = hud_.update();
    if (clicked == Panel::kNoClick || !active(game)) return;
    switch (clicked) {
        case Hud::kLeap:
            leap::startLeap(game, player.heading);
            break;
        case Hud::kLand:
            autopilot::landKey(game);
            break;
        case Hud::kTransporter:
            useTransporter(game, game.space->resolve(player.target));
            break;
        case Hud::kMissionInfo:
            game.setGameState(kStateMissionInfo);
            break;
        case Hud::kPilotInfo:
            game.setGameState(kStatePilotInfo);
            break;
        case Hud::kMainMenu:
            leaveSpace(game);
            break;
        case Hud::kClosestEnemy:
            targeting::targetClosestEnemy(game);
            break;
        case Hud::kNextWeapon:
            player.selectNextMissile();
            break;
        default:
            break;
    }
}

void FlightScreen::targetingCommands(FlightContext& game) {
    const Bindings& b = *game.bindings;
    if (b[Bindings::NextTarget].pressedOnce()) targeting::targetNext(game);
    if (b[Bindings::ClosestTarget].pressedOnce()) targeting::targetClosest(game);
    if (b[Bindings::NextEnemy].pressedOnce()) targeting::targetNextEnemy(game);
    if (b[Bindings::ClosestEnemy].pressedOnce()) targeting::targetClosestEnemy(game);
}

// The last save comes back; the menu then enters its system afresh.
void FlightScreen::reloadLastPilot(FlightContext& game) {
    game.moves.reloadAfterDeath();
}

// The system has nothing to be told yet when the player leaves it for the menu.
void FlightScreen::leaveSpace(FlightContext& game) {
    game.setGameState(kStateMainMenu);
}

}  // namespace vantrell
