#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "../flight/FlightFixture.h"
#include "catalog/UpgradeCatalog.h"
#include "catalog/WeaponFigures.h"
#include "economy/UpgradeShopScreen.h"
#include "economy/WeaponsShopScreen.h"
#include "galaxy/Galaxy.h"
#include "media/InputManager.h"
#include "media/NumberFormat.h"

namespace vantrell {
namespace {

constexpr int kUpgradeBuyX = 577, kUpgradeBuyY = 497;

// Both outfitting shops on the real game, installed afresh so that the test can read them,
// in the start system with the tech level and government each test gives it.
class ShopScreensTest : public FlightFixture {
protected:
    void SetUp() override {
        FlightFixture::SetUp();
        if (HasFatalFailure()) return;
        weapons = &installFreshScreen<WeaponsShopScreen>(kStateWeapons);
        upgrades = &installFreshScreen<UpgradeShopScreen>(kStateUpgrades);
    }
    void open(int state, int techLevel, int government = 0) {
        game->galaxy->current().techLevel = techLevel;
        game->galaxy->current().government = government;
        game->setGameState(state);
        game->runFrame();
    }
    std::vector<std::string> names(const ListBox& list) const {
        std::vector<std::string> rows;
        for (int i = 0; i < list.rowCount(); ++i) rows.push_back(list.column(0, i));
        return rows;
    }

