/*
 * Checks two upgrade rules on the player's ship from FlightFixture: recomputing mass applies an
 * upgrade's effect to the class figure, and the trade-in value is seventy percent of hull,
 * upgrades and fitted weapons.
 */
#include "FlightFixture.h"
#include "catalog/UpgradeCatalog.h"

namespace vantrell {
namespace {

// Upgrades on a ship in play: the figures after a purchase and what they add to the trade-in.
using UpgradeTest = FlightFixture;

TEST_F(UpgradeTest, EffectsReadTheClassValueSoTheyNeverCompound) {
    Ship& ship = player();
    const ShipClass& c = ship.shipClass();
    ship.installedUpgrades = {upgradeIndex("Polymer Mass Replacement")};
    ship.recomputeMass();
    // A second recompute after swapping upgrades must not start from the already reduced mass, so
    // the expected value is 0.7 of the class mass, not 0.7 of 0.7.
    ship.installedUpgrades = {upgradeIndex("Magnetomic Mass Replacement")};
    ship.recomputeMass();
    double weapons = 0;
    // Weapon mass is added unchanged: guns and missiles of each type, times that type's unit mass.
    for (int i = 0; i < game->weapons->count(); ++i) {
        weapons += (ship.gunCounts[static_cast<size_t>(i)] + ship.missileCounts[static_cast<size_t>(i)]) *
                   game->weapons->weapon(i).mass;
    }
    EXPECT_DOUBLE_EQ(ship.stats.mass, 0.7 * c.mass + weapons);
    // Acceleration is refreshed from the new mass in the same recompute, not left at the old
    // figure.
    EXPECT_DOUBLE_EQ(ship.acceleration, ship.stats.thrustForce / ship.stats.mass);
}

TEST_F(UpgradeTest, TradeInCountsSeventyPercentOfEverything) {
    Ship& ship = player();
    const int bots = upgradeIndex("Repair Bots");
    ship.installedUpgrades = {bots};
    const ShipClass& c = ship.shipClass();
    // The upgrade's price depends on the hull it was bought for, so it is priced against this
    // class.
    double expected = 0.7 * c.price + 0.7 * game->upgrades->upgrade(bots).priceForClass(c);
    for (int i = 0; i < game->weapons->count(); ++i) {
        expected += 0.7 * (ship.gunCounts[static_cast<size_t>(i)] + ship.missileCounts[static_cast<size_t>(i)]) *
                    game->weapons->weapon(i).price;
    }
    EXPECT_DOUBLE_EQ(ship.tradeInValue(), expected);
    EXPECT_GT(expected, 0.7 * c.price) << "the starting laser counts";
}

}  // namespace
}  // namespace vantrell
