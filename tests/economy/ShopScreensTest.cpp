#include <gtest/gtest.h>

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
    EXPECT_EQ(weapons->description().text(), missile.description + "\n\n" + WeaponFigures::of(missile).text());
    click(250, 102);  // the second row: the Standard Laser
    const std::string& text = weapons->description().text();
    EXPECT_TRUE(text.ends_with("\n\nDamage: 5 a shot, 13 a second\nRange: 500\nSpeed: 500\nReload: 0.38 s\n"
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

}  // namespace
}  // namespace vantrell
