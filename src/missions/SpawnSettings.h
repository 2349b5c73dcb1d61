#pragma once

namespace vantrell {

struct MissionsContext;
class Ship;

// What a ship group writes onto each ship it places or adopts. Every setting is off until
// named: a mission says what its ships may do. The arrival fields and the health change act
// once, when the ship is placed; the rest stay on the ship.
struct SpawnSettings {
    int shipId = 0;
    bool mayFlee = false;
    bool attackableByOthers = false;
    bool attackableByTeam = false;
    bool attacksOthers = false;
    bool attacksTeam = false;
    bool arrives = false;  // enters by quantum leap, from a direction between the two angles
    double angleFrom = 0.0;
    double angleTo = 0.0;
    bool followsPlayer = false;
    int followId = -1;
    bool marked = false;
    bool destructible = false;
    bool repairsWhenDisabled = false;
    bool damageable = false;
    int attackId = -1;
    int hostile = 0;
    double health = 0.0;  // above 0: the ship's integrity after placing

    // The ship now belongs to the mission numbered owner and keeps these settings; its
    // integrity is set when health is above 0. Arrival is the spawner's business.
    void applyTo(Ship& ship, int owner) const;
};

}  // namespace vantrell
