#pragma once

#include <memory>

#include "events/ShipHandle.h"

namespace vantrell {

struct FlightContext;
class Ship;
class WeaponType;

// A projectile in the current system: a gun bolt flying straight, or a missile, torpedo,
// mine or monster shot with a motor that may home on its target.
class Shot {
public:
    // Fires weapon w from a ship at (sx, sy) along angle; plays its sound and reports it
    // when the player fired.
    static std::unique_ptr<Shot> fire(FlightContext& game, int w, double sx, double sy, double angle,
                                      double svx, double svy, double gunOffset, ShipHandle target,
                                      ShipHandle owner);

    void motorStep(FlightContext& game);
    void steerAndMove(FlightContext& game);
    void draw(FlightContext& game, double cameraX, double cameraY);

    int weapon = 0;
    double x = 0.0;
    double y = 0.0;
    double vx = 0.0;
    double vy = 0.0;
    double heading = 0.0;
    double expiry = 0.0;
    double tracking = 0.0;
    ShipHandle target;
    ShipHandle owner;
    int frame = 0;
    bool guided = false;
};

}  // namespace vantrell
