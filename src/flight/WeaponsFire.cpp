/*
 * Turns a ship's weapons into shots, and shots into blasts, damage and kills. The firing functions
 * time each weapon type against the game clock, scaled by game speed, and take energy per shot.
 * resolveHits runs over the scene's shot list once per frame. A player's shot is tested against
 * every ship near it, found through a ShipGrid built on the first such shot; any other shot is
 * tested only against its own target. resolveHits and expireShots both mark finished shots in
 * SpentShots and sweep them after their loop, so the indices stay valid while the loop runs.
 */
#include "flight/WeaponsFire.h"

#include <algorithm>
#include <cstring>
#include <optional>

#include "catalog/ShipCatalog.h"
#include "catalog/WeaponCatalog.h"
#include "flight/FlightContext.h"
#include "flight/PilotRoster.h"
#include "flight/Ship.h"
#include "flight/ShipGrid.h"
#include "flight/SpaceScene.h"
#include "flight/SpentShots.h"
#include "media/SoundSystem.h"
#include "media/Sprite.h"

namespace vantrell::weapons_fire {

namespace {

// Takes the clock difference as milliseconds (hence the 0.001) and compares it with the interval
// between shots. Example: rate 4 per second at speed 1 gives 0.25 s; a last shot at 1000 and a
// clock of 1300 give 0.3 s, so the weapon is ready. An exact 0.25 s is not ready, because the test
// is strict.
bool ready(const FlightContext& game, double lastFire, double rate) {
    return (game.timing.gameClock - lastFire) * 0.001 > 1.0 / (rate * game.timing.gameSpeed);
}

// Only the player's cannons turn. The difference from the heading is wrapped into (-180, 180] and
// held within 15 degrees. Example: heading 350 and aim 10 give d = -340, wrapped to 20; that is
// clamped to 365, which wraps to 5.
double cannonAngle(const FlightContext& game, const Ship& ship, double aim) {
    if (!game.space->isPlayer(&ship)) return ship.heading;
    double d = aim - ship.heading;
    if (d > 180.0) d -= 360.0;
    if (d <= -180.0) d += 360.0;
    double angle = d > 15.0 ? ship.heading + 15.0 : d < -15.0 ? ship.heading - 15.0 : aim;
    if (angle < 0) angle += 360.0;
    if (angle > 360.0) angle -= 360.0;
    return angle;
}

// Each index i is a weapon type, and gunCounts and lastGunFireTimes are indexed the same way. The
// rate is multiplied by the number of guns of that type, so two guns fire twice as often. Types
// are tried in catalogue order, so an earlier type can spend the energy a later one needed.
void fireGunTypes(FlightContext& game, Ship& ship, double aim, bool turretsOnly) {
    for (int i = 0; i < game.weapons->count(); ++i) {
        const size_t k = static_cast<size_t>(i);
        const int n = ship.gunCounts[k];
        const WeaponType& w = game.weapons->weapon(i);
        if (n <= 0 || (turretsOnly && w.kind != kWeaponTurret)) continue;
        if (!ready(game, ship.lastGunFireTimes[k], n * w.fireRate)) continue;
        if (w.energyPerShot > ship.energy) continue;
        const double angle = w.kind == kWeaponCannon ? cannonAngle(game, ship, aim) : aim;
        game.space->addShot(Shot::fire(game, i, ship.x, ship.y, angle, ship.vx, ship.vy, ship.gunOffset,
                                       ship.target, ship.handle));
        ship.energy -= w.energyPerShot;
        ship.lastGunFireTimes[k] = game.timing.gameClock;
    }
}

// Bookkeeping of a hit: the event for the pilot's record when the player fired, and the
// struck ship's memory of who attacked it.
bool strikes(FlightContext& game, const Shot& shot, Ship& struck) {
    // Without a hit, no standings or memories change.
    if (!struck.hitBy(shot)) return false;
    SpaceScene& scene = *game.space;
    Ship* owner = scene.resolve(shot.owner);
    // A hit by the player sets the struck ship's pilot attitude to 1, as well as reporting the
    // hit.
    if (scene.isPlayer(owner)) {
        scene.reportAbout(GameEventKind::ShipHit, struck, true);
        struck.computerPilot.attitude = 1;
    }
    // This applies only when the shot was aimed at this ship and its firer still exists. If the
    // struck ship was already targeting the firer, the firer logs the exchange; otherwise the
    // struck ship remembers the firer as its attacker.
    if (owner && shot.target == struck.handle && !owner->destroyed) {
        if (struck.target == owner->handle) {
            owner->computerPilot.lastExchangeTime = game.timing.gameClock;
        } else {
            struck.computerPilot.attacker = owner->handle;
        }
        struck.computerPilot.lastHitTime = game.timing.gameClock;
    }
    return true;
}

// The player's last word on the wreck: who fired the shot, or with what when the firing
// ship is gone already.
std::string withArticle(const std::string& noun) {
    // The article depends only on the first letter: "Ion Cannon" gives "an Ion Cannon". An empty
    // noun gives "a ".
    const bool vowel = !noun.empty() && std::strchr("AEIOUaeiou", noun.front()) != nullptr;
    return (vowel ? "an " : "a ") + noun;
}

// If the firing ship is gone, the weapon names the cause. An unnamed firer is named by its class
// with an article. A named firer gets "Destroyed by Name (Class)."
std::string deathCause(const FlightContext& game, const Shot& shot) {
    const Ship* owner = game.space->resolve(shot.owner);
    if (!owner) return "Destroyed by " + withArticle(game.weapons->weapon(shot.weapon).name) + ".";
    const std::string& className = game.shipClasses->shipClass(owner->classIndex).name;
    if (owner->name.empty()) return "Destroyed by " + withArticle(className) + ".";
    return "Destroyed by " + owner->name + " (" + className + ").";
}

void applyHitEffects(FlightContext& game, const Shot& shot, Ship& struck) {
    const WeaponType& w = game.weapons->weapon(shot.weapon);
    SpaceScene& scene = *game.space;
    // The blast starts at the shot's position but drifts with the struck ship.
    scene.explosions().spawn(shot.x, shot.y, struck.vx, struck.vy,
                             WeaponType::blastSet(w.hitBlast, game.random));
    const int hullImpact =
        w.kind == kWeaponMissile ? EffectSounds::kHeavyHullImpactGroup : EffectSounds::kLightHullImpactGroup;
    // The next sound in the group is used while the target still has shields. Example: a missile
    // on a shielded ship plays the heavy group plus 1.
    const int impact = hullImpact + (struck.shields > 0 ? 1 : 0);
    if (game.sound) game.sound->playEffect(impact, shot.x, shot.y);
    // The rest happens only when the hit is fatal.
    if (!struck.applyHit(w)) return;
    if (game.sound) game.sound->playEffect(EffectSounds::kExplosionGroup, struck.x, struck.y);
    if (scene.isPlayer(shot.owner)) {
        const double value = game.roster->validTemplate(struck.pilotTemplate)
                                 ? game.roster->pilotTemplate(struck.pilotTemplate).value
                                 : 0.0;
        scene.reportAbout(GameEventKind::ShipKilled, struck, true, value);
    }
    // The cause is taken before destroyShip, while the shot's owner can still be resolved.
    if (scene.isPlayer(&struck)) scene.playerDeathCause = deathCause(game, shot);
    scene.destroyShip(struck);
}

// How far from its centre a shot's frame reaches along either axis, with room for rounding.
double shotReach(const FlightContext& game, const Shot& shot) {
    const WeaponType& w = game.weapons->weapon(shot.weapon);
    const KitRect rect =
        w.sprite ? w.sprite->frameRect(shot.frame) : KitRect{0, 0, w.frameWidth, w.frameHeight};
    // The rectangle comes from the sprite frame when there is one, otherwise from the weapon's
    // frame size. Example: a 12 x 8 weapon with a 16 x 16 frame gives 18.
    return std::max({w.frameWidth, w.frameHeight, rect.w, rect.h}) + 2.0;
}

// The first ship in list order that a player's shot strikes. Only ships whose frames can
// reach the shot are tested; the others could not be struck.
Ship* playerShotStrikes(FlightContext& game, const Shot& shot, const ShipGrid& grid) {
    const auto& ships = game.space->ships();
    // grid.near gives indices into the scene's ship list.
    for (int i : grid.near(shot.x, shot.y, shotReach(game, shot))) {
        Ship& ship = *ships[static_cast<size_t>(i)];
        if (strikes(game, shot, ship)) return &ship;
    }
    return nullptr;
}

// The ship a shot strikes this frame, or nullptr; during the leap's streaks the player's
// ship is still tested but takes nothing. The grid of the ships is built for the first of
// the player's shots; nothing moves while the hits are resolved.
Ship* resolveShot(FlightContext& game, const Shot& shot, bool& effects, std::optional<ShipGrid>& grid) {
    SpaceScene& scene = *game.space;
    // Reset first so that a missed shot never keeps an earlier false value.
    effects = true;
    // Most shots strike nothing, so the owner is resolved only once one does.
    if (scene.isPlayer(shot.owner)) {
        if (!grid) grid.emplace(scene.ships());
        return playerShotStrikes(game, shot, *grid);
    }
    // A target that no longer resolves means the shot strikes nothing.
    Ship* target = scene.resolve(shot.target);
    if (!target || !strikes(game, shot, *target)) return nullptr;
    // The bookkeeping in strikes has already happened, but false makes the caller neither spend
    // the shot nor apply damage.
    if (scene.isPlayer(target) && scene.leap.leaping) effects = false;
    return target;
}

}  // namespace

void fireGuns(FlightContext& game, Ship& ship, double aim) {
    fireGunTypes(game, ship, aim, false);
}

void fireTurrets(FlightContext& game, Ship& ship, double aim) {
    fireGunTypes(game, ship, aim, true);
}

// A negative selectedMissile means no missile is chosen. The reload rate is scaled by the ship's
// missileRateFactor.
bool missileReloaded(const FlightContext& game, const Ship& ship) {
    if (ship.selectedMissile < 0) return false;
    const WeaponType& w = game.weapons->weapon(ship.selectedMissile);
    return ready(game, ship.lastMissileFireTime, ship.missileRateFactor * w.fireRate);
}

void fireMissile(FlightContext& game, Ship& ship) {
    if (ship.selectedMissile < 0) return;
    const size_t k = static_cast<size_t>(ship.selectedMissile);
    const WeaponType& w = game.weapons->weapon(ship.selectedMissile);
    if (!missileReloaded(game, ship)) return;
    // Launches only with a unit in stock and enough energy. The missile's mass leaves the ship, so
    // agility is recomputed.
    if (ship.missileCounts[k] >= 1 && ship.energy >= w.energyPerShot) {
        game.space->addShot(Shot::fire(game, ship.selectedMissile, ship.x, ship.y, ship.heading, ship.vx,
                                       ship.vy, ship.gunOffset, ship.target, ship.handle));
        --ship.missileCounts[k];
        ship.stats.mass -= w.mass;
        ship.recomputeAgility();
        ship.energy -= w.energyPerShot;
    }
    // The reload starts even when nothing was launched, so a press without stock or energy still
    // waits a full interval.
    ship.lastMissileFireTime = game.timing.gameClock;
    // An empty type hands the selection on to the next missile.
    if (ship.missileCounts[k] <= 0) ship.selectNextMissile();
}

void resolveHits(FlightContext& game) {
    auto& shots = game.space->shots();
    SpentShots spent(shots.size());
    // Built at most once, and only when a player's shot is tested.
    std::optional<ShipGrid> grid;
    for (size_t i = 0; i < shots.size(); ++i) {
        bool effects = true;
        Ship* struck = resolveShot(game, *shots[i], effects, grid);
        // Shots that struck nothing, or whose effects were suppressed, stay in flight.
        if (!struck || !effects) continue;
        spent.mark(i);
        applyHitEffects(game, *shots[i], *struck);
    }
    spent.sweep(shots);
}

void expireShots(FlightContext& game) {
    auto& shots = game.space->shots();
    const double now = game.timing.gameClock;
    SpentShots spent(shots.size());
    for (size_t i = 0; i < shots.size(); ++i) {
        const Shot& shot = *shots[i];
        // A shot whose expiry equals the clock lives one more frame.
        if (shot.expiry >= now) continue;
        const WeaponType& w = game.weapons->weapon(shot.weapon);
        // The end blast carries on with the shot's own velocity.
        game.space->explosions().spawn(shot.x, shot.y, shot.vx, shot.vy,
                                       WeaponType::blastSet(w.endBlast, game.random));
        spent.mark(i);
    }
    spent.sweep(shots);
}

}  // namespace vantrell::weapons_fire
