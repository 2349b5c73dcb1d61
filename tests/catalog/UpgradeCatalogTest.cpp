/*
 * Tests the upgrade catalogue against ship figures. Prices must be truncated fractions of a class
 * price, and each upgrade must set only its own family's figure, from the class value.
 * Whole-number figures must be truncated, and shop descriptions must state the family's effect in
 * percent. Upgrades are found by name, and figures are compared by family index through a fixed
 * array built from a ShipStats.
 */
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "catalog/ShipClass.h"
#include "catalog/UpgradeCatalog.h"

namespace vantrell {
namespace {

// A ship's upgradable figures in family order, as the upgrade table lists the families.
std::array<double, Upgrade::kFamilyCount> figures(const ShipStats& s) {
    // The array order must match Upgrade's family numbering. The tests read indices 8, 10 and 11
    // as the whole-number figures, so reordering here breaks them.
    return {s.mass,
            s.energyRecharge,
            s.repair,
            s.turningForce,
            s.maxSpeed,
            s.thrustForce,
            s.maxHull,
            s.maxShields,
            static_cast<double>(s.cargoCapacity),
            s.evade,
            static_cast<double>(s.maxCannons),
            static_cast<double>(s.maxTurrets)};
}

// Every figure different, so a family that sets the wrong one, or reads it from the wrong
// place, shows.
ShipStats classFigures() {
    // Designated initialisers must follow ShipStats' declaration order, or the code does not
    // compile.
    return ShipStats{.mass = 101,
                     .energyRecharge = 103,
                     .repair = 107,
                     .turningForce = 109,
                     .maxSpeed = 113,
                     .thrustForce = 127,
                     .maxHull = 131,
                     .maxShields = 137,
                     .cargoCapacity = 139,
                     .evade = 149,
                     .maxCannons = 151,
                     .maxTurrets = 157};
}

class UpgradeCatalogTest : public ::testing::Test {
protected:
    // After a missing name it records a failure and returns the first upgrade, so the test goes on
    // instead of reading past the table.
    const Upgrade& named(const std::string& name) const {
        for (int i = 0; i < catalog.count(); ++i) {
            if (catalog.upgrade(i).name == name) return catalog.upgrade(i);
        }
        ADD_FAILURE() << "no upgrade " << name;
        return catalog.upgrade(0);
    }

    UpgradeCatalog catalog;
};

TEST_F(UpgradeCatalogTest, PricesAreTruncatedFractionsOfTheClassPrice) {
    // Each tuple is an upgrade name, a class price and the expected integer price. The 999 case
    // gives 19, checking that a fractional product is truncated down.
    const std::tuple<const char*, double, int> cases[] = {
        {"Polymer Mass Replacement", 10000, 1000},
        {"Repair Bots", 10000, 500},
        {"Abrasive Hull Plating", 999, 19},
        {"Trans-Space Turrets", 1000, 800},
    };
    for (const auto& [name, price, expected] : cases) {
        ShipClass shipClass;
        shipClass.price = price;
        EXPECT_EQ(named(name).priceForClass(shipClass), expected) << name;
    }
}

// Each upgrade sets its family's figure, and only that one, to its factor times the class's
// value, whatever the ship had before: applying it over a higher value never compounds.
TEST_F(UpgradeCatalogTest, EachUpgradeSetsOnlyItsFamilysFigureFromTheClassValue) {
    const ShipStats shipClass = classFigures();
    const auto classValues = figures(shipClass);
    for (int i = 0; i < catalog.count(); ++i) {
        const Upgrade& upgrade = catalog.upgrade(i);
        ShipStats ship = shipClass;
        // The ship starts away from the class values on six figures, so an upgrade that scales the
        // ship's current value instead of the class's gives a different result.
        ship.cargoCapacity = ship.maxCannons = ship.maxTurrets = 1000;
        ship.mass = ship.maxSpeed = ship.evade = 1000.5;
        const auto before = figures(ship);
        upgrade.applyToShip(ship, shipClass);
        const auto after = figures(ship);
        for (int f = 0; f < Upgrade::kFamilyCount; ++f) {
            if (f != upgrade.family) {
                EXPECT_EQ(after[f], before[f]) << upgrade.name << " touched figure " << f;
                continue;
            }
            const double exact = upgrade.effectFactor * classValues[f];
            const bool whole = f == 8 || f == 10 || f == 11;  // cargo, cannons, turrets
            // For the whole figures the expected value is the exact product truncated toward zero
            // by the int cast.
            EXPECT_DOUBLE_EQ(after[f], whole ? static_cast<int>(exact) : exact) << upgrade.name;
        }
    }
}

TEST_F(UpgradeCatalogTest, WholeNumberFiguresAreTruncated) {
    struct Case {
        const char* upgrade;
        // A pointer to member lets each case name the int field it sets on the class and reads
        // back from the ship.
        int ShipStats::*figure;
        int classValue;
        int expected;
    };
    const Case cases[] = {
        {"Extended Cargo Bay", &ShipStats::cargoCapacity, 10, 10},  // 10.9
        {"Extended Cargo Bay", &ShipStats::cargoCapacity, 100, 109},
        {"Trans-Space Cannons", &ShipStats::maxCannons, 3, 6},
        {"Trans-Space Turrets", &ShipStats::maxTurrets, 0, 0},
    };
    // Apart from the one figure, ship and class start default-constructed. For example, cargo 100
    // under the cargo bay becomes 109, a 9% rise.
    for (const Case& c : cases) {
        ShipStats shipClass;
        shipClass.*c.figure = c.classValue;
        ShipStats ship;
        named(c.upgrade).applyToShip(ship, shipClass);
        EXPECT_EQ(ship.*c.figure, c.expected) << c.upgrade << " on " << c.classValue;
    }
}

// The shop's words come from the same family as the effect, with the factor as a percentage
// (a mass reduction counts down from the class's mass).
TEST_F(UpgradeCatalogTest, DescriptionsStateTheFamilysEffectInPercent) {
    const std::pair<const char*, const char*> cases[] = {
        {"Polymer Mass Replacement", "cutting the ship's empty mass by 10%."},
        {"Magnetomic Mass Replacement", "cutting the ship's empty mass by 30%."},
        {"Anti-matter Collision Generator", "recharges weapon energy 60% faster."},
        {"Nanoscopic Repair Bots", "mend hull and shields 45% faster."},
        {"Ionic Turning Thrusters", "turning force by 12%."},
        {"Trans-Space Deflector", "top speed by 70%."},
        {"Trans-Space Thruster", "the ship's thrust by 100%."},
        {"Tritanium Alloy Reinforcement", "maximum strength by 30%."},
        {"Polymorphic Shield", "maximum shields by 50%."},
        {"Extended Cargo Bay", "cargo capacity grows by 9%."},
        {"Holo Radiator", "evasion by 35%."},
        {"Trans-Space Cannons", "Doubles the number of forward cannon mounts the ship can carry."},
        {"Trans-Space Turrets", "Doubles the number of turret mounts the ship can carry."},
    };
    for (const auto& [name, words] : cases) {
        const std::string& description = named(name).description;
        EXPECT_NE(description.find(words), std::string::npos) << name << ": " << description;
        // A leftover '{' fails the case, so a description that still holds a brace-marked
        // placeholder is caught.
        EXPECT_EQ(description.find('{'), std::string::npos) << name << ": " << description;
    }
}

}  // namespace
}  // namespace vantrell
