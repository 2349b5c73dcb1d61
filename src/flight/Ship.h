#pragma once

#include <array>
#include <string>
#include <vector>

#include "catalog/ShipStats.h"
#include "economy/CommodityCount.h"
#include "events/ShipHandle.h"
#include "flight/MissionShipSettings.h"
#include "flight/ShipPart.h"

namespace vantrell {

struct FlightContext;
class Shot;
class ShipClass;
class WeaponType;

// The phase of exit runs and arrivals, which flies above the class's top speed.
inline constexpr int kPhaseUnlimited = 2;

// What the computer pilots keep in mind about a ship: its behaviour with the counters that
// behaviour uses, and its memory of who shot at it.
struct ComputerPilotState {
    int behaviour = 0;
    // wander: the waypoint, (0, 0) while none is chosen
    int waypointX = 0;
    int waypointY = 0;
    int msBesidePlanet = 0;  // land
    // leave: the velocity when the exit run began
    int exitVx = 0;
    int exitVy = 0;
    // leave and arrive: kPhaseUnlimited during the exit run and the arrival, which lifts the
    // speed limit; wander: milliseconds wandered
    int phase = 0;
    ShipHandle attacker;
    double lastHitTime = 0.0;
    double lastExchangeTime = 0.0;
    int attitude = -1;  // to the player: -1 undecided, 0 no, 1 yes
};

// One craft in the current star system: the player's ship, a computer pilot's ship or a
// monster. Motion, regeneration, equipment, damage and its own drawing live here.
class Ship {
public:
    // A ship of a class, facing the system centre, with a random load of one commodity.
    Ship(FlightContext& game, int classIndex, int government, const std::string& name, double x, double y);
    ~Ship();
    Ship(const Ship&) = delete;
    Ship& operator=(const Ship&) = delete;

    // Steering for this frame's step; callers ask for +360 (left) or -360 (right) to turn
    // at the full rate.
    void turn(double degrees);
    void thrust(double factor);
    void reverse(double factor);
    // Thrust against the heading, taken only when it slows the ship.
    void brake();
    void step(FlightContext& game);
    void draw(double viewX, double viewY) const;

    double velocityHeading() const;
    bool isMovingBackwards() const;
    double speed() const;
    void setHeading(double h);
    // Self and destroyed ships are not taken; nullptr clears the target.
    void setTarget(const Ship* ship);
    bool addWeapon(int weapon, bool force);
    bool removeWeapon(int weapon);
    void selectNextMissile();
    double integrity() const;
    void setIntegrity(double fraction);
    void restoreAll();
    void recomputeMass();
    void recomputeAgility();
    double tradeInValue() const;
    void placeBesidePlanet(double planetX, double planetY, int planetWidth);
    // Takes the weapon's damage off shields, then hull; true when it leaves the ship destroyed.
    bool applyHit(const WeaponType& weapon);
    // Real pixel overlap of the shot's frame with this ship's frame and visible parts.
    bool hitBy(const Shot& shot) const;
    int missileTotal() const;
    const ShipClass& shipClass() const { return *class_; }

    int classIndex;
    double x;
    double y;
    int width;
    int height;
    double gunOffset;
    double vx = 0.0;
    double vy = 0.0;
    double heading = 0.0;
    double acceleration = 0.0;
    double turnRate = 0.0;
    double lastThrustClock = -1.0e9;  // gameClock of the last forward thrust (engine glow)
    // The class's figures as the installed upgrades and the fitted weapons' mass leave them.
    ShipStats stats;
    int missileLaunchers;
    int frame = 0;
    double frameResidual = 0.0;
    bool animationBackwards = false;
    double frameTimer = 0.0;
    double pauseTimer = 0.0;
    std::vector<int> gunCounts;
    std::vector<int> missileCounts;
    std::vector<double> lastGunFireTimes;
    double lastMissileFireTime;
    int missileRateFactor;
    int cannonsFitted = 0;
    int turretsFitted = 0;
    int selectedMissile = -1;
    // Given by the scene when the ship joins it; empty for a ship outside any scene.
    ShipHandle handle;
    ShipHandle target;
    std::string name;
    double maxEnergy;
    int maxMissiles;
    double shields;
    double hull;
    double energy;
    std::vector<ShipPart> parts;
    bool destroyed = false;
    bool disabled = false;
    int government;
    int pilotTemplate = 0;
    ComputerPilotState computerPilot;
    MissionShipSettings mission;
    bool missionMarker = false;
    bool destructible = true;
    bool repairsWhileDisabled = true;
    bool vulnerable = true;
    std::array<int, kCommodityCount> cargo{};
    std::vector<int> installedUpgrades;

private:
    void stepRegeneration(double dt);
    void stepFrame(double dt);
    void stepPart(ShipPart& part, double dt);
    void breakPart(const ShipPart& part);
    bool speedLimited() const;
    bool isPlayer() const;
    // Pushes the velocity by magnitude along a heading in degrees (the flight's own factor).
    void push(double headingDegrees, double magnitude);

    FlightContext* flight_;
    const ShipClass* class_;
};

}  // namespace vantrell
