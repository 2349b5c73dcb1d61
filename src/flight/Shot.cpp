/*
 * Creates projectiles from the weapon catalogue and moves and draws them each frame. Shot::fire
 * spreads the aim, places the shot at the muzzle or, for turrets, at the ship, and sets its
 * velocity and expiry on the game clock. It also rolls once whether the shot homes on its target.
 * The scene then calls motorStep before steerAndMove for every shot, then draw, so motor thrust,
 * turning and the speed cap all act on the same frame's velocity.
 */
#include "flight/Shot.h"

#include <algorithm>
#include <cmath>

#include "catalog/WeaponCatalog.h"
#include "flight/FlightContext.h"
#include "flight/Ship.h"
#include "flight/SpaceScene.h"
#include "media/Angles.h"
#include "media/NumberFormat.h"
#include "media/SoundSystem.h"

namespace vantrell {

namespace {

constexpr double kSlowestBolt = 200.0;

// The chance that a shot locks on: high when the weapon tracks far better than the target
// evades, never above one half when the target out-evades it.
double guidanceChance(double tracking, double evade) {
    // Tracking 80 against evade 20 gives 1 - 0.25/2 = 0.875; 20 against 80 gives 0.125; equal
    // values give 0.5. Only called with tracking above zero.
    return tracking >= evade ? 1.0 - evade / tracking / 2.0 : tracking / evade / 2.0;
}

}  // namespace

std::unique_ptr<Shot> Shot::fire(FlightContext& game, int w, double sx, double sy, double angle, double svx,
                                 double svy, double gunOffset, ShipHandle target, ShipHandle owner) {
    const WeaponType& type = game.weapons->weapon(w);
    auto shot = std::make_unique<Shot>();
    shot->weapon = w;
    // A single wrap suffices only while the spread stays well under a full turn.
    double h = angle + game.random.plusMinus(5.0);
    if (h < 0) h += 360.0;
    if (h > 360.0) h -= 360.0;
    shot->heading = h;
    // Dividing by gameSpeed keeps the lifetime's reach the same at any game speed.
    shot->expiry = game.timing.gameClock + type.lifetime / game.timing.gameSpeed;
    const double c = std::cos(h * kFlightRadiansPerDegree);
    const double s = std::sin(h * kFlightRadiansPerDegree);
    if (type.kind == kWeaponTurret) {
        shot->x = sx;
        shot->y = sy;
    } else {
        shot->x = sx + (gunOffset - type.muzzleInset) * c;
        // Y falls as the sine grows: at heading 90 the muzzle sits straight above the ship's
        // centre.
        shot->y = sy - (gunOffset - type.muzzleInset) * s;
    }
    if (type.kind == kWeaponMissile) {
        // A missile starts with its ship's velocity only; its motor supplies its own speed in
        // motorStep.
        shot->vx = svx;
        shot->vy = svy;
    } else {
        shot->vx = svx + type.speed * c;
        shot->vy = svy - type.speed * s;
        // A bolt fired backwards from a fast ship still leaves the muzzle at a useful speed.
        if (std::hypot(shot->vx, shot->vy) < kSlowestBolt) {
            // This keeps the heading's direction but drops the ship's velocity altogether.
            shot->vx = kSlowestBolt * c;
            shot->vy = -kSlowestBolt * s;
        }
    }
    shot->tracking = type.tracking;
    shot->frame = type.rotating ? type.frameForHeading(h) : 0;
    shot->target = target;
    shot->owner = owner;
    const Ship* aimedAt = game.space->resolve(target);
    // Guidance is decided here once; without a live target or tracking the shot never homes.
    if (aimedAt && type.tracking > 0) {
        shot->guided = game.random.upTo(1.0) < guidanceChance(type.tracking, aimedAt->stats.evade);
    }
    if (game.sound) game.sound->playEffect(type.sound, shot->x, shot->y);
    if (game.space->isPlayer(owner)) {
        game.space->report(
            GameEvent(GameEventKind::ShotFired).fromPlayer().missileLaunch(type.kind == kWeaponMissile));
    }
    return shot;
}

// Bleeding speed off the old direction while pushing along the nose makes a turning
// missile's path follow its heading.
void Shot::motorStep(FlightContext& game) {
    const WeaponType& type = game.weapons->weapon(weapon);
    if (!type.hasMotor()) return;
    const double dt = game.timing.gameFrameSeconds;
    double m = std::atan2(-vy, vx) * kFlightDegreesPerRadian;
    if (m < 0) m += 360.0;
    vx -= type.acceleration * dt * std::cos(m * kFlightRadiansPerDegree);
    vy += type.acceleration * dt * std::sin(m * kFlightRadiansPerDegree);
    vx += 2.0 * type.acceleration * dt * std::cos(heading * kFlightRadiansPerDegree);
    // Net effect: flying along the heading gains acceleration * dt of speed; flying at right
    // angles loses that much sideways and gains twice it forwards.
    vy -= 2.0 * type.acceleration * dt * std::sin(heading * kFlightRadiansPerDegree);
}

void Shot::steerAndMove(FlightContext& game) {
    const WeaponType& type = game.weapons->weapon(weapon);
    const double dt = game.timing.gameFrameSeconds;
    const Ship* homingOn = guided ? game.space->resolve(target) : nullptr;
    if (homingOn) {
        double wanted = std::atan2(y - homingOn->y, homingOn->x - x) * kFlightDegreesPerRadian;
        if (wanted < 0) wanted += 360.0;
        // Wrapped into -180..180 so the shot turns the shorter way.
        double d = wanted - heading;
        while (d > 180.0) d -= 360.0;
        while (d < -180.0) d += 360.0;
        // For example turnRate 180 with dt 0.02 turns at most 3.6 degrees this frame.
        const double limit = type.turnRate * dt;
        heading += std::clamp(d, -limit, limit);
        if (heading < 0) {
            heading += 360.0;
        } else if (heading > 360.0) {
            heading -= 360.0;
        }
        if (type.rotating) frame = type.frameForHeading(heading);
    }
    // Guns keep their launch velocity; every other weapon is capped at its type speed.
    if (!type.isGun()) {
        const double s = std::hypot(vx, vy);
        if (s > type.speed) {
            const double scale = s > 0 ? type.speed / s : 0.0;
            vx *= scale;
            vy *= scale;
        }
    }
    x += vx * dt;
    y += vy * dt;
}

void Shot::draw(FlightContext& game, double cameraX, double cameraY) {
    const WeaponType& type = game.weapons->weapon(weapon);
    Sprite* sprite = type.sprite.get();
    if (!sprite) return;
    sprite->setFrame(frame);
    sprite->setPosition(0, 0);
    // The frame is centred on the shot and rounded half away from zero to whole screen pixels.
    const double left = roundHalfAway(x - type.frameWidth / 2 - cameraX);
    const double top = roundHalfAway(y - type.frameHeight / 2 - cameraY);
    sprite->draw(-left, -top, 0.0);
}

}  // namespace vantrell
