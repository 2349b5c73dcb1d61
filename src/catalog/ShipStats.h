#pragma once

namespace vantrell {

// The figures of a ship that upgrades set, in upgrade family order. A ship class gives its
// catalogue values as one record; a ship keeps its own, which its upgrades raise (or, for
// mass, lower) from the class's.
struct ShipStats {
    double mass = 0.0;
    double energyRecharge = 0.0;
    double repair = 0.0;  // hull and shield recovery
    double turningForce = 0.0;
    double maxSpeed = 0.0;
    double thrustForce = 0.0;
    double maxHull = 0.0;
    double maxShields = 0.0;
    int cargoCapacity = 0;
    double evade = 0.0;
    int maxCannons = 0;
    int maxTurrets = 0;
};

}  // namespace vantrell
