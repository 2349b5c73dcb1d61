/*
 * Tests the ship catalogue's picture lifetime and its derived figures. Preloaded classes hold
 * their pictures from the start and keep them, while other classes load on the first claim and
 * unload on the last release. Claims outside the table are ignored. The tests also check which
 * classes a shipyard sells, how the creator's parts take turns as integrity falls, and the
 * acceleration, turning, recovery and recharge figures.
 */
#include <gtest/gtest.h>

#include <vector>

#include "CatalogFixture.h"
#include "catalog/ShipCatalog.h"
#include "galaxy/Governments.h"
#include "support/GameData.h"

namespace vantrell {
namespace {

constexpr int kRedSlime = 17;
constexpr int kGiantSquid = 22;
constexpr int kCreator = 24;

using ShipCatalogTest = CatalogFixture;

// True when the spin sprite, the target sprite if the class names a target picture, and every part
// strip are all loaded.
bool allPicturesPresent(const ShipClass& c) {
    if (!c.spinSprite) return false;
    if (!c.targetPictureFile.empty() && !c.targetSprite) return false;
    for (const ShipPartTemplate& p : c.parts)
        if (!p.strip) return false;
    return true;
}

// True only when no spin sprite, target sprite or part strip of the class is loaded.
bool noPicturesPresent(const ShipClass& c) {
    if (c.spinSprite || c.targetSprite) return false;
    for (const ShipPartTemplate& p : c.parts)
        if (p.strip) return false;
    return true;
}

TEST_F(ShipCatalogTest, OnlyPreloadedClassesHavePicturesAtStart) {
    const ShipCatalog catalog(kit, paths);
    for (int i = 0; i < catalog.count(); ++i) {
        const ShipClass& c = catalog.shipClass(i);
        // At start a class has its pictures loaded exactly when it is marked as preloaded.
        EXPECT_EQ(c.imagesLoaded, c.imagesPreloaded) << c.name;
        EXPECT_TRUE(c.imagesLoaded ? allPicturesPresent(c) : noPicturesPresent(c)) << c.name;
    }
    EXPECT_FALSE(catalog.shipClass(kRedSlime).imagesPreloaded);
    EXPECT_TRUE(catalog.shipClass(kShuttle).imagesPreloaded);
}

TEST_F(ShipCatalogTest, MonsterPicturesLiveWhileAnyShipOfTheClassDoes) {
    ShipCatalog catalog(kit, paths);
    for (int monster : {kRedSlime, kGiantSquid, kCreator}) {
        const ShipClass& c = catalog.shipClass(monster);
        // Two claims stand for two ships of the class: the pictures must survive the first release
        // and go with the second.
        catalog.acquirePictures(monster);
        catalog.acquirePictures(monster);
        EXPECT_TRUE(c.imagesLoaded && allPicturesPresent(c)) << c.name;
        catalog.releasePictures(monster);
        EXPECT_TRUE(c.imagesLoaded) << c.name << ": one ship is still flying";
        catalog.releasePictures(monster);
        EXPECT_TRUE(!c.imagesLoaded && noPicturesPresent(c)) << c.name;
        // A stray release must not leave the count below zero and unload a later claim early.
        catalog.releasePictures(monster);
        EXPECT_EQ(catalog.pictureUsers(monster), 0);
        catalog.acquirePictures(monster);
        EXPECT_TRUE(c.imagesLoaded) << c.name;
        catalog.releasePictures(monster);
    }
}

TEST_F(ShipCatalogTest, PreloadedClassKeepsPicturesAfterItsLastShip) {
    ShipCatalog catalog(kit, paths);
    catalog.acquirePictures(kShuttle);
    catalog.releasePictures(kShuttle);
    EXPECT_TRUE(catalog.shipClass(kShuttle).imagesLoaded);
    EXPECT_TRUE(allPicturesPresent(catalog.shipClass(kShuttle)));
}

// Both a negative index and one past the end must leave the user count at zero and must not touch
// the table.
TEST_F(ShipCatalogTest, ClaimsOnIndicesOutsideTheTableAreIgnored) {
    ShipCatalog catalog(kit, paths);
    catalog.acquirePictures(-1);
    catalog.acquirePictures(catalog.count());
    catalog.releasePictures(catalog.count());
    EXPECT_EQ(catalog.pictureUsers(-1), 0);
    EXPECT_EQ(catalog.pictureUsers(catalog.count()), 0);
}

TEST_F(ShipCatalogTest, ShipyardListsIndependentAndOwnGovernmentClassesUpToTechLevel) {
    const ShipCatalog catalog(kit, paths);
    // Roboto's yard at tech level 9 must list exactly these classes in this order. The loop then
    // checks, for each of the five governments at tech 10, that every class sold is a preloaded
    // one.
    const std::vector<int> robotoTech9 = {4, 7, 8, 9, 10, 11, 12, 13, 15, 16, 26, 27, 28, 29};
    EXPECT_EQ(catalog.classesSoldAt(9, kGovernmentRoboto), robotoTech9);
    for (int government = 0; government < 5; ++government)
        for (int i : catalog.classesSoldAt(10, government))
            EXPECT_TRUE(catalog.shipClass(i).imagesPreloaded) << "monster " << i << " for sale";
}

// The creator's face breaks up quadrant by quadrant: at every integrity above its last stand,
// each quarter shows exactly one of its four pictures; below that the shield, then the spinning
// core, take over with no gap.
TEST_F(ShipCatalogTest, CreatorShowsExactlyOnePicturePerQuarterAtEveryIntegrity) {
    const ShipCatalog catalog(kit, paths);
    const ShipClass& creator = catalog.shipClass(kCreator);
    for (int step = 0; step <= 1000; ++step) {
        // The 1001 steps cover integrity 0 to 1 in thousandths, so each part's visibility
        // threshold is crossed.
        const double integrity = step / 1000.0;
        int perQuarter[2][2] = {};
        int core = 0;
        for (const ShipPartTemplate& p : creator.parts) {
            if (!p.visibleAt(integrity)) continue;
            // A 128-wide part on a 128-pixel grid is one quarter's picture, counted by its offset:
            // a part at (128, 0) counts for quarter [1][0]. Any other part, apart from the 83-wide
            // eyes, counts toward the core.
            if (p.width == 128 && p.xOffset % 128 == 0 && p.yOffset % 128 == 0)
                ++perQuarter[p.xOffset / 128][p.yOffset / 128];
            else if (p.width != 83)  // the eyes come and go on their own
                ++core;
        }
        if (integrity > 0.2) {
            for (auto& column : perQuarter)
                for (int n : column) EXPECT_EQ(n, 1) << "integrity " << integrity;
            EXPECT_EQ(core, 0) << "integrity " << integrity;
        } else {
            EXPECT_EQ(core, 1) << "integrity " << integrity;
        }
    }
}

TEST_F(ShipCatalogTest, ShipyardFigures) {
    const ShipCatalog catalog(kit, paths);
    struct Case {
        int shipClass;
        double acceleration, turnSpeed, recovery, rechargeRatio;
    };
    // The expected values are written as the divisions they come from, so EXPECT_DOUBLE_EQ
    // compares against the same quotient, for example 5000.0 / 15 for the shuttle's acceleration.
    const Case cases[] = {
        {kShuttle, 5000.0 / 15, 2000.0 / 15, 5.0 / 700, 5.0 / 100},
        {10, 300.0, 100.0, 2.5 / 300, 10.0 / 50},  // no shields: recovery over the hull alone
        {25, 0.0, 0.0, 0.0, 0.0},                  // the drill never moves or turns
    };
    for (const Case& c : cases) {
        const ShipClass& s = catalog.shipClass(c.shipClass);
        EXPECT_DOUBLE_EQ(s.acceleration(), c.acceleration) << s.name;
        EXPECT_DOUBLE_EQ(s.turnSpeed(), c.turnSpeed) << s.name;
        EXPECT_DOUBLE_EQ(s.recovery(), c.recovery) << s.name;
        EXPECT_DOUBLE_EQ(s.rechargeRatio(), c.rechargeRatio) << s.name;
    }
}

}  // namespace
}  // namespace vantrell
