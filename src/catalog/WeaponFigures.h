#pragma once

#include <string>

namespace vantrell {

class WeaponType;

// What a weapon does in numbers, read straight from its catalogue record, so that a buyer can
// weigh one against another: per gun for guns, per launcher for launched kinds.
struct WeaponFigures {
    double damagePerShot = 0.0;
    double damagePerSecond = 0.0;
    double range = 0.0;  // pixels a shot flies before it expires
    double speed = 0.0;  // pixels per second
    double reloadSeconds = 0.0;
    double energyPerShot = 0.0;

    static WeaponFigures of(const WeaponType& weapon);
    // The figures as the shop shows them under a weapon's description, one a line.
    std::string text() const;
};

}  // namespace vantrell
