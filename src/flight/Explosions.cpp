/*
 * Keeps the current system's explosions. spawn adds a blast lasting near its set's base time, and
 * spawnShipDeath adds a ship's death blast tied to its handle plus bursts for wide ships. step
 * ages and moves the blasts, detaches the dying ships and removes the non-player wrecks together
 * after the pass. draw paints each blast's frame and its sparks.
 */
#include "flight/Explosions.h"

#include <algorithm>

#include "flight/DebrisSparks.h"
#include "flight/ExplosionSets.h"
#include "flight/FlightContext.h"
#include "flight/Ship.h"
#include "flight/SpaceScene.h"
#include "media/NumberFormat.h"

namespace vantrell {

void Explosions::spawn(double x, double y, double vx, double vy, int set) {
    const double base = flight_->explosionSets->set(set).baseDuration;
    // For a 500 ms base this gives about 300 to 700 ms.
    spawn(x, y, vx, vy, set, base + flight_->random.plusMinus(0.4 * base));
}

void Explosions::spawn(double x, double y, double vx, double vy, int set, double duration) {
    Explosion e;
    e.x = x;
    e.y = y;
    e.vx = vx;
    e.vy = vy;
    e.set = set;
    e.duration = duration;
    // The set's frames are spread over this blast's own duration, so a longer blast animates more
    // slowly.
    e.frameDuration = duration / flight_->explosionSets->set(set).frameCount;
    list_.push_back(e);
}

void Explosions::spawnShipDeath(Ship& ship) {
    GameRandom& random = flight_->random;
    // Ships under 20 wide get a medium set (3-5); all others get a large one (6-7).
    const int set = ship.width < 20 ? random.draw() % 3 + 3 : random.draw() % 2 + 6;
    spawn(ship.x, ship.y, ship.vx, ship.vy, set);
    // back() is the blast just pushed.
    list_.back().dyingShip = ship.handle;
    // Over 80 wide: 8 close bursts in sets 6-7, then 12 wider, faster ones in 3-5. Over 60: four
    // of each kind, all in sets 3-5.
    if (ship.width > 80) {
        spawnBursts(ship, 8, 30, 40, 6, 2);
        spawnBursts(ship, 12, 60, 400, 3, 3);
    } else if (ship.width > 60) {
        spawnBursts(ship, 4, 30, 40, 3, 3);
        spawnBursts(ship, 4, 60, 200, 3, 3);
    }
}

// Bursts go round the four quadrants in turn, each flung outwards from its corner.
void Explosions::spawnBursts(const Ship& ship, int count, int positionRange, int velocityRange, int setBase,
                             int setSpan) {
    static constexpr int kSigns[4][2] = {{1, 1}, {-1, 1}, {1, -1}, {-1, -1}};
    GameRandom& random = flight_->random;
    for (int i = 0; i < count; ++i) {
        const int* sign = kSigns[i % 4];
        // Offsets and speeds are drawn below their ranges and signed by quadrant; for example, i =
        // 5 uses kSigns[1], negative x and positive y.
        const int a = random.draw() % positionRange;
        const int b = random.draw() % positionRange;
        const int c = random.draw() % velocityRange;
        const int d = random.draw() % velocityRange;
        const int set = random.draw() % setSpan + setBase;
        spawn(ship.x + sign[0] * a, ship.y + sign[1] * b, ship.vx + sign[0] * c, ship.vy + sign[1] * d, set);
    }
}

void Explosions::step(SpaceScene& scene) {
    const double dt = flight_->timing.gameFrameSeconds;
    // Removed together after the pass: one sweep of the ship list however many die.
    std::vector<Ship*> wrecks;
    for (size_t i = 0; i < list_.size();) {
        Explosion& e = list_[i];
        // Elapsed and duration are in milliseconds; dt is in seconds.
        e.elapsed += dt * 1000.0;
        if (Ship* ship = scene.resolve(e.dyingShip)) {
            scene.detach(*ship);
            // Position and velocity are copied from the ship at the moment it is detached, so the
            // blast starts where the ship died.
            e.dyingShip = ship->handle;
            e.vx = ship->vx;
            e.vy = ship->vy;
            e.x = ship->x;
            e.y = ship->y;
            // The player's wreck stays in the list; the flight returns to the menu later.
            if (!scene.isPlayer(ship)) {
                wrecks.push_back(ship);
                // With the handle cleared, the blast drifts on at the wreck's last velocity.
                e.dyingShip = ShipHandle{};
            }
        }
        // An expired blast still had its ship detached above before the erase below drops it.
        if (e.elapsed > e.duration) {
            ++i;  // removed below with the others: one erase each would cost a move of the rest
            continue;
        }
        const ExplosionSet& set = flight_->explosionSets->set(e.set);
        // Clamped to the last frame: elapsed 520 at 31.25 ms per frame gives 16, shown as 15.
        e.frame = std::min(static_cast<int>(e.elapsed / e.frameDuration), set.frameCount - 1);
        // Only a blast still tied to a ship, the player's wreck, follows it here.
        if (const Ship* ship = scene.resolve(e.dyingShip)) {
            e.x = ship->x;
            e.y = ship->y;
        } else {
            e.x += e.vx * dt;
            e.y += e.vy * dt;
        }
        ++i;
    }
    std::erase_if(list_, [](const Explosion& e) { return e.elapsed > e.duration; });
    // Runs after the explosion list is done, removing all gathered wrecks in one call.
    scene.removeShips(wrecks);
}

void Explosions::draw(double viewX, double viewY) {
    for (const Explosion& e : list_) {
        const ExplosionSet& set = flight_->explosionSets->set(e.set);
        Sprite& strip = *set.strip;
        strip.setFrame(e.frame);
        strip.setPosition(0, 0);
        // The corner is rounded half away from zero to whole pixels and passed negated to the
        // sprite's draw.
        const double left = roundHalfAway(e.x - set.frameWidth / 2 - viewX);
        const double top = roundHalfAway(e.y - set.frameHeight / 2 - viewY);
        strip.draw(-left, -top, 0.0);
        // Sparks are drawn after each blast's frame, so they lie on top of it.
        DebrisSparks(*flight_).draw(e, viewX, viewY);
    }
}

}  // namespace vantrell
