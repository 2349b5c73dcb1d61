/*
 * Models one ship in flight. Built from its class's stats, it keeps motion, heading, energy, hull,
 * shields, fitted weapons, cargo and animated parts, and it reaches timing, randomness, the
 * catalogues and sound through the shared FlightContext. Each frame step() regenerates, updates
 * the disabled state, caps speed, moves, and advances the sprite sheet and the parts; a part that
 * disappears as integrity falls spawns an explosion. Fitting changes go through addWeapon,
 * removeWeapon or recomputeMass, so that mass and agility stay in step. The class pictures are
 * acquired in the constructor and released in the destructor.
 */
#include "flight/Ship.h"

#include <algorithm>
#include <cmath>

#include "catalog/ShipCatalog.h"
#include "catalog/UpgradeCatalog.h"
#include "catalog/WeaponCatalog.h"
#include "flight/EngineGlow.h"
#include "flight/FlightContext.h"
#include "flight/Shot.h"
#include "flight/SpaceScene.h"
#include "media/Angles.h"
#include "media/NumberFormat.h"
#include "media/SoundSystem.h"

namespace vantrell {

namespace {

constexpr double kFrameDegrees = 11.25;
constexpr int kRotationFrames = 32;
// The pilot record keeps distances in its own unit, a little under a third of a pixel.
constexpr double kRecordedDistancePerPixel = 0.3;

double wrapHeading(double h) {
    if (h > 360.0) return h - 360.0;
    if (h < 0.0) return h + 360.0;
    return h;
}

int roundedInt(double v) {
    return static_cast<int>(roundHalfAway(v));
}

}  // namespace

Ship::Ship(FlightContext& game, int index, int governmentIndex, const std::string& shipName, double px,
           double py)
    : classIndex(index),
      x(px),
      y(py),
      name(shipName),
      government(governmentIndex),
      flight_(&game),
      class_(&game.shipClasses->shipClass(index)) {
    const ShipClass& c = *class_;
    stats = c.stats();
    missileLaunchers = c.missileLaunchers;
    gunOffset = c.gunOffset;
    width = c.frameWidth;
    height = c.frameHeight;
    shields = stats.maxShields;
    hull = stats.maxHull;
    maxEnergy = energy = c.energy;
    maxMissiles = c.maxMissiles;
    missileRateFactor = c.missileLaunchers;

    // A new ship faces the system centre.
    heading = std::atan2(y, -x) * kFlightDegreesPerRadian;
    // atan2(y, -x) is the heading of the vector (-x, -y), which points at the origin under
    // velocityHeading's flipped y; negative results are moved into [0, 360).
    if (heading < 0) heading += 360.0;
    if (heading > 360.0) heading -= 360.0;
    recomputeAgility();

    const size_t weapons = static_cast<size_t>(game.weapons->count());
    const double now = game.timing.gameClock;
    gunCounts.assign(weapons, 0);
    missileCounts.assign(weapons, 0);
    lastGunFireTimes.assign(weapons, now);
    lastMissileFireTime = now;

    // The amount is drawn before the commodity. A class without a hold still takes both
    // draws, so the random sequence does not depend on it, but carries nothing.
    const int amount = game.random.draw();
    const int commodity = game.random.draw() % kCommodityCount;
    // Taking the amount modulo capacity keeps the load below capacity, for example 137 in a hold
    // of 50 gives 37. Only one commodity gets cargo.
    cargo[static_cast<size_t>(commodity)] = stats.cargoCapacity > 0 ? amount % stats.cargoCapacity : 0;

    parts.resize(c.parts.size());
    // Each part points at its template inside the class data, so that data must stay in place for
    // as long as the ship exists.
    for (size_t i = 0; i < parts.size(); ++i) parts[i].shape = &c.parts[i];
    game.shipClasses->acquirePictures(classIndex);
}

Ship::~Ship() {
    flight_->shipClasses->releasePictures(classIndex);
}

bool Ship::isPlayer() const {
    return flight_->space && flight_->space->playerShip() == this;
}

void Ship::turn(double degrees) {
    // Turning is capped at turnRate degrees per second of game time: a turnRate of 90 and a 0.02 s
    // frame allow 1.8 degrees, so a request for 10 turns the ship by 1.8.
    const double limit = turnRate * flight_->timing.gameFrameSeconds;
    heading = wrapHeading(heading + std::clamp(degrees, -limit, limit));
}

void Ship::push(double headingDegrees, double magnitude) {
    // Heading 0 points along +x and 90 towards smaller y, which is why vy is decreased by the
    // sine.
    const double h = headingDegrees * kFlightRadiansPerDegree;
    vy -= std::sin(h) * magnitude;
    vx += std::cos(h) * magnitude;
}

// Each thrust first takes a * t off the current motion and gives it back along the nose,
// which swings the velocity towards the heading; the third push accelerates.
void Ship::thrust(double factor) {
    const double at = acceleration * flight_->timing.gameFrameSeconds;
    // With the nose at 90 and drift along 0, the first push cuts the drift by a*t and the other
    // two add a*t(1 + factor) along the nose.
    push(velocityHeading(), -at);
    push(heading, at);
    push(heading, at * factor);
    lastThrustClock = flight_->timing.gameClock;
    if (isPlayer() && flight_->sound) flight_->sound->engineBurn();
}

void Ship::reverse(double factor) {
    // Reversing uses half the forward acceleration and swings the motion towards the tail instead
    // of the nose.
    const double at = acceleration * flight_->timing.gameFrameSeconds / 2.0;
    push(velocityHeading(), -at);
    push(heading + 180.0, at);
    push(heading + 180.0, at * factor);
}

void Ship::brake() {
    const double at = acceleration * flight_->timing.gameFrameSeconds;
    const double h = (heading + 180.0) * kFlightRadiansPerDegree;
    const double nvy = vy - std::sin(h) * at;
    const double nvx = vx + std::cos(h) * at;
    // The push is kept only when it lowers the speed. At speed 3 along the nose with a*t = 5, it
    // leaves speed 2 the other way. At speed 1 it would leave 4, so it is dropped and the speed
    // stays 1.
    if (nvx * nvx + nvy * nvy < vx * vx + vy * vy) {
        vx = nvx;
        vy = nvy;
    }
}

double Ship::velocityHeading() const {
    // y is negated to match push(), so 90 means motion towards smaller y.
    double h = std::atan2(-vy, vx) * kFlightDegreesPerRadian;
    if (h < 0) h += 360.0;
    return h;
}

bool Ship::isMovingBackwards() const {
    return std::fabs(heading - velocityHeading()) > 90.0;
}

double Ship::speed() const {
    return std::sqrt(vx * vx + vy * vy);
}

void Ship::setHeading(double h) {
    if (h > 360.0) h -= 360.0;
    if (h < 0.0) h += 360.0;
    heading = h;
}

void Ship::setTarget(const Ship* ship) {
    // Targeting itself clears the target, and nullptr clears it too; a destroyed ship is refused
    // and the old target is kept.
    if (ship == this) {
        target = ShipHandle{};
        return;
    }
    if (ship && ship->destroyed) return;
    target = ship ? ship->handle : ShipHandle{};
}

bool Ship::speedLimited() const {
    if (isPlayer()) return !flight_->space->leap.leaping;
    return computerPilot.phase != kPhaseUnlimited;
}

void Ship::step(FlightContext& game) {
    const double t = game.timing.gameFrameSeconds;
    stepRegeneration(t);
    const bool wasDisabled = disabled;
    // A ship is disabled below 20 percent hull, and the event is reported only on the frame it
    // becomes disabled.
    disabled = hull / stats.maxHull < 0.2;
    if (disabled && !wasDisabled && game.space) game.space->reportAbout(GameEventKind::ShipDisabled, *this);
    if (disabled) {
        // A disabled ship loses 15 percent of its velocity per second of game time, which is 0.3
        // percent in a 0.02 s frame.
        vx -= vx * 0.15 * t;
        vy -= vy * 0.15 * t;
    }
    const double s = speed();
    // Scaling both components by maxSpeed / s keeps the direction and sets the speed to exactly
    // maxSpeed.
    if (speedLimited() && s > stats.maxSpeed) {
        vx *= stats.maxSpeed / s;
        vy *= stats.maxSpeed / s;
    }
    y += vy * t;
    x += vx * t;
    if (isPlayer()) {
        // Distance is reported in the record's unit, where 100 px count as 30.
        game.space->report(
            GameEvent(GameEventKind::PlayerFlew).worth(speed() * t * kRecordedDistancePerPixel));
    }
    stepFrame(t);
    for (ShipPart& part : parts) stepPart(part, t);
}

// Hull mends first at half rate; shields only once the hull is full.
void Ship::stepRegeneration(double t) {
    if (energy < maxEnergy) energy += stats.energyRecharge * t;
    // Repair stops at or below 20 percent hull unless repairsWhileDisabled is set; energy
    // recharges regardless.
    if (repairsWhileDisabled || hull / stats.maxHull > 0.2) {
        if (hull < stats.maxHull) {
            hull += stats.repair * t / 2.0;
        } else if (shields < stats.maxShields) {
            shields += stats.repair * t;
        }
    }
    energy = std::clamp(energy, 0.0, maxEnergy);
    if (hull > stats.maxHull) hull = stats.maxHull;
    // Any negative hull is pinned at -1, which stays below zero, the condition applyHit returns.
    if (hull < 0) hull = -1;
    shields = std::clamp(shields, 0.0, stats.maxShields);
}

void Ship::stepFrame(double t) {
    const ShipClass& c = *class_;
    if (c.animationKind == kAnimationRotation) {
        // Rotation sheets show the nearest of 32 frames, 11.25 degrees apart, and the leftover
        // angle is drawn as extra rotation. Heading 100 gives 100 / 11.25 + 0.5 = 9.39, so frame 9
        // with a residual of 100 - 101.25 = -1.25.
        frame = static_cast<int>(heading / kFrameDegrees + 0.5);
        if (frame >= kRotationFrames || frame < 0) frame = 0;
        frameResidual = heading - frame * kFrameDegrees;
        return;
    }
    if (pauseTimer > 0) {
        pauseTimer -= t;
        return;
    }
    if (frameTimer > 0) {
        frameTimer -= t;
        return;
    }
    GameRandom& random = flight_->random;
    frameTimer = random.between(c.frameDelayMin, c.frameDelayMax);
    // Clamping keeps the frame on the sheet. A pass ends on reaching the last frame going
    // forwards, or frame 0 going backwards.
    frame = std::clamp(frame + (animationBackwards ? -1 : 1), 0, c.frameCount - 1);
    const bool passEnded = animationBackwards ? frame == 0 : frame == c.frameCount - 1;
    if (!passEnded) return;
    // A forward loop goes back to frame 0 on the same step it reaches the end. Every finished pass
    // draws a new pause, and ping-pong sheets turn round.
    if (c.animationKind == kAnimationLoop && !animationBackwards) frame = 0;
    pauseTimer = random.between(c.pauseMin, c.pauseMax);
    if (c.animationKind == kAnimationPingPong) animationBackwards = !animationBackwards;
}

// Parts notice the end of their strip one step later than the ship's own sheet does.
void Ship::stepPart(ShipPart& part, double t) {
    const ShipPartTemplate& shape = *part.shape;
    if (part.pauseTimer > 0) {
        part.pauseTimer -= t;
    } else if (part.frameTimer > 0) {
        part.frameTimer -= t;
    } else {
        GameRandom& random = flight_->random;
        part.frameTimer = random.between(shape.frameDelayMin, shape.frameDelayMax);
        part.frame += part.backwards ? -1 : 1;
        // The end is noticed only once the frame has moved past the strip, for example frame 4 of
        // a 4-frame strip.
        const bool pastEnd = part.backwards ? part.frame < 0 : part.frame > shape.frameCount - 1;
        if (pastEnd) {
            part.pauseTimer = random.between(shape.pauseMin, shape.pauseMax);
            const bool paused = part.pauseTimer != 0.0;
            if (shape.animationKind == kAnimationLoop) {
                part.frame = 0;
            } else if (shape.animationKind == kAnimationPingPong) {
                // A ping-pong part that drew a pause stays on its end frame. With no pause it
                // moves straight to the neighbouring frame, so the end frame is not shown twice:
                // going forward on 4 frames, that is frame 3 or frame 2.
                part.frame = part.backwards ? (paused ? 0 : 1)
                                            : (paused ? shape.frameCount - 1 : shape.frameCount - 2);
                part.backwards = !part.backwards;
            }
        }
        // The clamp also leaves parts of other animation kinds on their last frame, and a strip
        // with no frames at 0.
        part.frame = std::clamp(part.frame, 0, std::max(shape.frameCount - 1, 0));
    }
    part.visible = shape.visibleAt(integrity());
    // wasVisible makes a part break only on the step it turns invisible, not on every later step.
    if (part.wasVisible && !part.visible) breakPart(part);
    part.wasVisible = part.visible;
}

void Ship::breakPart(const ShipPart& part) {
    const ShipPartTemplate& shape = *part.shape;
    // Part centre in world coordinates: the ship's top-left corner plus the part's offset and half
    // its size.
    const double px = x - width / 2 + shape.xOffset + shape.width / 2;
    const double py = y - height / 2 + shape.yOffset + shape.height / 2;
    GameRandom& random = flight_->random;
    int set = 0;
    // Effect 1 picks explosion set 1 or 2 silently, effect 2 picks sets 3 to 5 with a heavy impact
    // sound, and effect 3 picks set 6 or 7 with an explosion sound. Any other effect leaves set 0.
    // The explosion always inherits the ship's velocity.
    switch (shape.breakEffect) {
        case 1:
            set = random.draw() % 2 + 1;
            break;
        case 2:
            if (flight_->sound) flight_->sound->playEffect(EffectSounds::kHeavyHullImpactGroup, px, py);
            set = random.draw() % 3 + 3;
            break;
        case 3:
            if (flight_->sound) flight_->sound->playEffect(EffectSounds::kExplosionGroup, px, py);
            set = random.draw() % 2 + 6;
            break;
        default:
            break;
    }
    flight_->space->explosions().spawn(px, py, vx, vy, set);
}

void Ship::draw(double viewX, double viewY) const {
    const int left = roundedInt(x - width / 2 - viewX);
    const int top = roundedInt(y - height / 2 - viewY);
    // The engine glow is drawn before the hull sheet, so the ship covers it.
    EngineGlow(*flight_).draw(*this, viewX, viewY);
    if (Sprite* sheet = class_->spinSprite.get()) {
        sheet->setFrame(frame);
        sheet->setPosition(0, 0);
        const bool rotating = class_->animationKind == kAnimationRotation && frameResidual != 0.0;
        // The sheet and the parts are drawn at the negated screen position, and only rotation
        // sheets get the residual angle.
        sheet->draw(-left, -top, rotating ? frameResidual : 0.0);
    }
    for (const ShipPart& part : parts) {
        Sprite* strip = part.shape->strip.get();
        if (!part.visible || !strip) continue;
        strip->setFrame(part.frame);
        strip->setPosition(0, 0);
        strip->draw(-(left + part.shape->xOffset), -(top + part.shape->yOffset), 0.0);
    }
}

bool Ship::addWeapon(int weapon, bool force) {
    const WeaponType& w = flight_->weapons->weapon(weapon);
    const size_t i = static_cast<size_t>(weapon);
    if (w.kind == kWeaponCannon) {
        // Cannons and turrets are capped by the class, and any other kind counts against the
        // missile total. force ignores the caps, so the fitted counts can exceed them.
        if (cannonsFitted >= stats.maxCannons && !force) return false;
        ++gunCounts[i];
        ++cannonsFitted;
    } else if (w.kind == kWeaponTurret) {
        if (turretsFitted >= stats.maxTurrets && !force) return false;
        ++gunCounts[i];
        ++turretsFitted;
    } else {
        if (missileTotal() >= maxMissiles && !force) return false;
        ++missileCounts[i];
    }
    stats.mass += w.mass;
    recomputeAgility();
    return true;
}

bool Ship::removeWeapon(int weapon) {
    const WeaponType& w = flight_->weapons->weapon(weapon);
    const size_t i = static_cast<size_t>(weapon);
    // The count list is chosen by isGun(), and the cannon and turret tallies follow the kind. A
    // weapon with none fitted changes nothing and returns false.
    std::vector<int>& counts = w.isGun() ? gunCounts : missileCounts;
    if (counts[i] < 1) return false;
    --counts[i];
    if (w.kind == kWeaponCannon) --cannonsFitted;
    if (w.kind == kWeaponTurret) --turretsFitted;
    stats.mass -= w.mass;
    recomputeAgility();
    return true;
}

int Ship::missileTotal() const {
    int total = 0;
    for (int n : missileCounts) total += n;
    return total;
}

void Ship::selectNextMissile() {
    const int count = static_cast<int>(missileCounts.size());
    if (count == 0) {
        selectedMissile = -1;
        return;
    }
    // The search starts after the current selection, or after slot 0 when nothing is selected, and
    // wraps round, so the start slot is checked last. With counts {0, 2, 0, 1} and slot 1
    // selected, it checks slot 2, then slot 3, and selects 3.
    const int start = std::max(selectedMissile, 0);
    int i = start;
    do {
        i = (i + 1) % count;
    } while (missileCounts[static_cast<size_t>(i)] <= 0 && i != start);
    selectedMissile = missileCounts[static_cast<size_t>(i)] > 0 ? i : -1;
}

double Ship::integrity() const {
    const double total = stats.maxHull + stats.maxShields;
    // A ship whose hull and shield maxima are both 0 reports 0.
    return total > 0 ? std::clamp((hull + shields) / total, 0.0, 1.0) : 0.0;
}

void Ship::setIntegrity(double fraction) {
    const double c = fraction * (stats.maxHull + stats.maxShields);
    // Hull fills first and shields take the rest. With maxHull 100 and maxShields 50, fraction 0.8
    // gives 120: hull 100 and shields 20. Fraction 0.5 gives 75: hull 75 and shields 0.
    if (stats.maxHull > c) {
        hull = c;
        shields = 0;
    } else {
        hull = stats.maxHull;
        shields = c - stats.maxHull;
    }
}

void Ship::restoreAll() {
    shields = stats.maxShields;
    hull = stats.maxHull;
    energy = maxEnergy;
}

void Ship::recomputeAgility() {
    acceleration = stats.thrustForce / stats.mass;
    turnRate = stats.turningForce / stats.mass;
}

void Ship::recomputeMass() {
    const ShipStats classStats = class_->stats();
    // Mass is rebuilt from the class value. Each installed upgrade is then applied against the
    // class stats, and each fitted weapon adds its count times its mass.
    stats.mass = classStats.mass;
    for (int upgrade : installedUpgrades) flight_->upgrades->upgrade(upgrade).applyToShip(stats, classStats);
    for (int i = 0; i < flight_->weapons->count(); ++i) {
        const size_t k = static_cast<size_t>(i);
        stats.mass += (gunCounts[k] + missileCounts[k]) * flight_->weapons->weapon(i).mass;
    }
    recomputeAgility();
}

double Ship::tradeInValue() const {
    // Everything counts at 70 percent: a class priced 10000 with two weapons priced 500 gives 7000
    // + 700 = 7700.
    double value = 0.7 * class_->price;
    for (int upgrade : installedUpgrades)
        value += 0.7 * flight_->upgrades->upgrade(upgrade).priceForClass(*class_);
    for (int i = 0; i < flight_->weapons->count(); ++i) {
        const size_t k = static_cast<size_t>(i);
        value += 0.7 * (gunCounts[k] + missileCounts[k]) * flight_->weapons->weapon(i).price;
    }
    return value;
}

void Ship::placeBesidePlanet(double planetX, double planetY, int planetWidth) {
    // The ship is placed just off the planet's right edge, level with its centre, and at rest.
    x = planetX + planetWidth / 2 + width / 2;
    y = planetY;
    vx = 0;
    vy = 0;
}

bool Ship::applyHit(const WeaponType& weapon) {
    const double d = weapon.damage;
    if (vulnerable) {
        // Damage goes to shields first, and any overflow carries into the hull: shields 5 and
        // damage 12 leave shields at 0 and take 7 off the hull. A hull already below zero takes no
        // more damage, and a ship that is not vulnerable takes none.
        if (shields > 0) {
            shields -= d;
            if (shields < 0) {
                hull += shields;
                shields = 0;
            }
        } else if (hull >= 0) {
            hull -= d;
        }
    }
    // An indestructible ship is held at 10 percent hull or more, so it can still become disabled
    // below 20 percent but never drops below zero.
    if (!destructible && hull / stats.maxHull < 0.1) hull = 0.1 * stats.maxHull;
    return hull < 0;
}

bool Ship::hitBy(const Shot& shot) const {
    // The shot's box comes from its current sprite frame, or from the weapon's frame size when the
    // weapon has no sprite.
    if (destroyed) return false;
    const WeaponType& w = flight_->weapons->weapon(shot.weapon);
    const Sprite* shotSprite = w.sprite.get();
    const int shotLeft = roundedInt(shot.x - w.frameWidth / 2);
    const int shotTop = roundedInt(shot.y - w.frameHeight / 2);
    const KitRect shotRect =
        shotSprite ? shotSprite->frameRect(shot.frame) : KitRect{0, 0, w.frameWidth, w.frameHeight};
    const int left = roundedInt(x - width / 2);
    const int top = roundedInt(y - height / 2);
    auto overlaps = [&](const Sprite* sheet, int frameIndex, int sx, int sy, int fw, int fh) {
        // Boxes first: most shots are nowhere near.
        if (shotLeft >= sx + fw || sx >= shotLeft + shotRect.w || shotTop >= sy + fh ||
            sy >= shotTop + shotRect.h) {
            return false;
        }
        // When either sheet or mask is missing, the box overlap alone counts as a hit.
        if (!sheet || !shotSprite || sheet->collisionMask().empty() || shotSprite->collisionMask().empty())
            return true;
        return sheet->collisionMask().overlaps(sheet->frameRect(frameIndex), sx, sy,
                                               shotSprite->collisionMask(), shotRect, shotLeft, shotTop);
    };
    // The hull sheet is tested first, then each visible part at its offset, and the first overlap
    // decides.
    if (overlaps(class_->spinSprite.get(), frame, left, top, width, height)) return true;
    for (const ShipPart& part : parts) {
        if (!part.visible) continue;
        const ShipPartTemplate& shape = *part.shape;
        if (overlaps(shape.strip.get(), part.frame, left + shape.xOffset, top + shape.yOffset, shape.width,
                     shape.height)) {
            return true;
        }
    }
    return false;
}

}  // namespace vantrell
