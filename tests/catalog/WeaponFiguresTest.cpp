#include <gtest/gtest.h>

#include "CatalogFixture.h"
#include "catalog/WeaponCatalog.h"
#include "catalog/WeaponFigures.h"

namespace vantrell {
namespace {

using WeaponFiguresTest = CatalogFixture;

// The shop's figures against the weapon table's own numbers: per shot, per second (damage
// times the rate of one gun or launcher), how far and how fast a shot flies, the pause between
// shots and the energy one takes.
TEST_F(WeaponFiguresTest, FiguresAreTheCataloguesOwn) {
    const WeaponCatalog catalog(kit, paths);
    struct Case {
        int weapon;
        double perShot, perSecond, range, speed, reload, energy;
        const char* firstLine;
    };
    const Case cases[] = {
        {6, 5, 13, 500, 500, 1 / 2.6, 0.5, "Damage: 5 a shot, 13 a second"},            // Standard Laser
        {16, 40, 50, 500, 500, 0.8, 15, "Damage: 40 a shot, 50 a second"},              // Interphasic Pulse
        {0, 50, 15, 1200, 800, 1 / 0.3, 0, "Damage: 50 a shot, 15 a second"},           // Standard Missile
        {5, 200, 60, 0, 0, 1 / 0.3, 5, "Damage: 200 a shot, 60 a second"},              // Standard Mine
        {10, 20, 51, 500, 500, 1 / 2.55, 4.5, "Damage: 20 a shot, 51 a second"},        // Dualitic Laser
    };
    for (const Case& c : cases) {
        const WeaponType& weapon = catalog.weapon(c.weapon);
        const WeaponFigures f = WeaponFigures::of(weapon);
        EXPECT_DOUBLE_EQ(f.damagePerShot, c.perShot) << weapon.name;
        EXPECT_NEAR(f.damagePerSecond, c.perSecond, 1e-9) << weapon.name;
        EXPECT_DOUBLE_EQ(f.range, c.range) << weapon.name;
        EXPECT_DOUBLE_EQ(f.speed, c.speed) << weapon.name;
        EXPECT_NEAR(f.reloadSeconds, c.reload, 1e-9) << weapon.name;
        EXPECT_DOUBLE_EQ(f.energyPerShot, c.energy) << weapon.name;
        EXPECT_EQ(f.text().substr(0, f.text().find('\n')), c.firstLine);
    }
    EXPECT_EQ(WeaponFigures::of(catalog.weapon(6)).text(),
              "Damage: 5 a shot, 13 a second\nRange: 500\nSpeed: 500\nReload: 0.38 s\nEnergy: 0.5 a shot");
}

}  // namespace
}  // namespace vantrell
