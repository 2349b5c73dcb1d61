/*
 * Checks a Ship's flight rules through the shared FlightFixture: facing on creation, turn limits
 * and heading wrap, thrust and reverse from rest, the speed cap while turning, drift and repair
 * while disabled, the order of hull and shield repair and damage, the rotation frame index, and
 * weapon mounts and missile selection. Each test takes a ship from the fixture with player() or
 * addShip, sets its fields directly, calls one method or ship.step(*game), and then reads the
 * fields back.
 */
#include <cmath>

#include "FlightFixture.h"

namespace vantrell {
namespace {

using ShipMotionTest = FlightFixture;

TEST_F(ShipMotionTest, NewShipsFaceTheSystemCentre) {
    // Position and the heading that points at the origin. Heading 90 points towards negative y:
    // from (0, 100) the ship faces (0, -100). (200, 200) faces down-left on screen, which reads
    // 135.
    const std::pair<std::pair<double, double>, double> cases[] = {
        {{100, 0}, 180}, {{0, -100}, 270}, {{-100, 0}, 0}, {{0, 100}, 90}, {{200, 200}, 135},
    };
    for (const auto& [pos, heading] : cases) {
        Ship& ship = addShip(4, 0, pos.first, pos.second);
        EXPECT_NEAR(ship.heading, heading, 1e-2) << pos.first << "," << pos.second;
    }
}

TEST_F(ShipMotionTest, TurnIsLimitedByTurnRateAndWraps) {
    Ship& ship = player();
    ship.turnRate = 200;
    ship.heading = 358;
    // The request of 360 degrees is capped to a 4-degree step here, so 358 + 4 = 362 wraps to 2.
    ship.turn(360);
    EXPECT_NEAR(ship.heading, 2, 1e-9);
    // This request is within the cap: 2 - 1.5 = 0.5.
    ship.turn(-1.5);
    EXPECT_NEAR(ship.heading, 0.5, 1e-9);
    // The cap applies to negative turns too: 0.5 - 4 = -3.5 wraps to 356.5.
    ship.turn(-360);
    EXPECT_NEAR(ship.heading, 356.5, 1e-9);
}

TEST_F(ShipMotionTest, ThrustFromRestCountsThreeTermsAlongTheNose) {
    struct Case {
        double heading;
        double expectedVxInAt;  // in units of acceleration x t
        double factor;
        bool reverse;
    };
    const Case cases[] = {
        {0, 1, 1, false},      // take off and give back along 0 degrees, then accelerate
        {180, -3, 1, false},   // from rest the motion reads 0 degrees: all three terms point left
        {0, -1.5, 1, true},    // reverse: half of each, towards the tail
        {180, 0.5, 1, true},
    };
    for (const Case& c : cases) {
        Ship& ship = player();
        ship.vx = ship.vy = 0;
        ship.heading = c.heading;
        // The velocity change of one frame at full acceleration, so dividing vx by it gives each
        // case's count of terms.
        const double at = ship.acceleration * game->timing.gameFrameSeconds;
        if (c.reverse) {
            ship.reverse(c.factor);
        } else {
            ship.thrust(c.factor);
        }
        EXPECT_NEAR(ship.vx / at, c.expectedVxInAt, 2e-3) << c.heading << (c.reverse ? " reverse" : "");
    }
}

// Starts at full speed along 0 degrees with the nose at 90. Each iteration thrusts and steps, and
// the speed may never pass maxSpeed by more than 1e-6. By the end the velocity must point within 3
// degrees of the nose.
TEST_F(ShipMotionTest, TurningAtFullSpeedSwingsTheVelocityWithoutExceedingTheLimit) {
    Ship& ship = player();
    ship.heading = 0;
    ship.vx = ship.stats.maxSpeed;
    ship.vy = 0;
    ship.x = ship.y = 0;
    ship.heading = 90;
    runFor(3.0, 0.02, [&] {
        ship.thrust(1);
        ship.step(*game);
        EXPECT_LE(ship.speed(), ship.stats.maxSpeed + 1e-6);
    });
    EXPECT_NEAR(ship.velocityHeading(), 90, 3);
}

TEST_F(ShipMotionTest, DisabledShipDriftsAndMendsOnlyWhenAllowed) {
    Ship& ship = addShip(4, 0, 1000, 0);
    ship.shields = 0;
    ship.hull = 0.19 * ship.stats.maxHull;
    ship.vx = 100;
    ship.repairsWhileDisabled = false;
    game->timing.gameFrameSeconds = 0.1;
    ship.step(*game);
    EXPECT_TRUE(ship.disabled);
    // Drift loses 15% of the velocity per second: 100 - 100 * 0.15 * 0.1 = 98.5 after one 0.1 s
    // step.
    EXPECT_NEAR(ship.vx, 100 - 100 * 0.15 * 0.1, 1e-9);
    EXPECT_NEAR(ship.hull, 0.19 * ship.stats.maxHull, 1e-9) << "no repair below 20% without the flag";

    ship.repairsWhileDisabled = true;
    ship.stats.repair = ship.stats.maxHull;  // mends 5 % of the hull per 0.1 s step
    ship.step(*game);
    // 19% + 5% = 24% of the hull, above the 20% line.
    EXPECT_GT(ship.hull, 0.2 * ship.stats.maxHull);
    // The next step clears disabled now that the hull is past 20%.
    ship.step(*game);
    EXPECT_FALSE(ship.disabled);
}

TEST_F(ShipMotionTest, HullMendsFirstAndShieldsOnlyAfterTheHullIsFull) {
    Ship& ship = addShip(4, 0, 1000, 0);
    ship.hull = ship.stats.maxHull - 0.5;
    ship.shields = 0;
    ship.stats.repair = 20;  // hull +1 per 0.1 s step, shields +2
    game->timing.gameFrameSeconds = 0.1;
    ship.step(*game);
    // Only 0.5 was missing, so the +1 is clamped, and the shields get nothing in the same step.
    EXPECT_DOUBLE_EQ(ship.hull, ship.stats.maxHull) << "clamped at the maximum";
    EXPECT_DOUBLE_EQ(ship.shields, 0);
    ship.step(*game);
    // With the hull full, the next step adds the shields' +2.
    EXPECT_DOUBLE_EQ(ship.shields, 2);
}

TEST_F(ShipMotionTest, NonDestructibleShipKeepsTenPercentHull) {
    Ship& ship = addShip(4, 0, 1000, 0);
    ship.destructible = false;
    ship.shields = 0;
    const WeaponType& omega = game->weapons->weapon(weaponIndex("Destructonator"));
    // applyHit reports whether the hit destroyed the ship. A non-destructible ship is left at 10%
    // of its hull, and the same hit destroys it once the flag is set.
    EXPECT_FALSE(ship.applyHit(omega));
    EXPECT_DOUBLE_EQ(ship.hull, 0.1 * ship.stats.maxHull);
    ship.destructible = true;
    EXPECT_TRUE(ship.applyHit(omega));
}

TEST_F(ShipMotionTest, ShieldsTakeTheHitAndPassTheDeficitToTheHull) {
    Ship& ship = addShip(4, 0, 1000, 0);
    const WeaponType& laser = game->weapons->weapon(weaponIndex("Standard Laser"));
    ship.shields = 2;
    const double hull = ship.hull;
    // The 2 shield points absorb part of the 5 damage and the hull takes the 3 left over.
    ship.applyHit(laser);  // 5 damage
    EXPECT_DOUBLE_EQ(ship.shields, 0);
    EXPECT_DOUBLE_EQ(ship.hull, hull - 3);
    ship.vulnerable = false;
    // While vulnerable is false, a hit changes nothing.
    ship.applyHit(laser);
    EXPECT_DOUBLE_EQ(ship.hull, hull - 3);
}

TEST_F(ShipMotionTest, RotationFrameRoundsAndWrapsWithItsResidual) {
    // Heading, frame and residual, with 11.25 degrees per frame. 5.6 / 11.25 = 0.498 rounds to 0.
    // 5.7 gives 0.507, which rounds to 1 with residual 5.7 - 11.25. 354.4 rounds to 32, which
    // wraps to 0, while its residual stays 354.4. The residual is the heading minus frame times
    // 11.25, taken before the wrap.
    const std::tuple<double, int, double> cases[] = {
        {354.4, 0, 354.4}, {5.6, 0, 5.6}, {5.7, 1, 5.7 - 11.25}, {90, 8, 0}, {348.75, 31, 0},
    };
    Ship& ship = player();
    ship.vx = ship.vy = 0;
    for (const auto& [heading, frame, residual] : cases) {
        ship.heading = heading;
        ship.step(*game);
        EXPECT_EQ(ship.frame, frame) << heading;
        EXPECT_NEAR(ship.frameResidual, residual, 1e-9) << heading;
    }
}

TEST_F(ShipMotionTest, WeaponsRespectMountsAndAmmunitionUnlessForced) {
    Ship& ship = player();
    const int laser = weaponIndex("Standard Laser");
    const int missile = weaponIndex("Standard Missile");
    while (ship.cannonsFitted < ship.stats.maxCannons) ASSERT_TRUE(ship.addWeapon(laser, false));
    const double mass = ship.stats.mass;
    EXPECT_FALSE(ship.addWeapon(laser, false));
    // Forcing fits past the mount limit. The ship's mass grows by the weapon's mass, and
    // acceleration is recomputed as thrustForce / mass.
    EXPECT_TRUE(ship.addWeapon(laser, true));
    EXPECT_DOUBLE_EQ(ship.stats.mass, mass + game->weapons->weapon(laser).mass);
    EXPECT_DOUBLE_EQ(ship.acceleration, ship.stats.thrustForce / ship.stats.mass);
    while (ship.missileTotal() < ship.maxMissiles) ASSERT_TRUE(ship.addWeapon(missile, false));
    EXPECT_FALSE(ship.addWeapon(missile, false));
    // Removing a weapon that is not fitted fails.
    EXPECT_FALSE(ship.removeWeapon(weaponIndex("Omega Missile")));
    EXPECT_TRUE(ship.removeWeapon(laser));
}

TEST_F(ShipMotionTest, NextMissileSkipsEmptyRacksAndClearsWhenNoneLeft) {
    Ship& ship = player();
    ship.missileCounts.assign(ship.missileCounts.size(), 0);
    ship.selectedMissile = -1;
    // With every rack empty, the selection stays -1.
    ship.selectNextMissile();
    EXPECT_EQ(ship.selectedMissile, -1);
    ship.missileCounts[3] = 2;
    ship.missileCounts[5] = 1;
    ship.selectNextMissile();
    EXPECT_EQ(ship.selectedMissile, 3);
    ship.selectNextMissile();
    EXPECT_EQ(ship.selectedMissile, 5);
    ship.selectNextMissile();
    // Selection skips the empty racks and wraps: 3, then 5, then back to 3.
    EXPECT_EQ(ship.selectedMissile, 3);
}

}  // namespace
}  // namespace vantrell
