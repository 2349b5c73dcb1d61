#include "FlightFixture.h"
#include "catalog/UpgradeCatalog.h"

namespace vantrell {
namespace {

class UpgradeTest : public FlightFixture {
protected:
    ShipClass pricedAt(double price) const {
        ShipClass c;
        c.price = price;
        return c;
    }
};

TEST_F(UpgradeTest, PricesAreTruncatedFractionsOfTheClassPrice) {
    const std::tuple<const char*, double, int> cases[] = {
        {"Polymer Mass Replacement", 10000, 1000},
        {"Repair Bots", 10000, 500},
        {"Abrasive Hull Plating", 999, 19},
        {"Trans-Space Turrets", 1000, 800},
    };
    for (const auto& [name, price, expected] : cases) {
        EXPECT_EQ(game->upgrades->upgrade(upgradeIndex(name)).priceForClass(pricedAt(price)), expected) << name;
    }
}

TEST_F(UpgradeTest, EffectsReadTheClassValueSoTheyNeverCompound) {
    Ship& ship = player();
    const ShipClass& c = ship.shipClass();
    ship.installedUpgrades = {upgradeIndex("Polymer Mass Replacement")};
    ship.recomputeMass();
    ship.installedUpgrades = {upgradeIndex("Magnetomic Mass Replacement")};
    ship.recomputeMass();
    double weapons = 0;
    for (int i = 0; i < game->weapons->count(); ++i) {
        weapons += (ship.gunCounts[static_cast<size_t>(i)] + ship.missileCounts[static_cast<size_t>(i)]) *
                   game->weapons->weapon(i).mass;
    }
    EXPECT_DOUBLE_EQ(ship.mass, 0.7 * c.mass + weapons);
    EXPECT_DOUBLE_EQ(ship.acceleration, ship.thrustForce / ship.mass);
}

TEST_F(UpgradeTest, IntegerFiguresAreTruncated) {
    Ship& ship = player();
    const Upgrade& bay = game->upgrades->upgrade(upgradeIndex("Extended Cargo Bay"));
    const Upgrade& cannons = game->upgrades->upgrade(upgradeIndex("Trans-Space Cannons"));
    ShipClass& c = const_cast<ShipClass&>(ship.shipClass());
    const ShipClass saved = [&] {
        ShipClass copy;
        copy.cargoCapacity = c.cargoCapacity;
        copy.maxCannons = c.maxCannons;
        return copy;
    }();
    const std::pair<int, int> cargoCases[] = {{10, 10}, {100, 109}};
    for (const auto& [capacity, expected] : cargoCases) {
        c.cargoCapacity = capacity;
        bay.applyToShip(ship);
        EXPECT_EQ(ship.cargoCapacity, expected) << capacity;
    }
    c.maxCannons = 3;
    cannons.applyToShip(ship);
    EXPECT_EQ(ship.maxCannons, 6);
    c.cargoCapacity = saved.cargoCapacity;
    c.maxCannons = saved.maxCannons;
}

TEST_F(UpgradeTest, TradeInCountsSeventyPercentOfEverything) {
    Ship& ship = player();
    const int bots = upgradeIndex("Repair Bots");
    ship.installedUpgrades = {bots};
    const ShipClass& c = ship.shipClass();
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
