/*
 * Checks the weapon catalogue built from the fixture's kit and paths: each weapon's range, the
 * sprite frame a rotating shot shows for a given heading, and how each blast class maps to
 * explosion sets drawn from a GameRandom.
 */
#include <gtest/gtest.h>

#include <set>

#include "CatalogFixture.h"
#include "catalog/WeaponCatalog.h"
#include "media/GameRandom.h"

namespace vantrell {
namespace {

constexpr int kStandardLaser = 6;   // rotating
constexpr int kStandardPulse = 12;  // not rotating

using WeaponCatalogTest = CatalogFixture;

TEST_F(WeaponCatalogTest, RangeIsHowFarAShotFliesInItsLifetime) {
    const WeaponCatalog catalog(kit, paths);
    struct Case {
        int weapon;
        double range;
    };
    // Indices are positions in the catalogue; a weapon whose shot has speed 0 has range 0 however
    // long the shot lives.
    const Case cases[] = {
        {0, 1200},  // Standard Missile
        {4, 4000},  // Standard Torpedo
        {5, 0},     // Standard Mine: speed 0, it never leaves its launch point
        {kStandardLaser, 500},
        {23, 2400},   // Blue Sphere
        {24, 32000},  // Destructonator
        {25, 0},      // Power Mine
        {26, 2000},   // Quantum Missile
    };
    for (const Case& c : cases)
        EXPECT_DOUBLE_EQ(catalog.weapon(c.weapon).range, c.range) << catalog.weapon(c.weapon).name;
}

TEST_F(WeaponCatalogTest, RotatingShotFrameFollowsHeadingAndWraps) {
    const WeaponCatalog catalog(kit, paths);
    const WeaponType& laser = catalog.weapon(kStandardLaser);
    struct Case {
        double heading;
        int frame;
    };
    // The 90 → 8 case implies 32 frames of 11.25 degrees, rounded to the nearest frame: 5.6 is
    // under half a frame (5.625) and gives 0, while 5.7 gives 1. 354.4 passes 31.5 frames
    // (354.375) and wraps to 0. Negative headings, as listed, give 0.
    const Case cases[] = {
        {0, 0}, {5.6, 0}, {5.7, 1}, {90, 8}, {348.75, 31}, {354.4, 0}, {355, 0}, {360, 0}, {-3, 0}, {-20, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(laser.frameForHeading(c.heading), c.frame) << "heading " << c.heading;
    // A shot that does not rotate stays on frame 0 even at 90 degrees, where the laser would show
    // frame 8.
    EXPECT_EQ(catalog.weapon(kStandardPulse).frameForHeading(90), 0);
}

TEST(WeaponTypeTest, BlastClassesPickTheirExplosionSets) {
    struct Case {
        int explosionClass;
        std::set<int> sets;
    };
    // Each class maps to its own run of sets: 0 to set 0 alone, 1 to sets 1–2, 2 to sets 3–5, 3 to
    // sets 6–7.
    const Case cases[] = {{0, {0}}, {1, {1, 2}}, {2, {3, 4, 5}}, {3, {6, 7}}};
    GameRandom random(7);
    for (const Case& c : cases) {
        std::set<int> seen;
        // With the fixed seed 7, 200 draws per class are enough to see every set of that class,
        // and the run repeats the same way each time.
        for (int i = 0; i < 200; ++i) seen.insert(WeaponType::blastSet(c.explosionClass, random));
        EXPECT_EQ(seen, c.sets) << "class " << c.explosionClass;
    }
}

TEST(WeaponTypeTest, BlastClassZeroStillConsumesARandomDraw) {
    GameRandom blasts(99);
    GameRandom twin(99);
    // Class 0 has a single set, yet it still uses up one draw. Later draws therefore stay in step
    // with a generator that drew once, whatever class was asked for.
    WeaponType::blastSet(0, blasts);
    twin.draw();
    EXPECT_EQ(blasts.draw(), twin.draw());
}

}  // namespace
}  // namespace vantrell
