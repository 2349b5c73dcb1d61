#pragma once

#include <vector>

#include "events/ShipHandle.h"

namespace vantrell {

struct FlightContext;
class Ship;
class SpaceScene;

// One live explosion in world space. A death explosion follows its dying ship until the
// next step frees the ship (the player's wreck is followed to the end).
struct Explosion {
    double x = 0.0;
    double y = 0.0;
    double vx = 0.0;
    double vy = 0.0;
    int frame = 0;
    double elapsed = 0.0;
    int set = 0;
    double duration = 0.0;
    double frameDuration = 0.0;
    ShipHandle dyingShip;
};

// The explosion list of the current system.
class Explosions {
public:
    explicit Explosions(FlightContext& game) : flight_(&game) {}

    // Lasts the set's base duration give or take 40 percent.
    void spawn(double x, double y, double vx, double vy, int set);
    void spawn(double x, double y, double vx, double vy, int set, double duration);
    // The death blast of a ship plus the extra bursts of the big ones.
    void spawnShipDeath(Ship& ship);
    void step(SpaceScene& scene);
    void draw(double viewX, double viewY);
    void clear() { list_.clear(); }
    const std::vector<Explosion>& list() const { return list_; }

private:
    void spawnBursts(const Ship& ship, int count, int positionRange, int velocityRange, int setBase,
                     int setSpan);

    FlightContext* flight_;
    std::vector<Explosion> list_;
};

}  // namespace vantrell