    WeaponsShopScreen* weapons = nullptr;
    UpgradeShopScreen* upgrades = nullptr;
};

TEST_F(ShopScreensTest, WeaponsOnOfferFollowTheTechLevelAndNeverIncludeMonsterShots) {
    open(kStateWeapons, 1);
    EXPECT_EQ(names(weapons->list()), (std::vector<std::string>{"Standard Missile", "Standard Laser"}));
    EXPECT_EQ(weapons->list().column(1, 1), "1") << "the starting laser";
    EXPECT_EQ(weapons->list().column(2, 1), "2,000");
    game->setGameState(kStateSpace);
    game->runFrame();

    open(kStateWeapons, 10);
    int shopWeapons = 0;
    for (int w = 0; w < game->weapons->count(); ++w) shopWeapons += game->weapons->weapon(w).techLevel <= 10;
    EXPECT_EQ(weapons->list().rowCount(), shopWeapons);
    for (const std::string& name : names(weapons->list())) EXPECT_EQ(name.find("Slime"), std::string::npos);
}

// The description of the weapon chosen ends with its figures, and follows the selection.
TEST_F(ShopScreensTest, TheDescriptionEndsWithTheSelectedWeaponsFigures) {
    open(kStateWeapons, 1);
    const WeaponType& missile = game->weapons->weapon(0);
    EXPECT_EQ(weapons->description().text(),
              missile.description + "\n\n" + WeaponFigures::of(missile).text());
    click(250, 102);  // the second row: the Standard Laser
    const std::string& text = weapons->description().text();
    EXPECT_TRUE(
        text.ends_with("\n\nDamage: 5 a shot, 13 a second\nRange: 500\nSpeed: 500\nReload: 0.38 s\n"
                       "Energy: 0.5 a shot"))
        << text;
}

TEST_F(ShopScreensTest, TheBKeyBuysTheSelectedWeaponAndANoTechSystemSellsNothing) {
    open(kStateWeapons, 1);
    const double credits = game->pilot->credits;
    holdKey(kKeyB, true);
    game->runFrame();
    holdKey(kKeyB, false);
    game->runFrame();
    game->runFrame();
    // One on the frame it went down and one on the frame it came up.
    EXPECT_EQ(weapons->list().column(1, 0), "2");
    EXPECT_DOUBLE_EQ(game->pilot->credits, credits - 2 * 75.0);
    game->setGameState(kStateSpace);
    game->runFrame();

    open(kStateWeapons, 0);
    EXPECT_EQ(weapons->list().rowCount(), 0);
    holdKey(kKeyB, true);
    game->runFrame();
    EXPECT_DOUBLE_EQ(game->pilot->credits, credits - 2 * 75.0);
}

TEST_F(ShopScreensTest, UpgradesArePricedForTheShipAndBuyIsOfferedOnlyWhenAllowed) {
    open(kStateUpgrades, 9);
    const ListBox& list = upgrades->list();
    ASSERT_EQ(list.rowCount(), game->upgrades->count());
    EXPECT_EQ(list.column(0, 30), "Trans-Space Storage Bay") << "catalogue order";
    for (int u = 0; u < list.rowCount(); ++u) {
        EXPECT_EQ(list.column(2, u),
                  formatMoney(game->upgrades->upgrade(u).priceForClass(player().shipClass()), false, true));
    }
    EXPECT_TRUE(upgrades->buyEnabled());

    click(kUpgradeBuyX, kUpgradeBuyY);
    EXPECT_EQ(player().installedUpgrades, std::vector<int>{0});
    game->runFrame();  // "Buy" follows the selection at the start of a frame
    EXPECT_FALSE(upgrades->buyEnabled()) << "installed already";

    game->setGameState(kStateSpace);
    game->runFrame();
    player().installedUpgrades.clear();
    game->pilot->credits = 0.0;
    open(kStateUpgrades, 3);
    EXPECT_EQ(upgrades->list().column(0, 0), "Polymer Mass Replacement");
    EXPECT_FALSE(upgrades->buyEnabled()) << "no credits";
}

// A trade either shop refuses says why along the bottom of the screen, in the terms of what
// stands in the way: the credits (with the price), the mounts or racks, what is installed,
// or nothing on board to sell. Weapons at tech level 1: the Standard Missile (row 0, chosen
// on opening) and the Standard Laser (row 1); upgrades at tech level 3 start with the
// Polymer Mass Replacement, also chosen on opening.
TEST_F(ShopScreensTest, ARefusedTradeSaysWhy) {
    const int missile = weaponIndex("Standard Missile");
    const int polymer = upgradeIndex("Polymer Mass Replacement");
    const int polymeratic = upgradeIndex("Polymeratic Mass Replacement");
    const auto press = [this](int key) { return [this, key] { tap(key); }; };
    const auto clickBuyUpgrade = [this] { click(kUpgradeBuyX, kUpgradeBuyY); };
    const auto chooseLaser = [this, press] {
        click(250, 102);
        press(kKeyB)();
    };
    const std::string polymerPrice =
        formatMoney(game->upgrades->upgrade(polymer).priceForClass(player().shipClass()), false, true);
    const struct {
        const char* what;
        int state;
        std::function<void()> prepare;
        std::function<void()> trade;
        std::string said;
    } cases[] = {
        {"weapon without the credits", kStateWeapons, [&] { game->pilot->credits = 1999; }, chooseLaser,
         "Not enough credits: Standard Laser costs 2,000."},
        {"cannon mounts all taken", kStateWeapons,
         [&] { player().cannonsFitted = player().stats.maxCannons; }, chooseLaser, "No free cannon mount."},
        {"missile racks full", kStateWeapons,
         [&] { player().missileCounts[static_cast<size_t>(missile)] = player().maxMissiles; }, press(kKeyB),
         "No free place in the missile racks."},
        {"nothing to sell", kStateWeapons, [&] { player().missileCounts[static_cast<size_t>(missile)] = 0; },
         press(kKeyS), "No Standard Missile on board to sell."},
        {"upgrade without the credits", kStateUpgrades, [&] { game->pilot->credits = 0; }, clickBuyUpgrade,
         "Not enough credits: Polymer Mass Replacement costs " + polymerPrice + "."},
        {"upgrade installed already", kStateUpgrades, [&] { player().installedUpgrades = {polymer}; },
         clickBuyUpgrade, "Polymer Mass Replacement is installed already."},
        {"a better one installed", kStateUpgrades, [&] { player().installedUpgrades = {polymeratic}; },
         clickBuyUpgrade, "A better Polymeratic Mass Replacement is installed."},
    };
    for (const auto& c : cases) {
        game->pilot->credits = 1e9;
        player().cannonsFitted = 0;
        player().missileCounts[static_cast<size_t>(missile)] = 0;
        player().installedUpgrades.clear();
        game->notice.show("");
        c.prepare();
        open(c.state, c.state == kStateWeapons ? 1 : 3);
        const double credits = game->pilot->credits;
        c.trade();
        EXPECT_EQ(game->notice.text(), c.said) << c.what;
        EXPECT_EQ(game->pilot->credits, credits) << c.what << ": nothing was bought or sold";
        game->setGameState(kStateSpace);
        game->runFrame();
    }
}

}  // namespace
}  // namespace vantrell
