/*
 * Covers the outfitting rules against the real game's catalogues and the player's ship. An item is
 * offered only where tech level and government allow it. Upgrade families stack by level, upgrade
 * prices come from the ship class, and weapons are bought against credits and free mounts and sold
 * back for what they cost. The fixture helpers resolve names through upgradeIndex and always act
 * on the current player ship and pilot, so a ship replaced mid-test is priced afresh.
 */
#include <gtest/gtest.h>

#include "../flight/FlightFixture.h"
#include "catalog/UpgradeCatalog.h"
#include "economy/Outfitting.h"
#include "galaxy/StarSystem.h"

namespace vantrell {
namespace {

class OutfittingTest : public FlightFixture {
protected:
    bool mayBuy(const std::string& name) {
        return outfitting::mayBuyUpgrade(player(), *game->upgrades, upgradeIndex(name), game->pilot->credits);
    }
    bool buy(const std::string& name) {
        return outfitting::buyUpgrade(player(), *game->pilot, *game->upgrades, upgradeIndex(name));
    }
    int price(const std::string& name) {
        return outfitting::upgradePrice(player(), *game->upgrades, upgradeIndex(name));
    }
};

TEST(ShopOffer, TechLevelAndGovernmentDecide) {
    StarSystem system;
    system.techLevel = 4;
    system.government = 3;
    const struct {
        int techLevel, government;
        bool offered;
    } cases[] = {{4, 0, true}, {0, 0, true}, {5, 0, false}, {4, 3, true}, {1, 2, false}, {100, 0, false}};
    for (const auto& c : cases) {
        EXPECT_EQ(outfitting::offered(system, c.techLevel, c.government), c.offered)
            << c.techLevel << " " << c.government;
    }
    // At tech level 0, only tech-0 items remain.
    system.techLevel = 0;
    EXPECT_TRUE(outfitting::offered(system, 0, 0));
    EXPECT_FALSE(outfitting::offered(system, 1, 0));
}

// Level 2 installed: level 1 and level 2 itself are refused, level 3 replaces it.
TEST_F(OutfittingTest, AHigherLevelReplacesTheFamilyAndNoLowerOneComesBack) {
    game->pilot->credits = 1e9;
    // Two families are now installed: Repair Bots, and the mass replacement family at level 2.
    ASSERT_TRUE(buy("Repair Bots"));
    ASSERT_TRUE(buy("Polymeratic Mass Replacement"));
    const struct {
        const char* name;
        bool allowed;
    } cases[] = {{"Polymer Mass Replacement", false},
                 {"Polymeratic Mass Replacement", false},
                 {"Magnetomic Mass Replacement", true},
                 {"Repair Droids", true},
                 {"Repair Bots", false}};
    for (const auto& c : cases) EXPECT_EQ(mayBuy(c.name), c.allowed) << c.name;

    const double credits = game->pilot->credits;
    ASSERT_TRUE(buy("Magnetomic Mass Replacement"));
    // Polymeratic is gone, leaving one entry per family.
    EXPECT_EQ(player().installedUpgrades,
              (std::vector<int>{upgradeIndex("Repair Bots"), upgradeIndex("Magnetomic Mass Replacement")}));
    EXPECT_DOUBLE_EQ(game->pilot->credits, credits - price("Magnetomic Mass Replacement"))
        << "the level it replaced is not refunded";
    // Once level 3 is installed, level 1 stays refused.
    EXPECT_FALSE(buy("Polymer Mass Replacement"));
}

TEST_F(OutfittingTest, AnUpgradeNeedsTheCreditsAndChangesTheShipAtOnce) {
    const std::string bay = "Extended Cargo Bay";
    // One credit short is refused outright and installs nothing.
    game->pilot->credits = price(bay) - 1;
    EXPECT_FALSE(buy(bay));
    EXPECT_TRUE(player().installedUpgrades.empty());

    game->pilot->credits = price(bay);
    const int capacity = player().shipClass().cargoCapacity;
    ASSERT_TRUE(buy(bay));
    // The bay adds 9 % to the class's base capacity, truncated: a base of 100 would become 109.
    EXPECT_EQ(player().stats.cargoCapacity, static_cast<int>(capacity * 1.09));
    // An exact price spends the credits down to zero.
    EXPECT_DOUBLE_EQ(game->pilot->credits, 0.0);
}

// Its price is a fraction of the class's own price, so another ship pays another price.
TEST_F(OutfittingTest, UpgradePricesFollowTheShipsClass) {
    const std::string hull = "Abrasive Hull Plating";
    const int here = price(hull);
    // The hull plating costs 2 % of the class price, truncated to whole credits.
    EXPECT_EQ(here, static_cast<int>(player().shipClass().price * 0.02));
    // Any class other than the current one will do, so this picks 1 unless the ship is already
    // class 1.
    const int other = player().classIndex == 0 ? 1 : 0;
    game->space->replacePlayerShip(std::make_unique<Ship>(*game, other, 0, "Other", 0, 0));
    EXPECT_EQ(price(hull), static_cast<int>(player().shipClass().price * 0.02));
    EXPECT_NE(price(hull), here);
}

TEST_F(OutfittingTest, WeaponsNeedCreditsAndRoomAndSellBackAtFullPrice) {
    const int laser = weaponIndex("Standard Laser");
    Ship& ship = player();
    while (ship.cannonsFitted < ship.stats.maxCannons) ship.addWeapon(laser, false);
    game->pilot->credits = 1e6;
    EXPECT_FALSE(outfitting::buyWeapon(ship, *game->pilot, *game->weapons, laser)) << "no free cannon mount";
    EXPECT_DOUBLE_EQ(game->pilot->credits, 1e6);

    const double tradeIn = ship.tradeInValue();
    ASSERT_TRUE(outfitting::sellWeapon(ship, *game->pilot, *game->weapons, laser));
    // A Standard Laser sells back for its full 2000.
    EXPECT_DOUBLE_EQ(game->pilot->credits, 1e6 + 2000.0);
    // The ship's trade-in value falls by 70 % of that, i.e. 1400.
    EXPECT_NEAR(tradeIn - ship.tradeInValue(), 0.7 * 2000.0, 1e-6) << "the shipyard counts 70 %";

    game->pilot->credits = 1999.0;
    EXPECT_FALSE(outfitting::buyWeapon(ship, *game->pilot, *game->weapons, laser)) << "short of credits";
    // The sale freed a mount, so 2000 credits, exactly the price, now buy the laser back.
    game->pilot->credits = 2000.0;
    EXPECT_TRUE(outfitting::buyWeapon(ship, *game->pilot, *game->weapons, laser));
    EXPECT_DOUBLE_EQ(game->pilot->credits, 0.0);

    const int missile = weaponIndex("Standard Missile");
    EXPECT_FALSE(outfitting::sellWeapon(ship, *game->pilot, *game->weapons, missile)) << "none to sell";
    game->pilot->credits = 1e6;
    int loaded = 0;
    while (outfitting::buyWeapon(ship, *game->pilot, *game->weapons, missile)) ++loaded;
    EXPECT_EQ(loaded, ship.maxMissiles) << "the rack is the limit";
    EXPECT_EQ(outfitting::weaponQuantity(ship, *game->weapons, missile), ship.maxMissiles);
}

}  // namespace
}  // namespace vantrell
