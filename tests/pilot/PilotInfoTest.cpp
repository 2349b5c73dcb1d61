/*
 * Tests the text builders of the pilot info screen, then the info and awards screens on a started
 * game. The text functions take a Pilot built from Governments alone, while the screen tests drive
 * the game with frames and with clicks at fixed button middles. They also check when the info
 * window is kept and when it is built afresh.
 */
#include <gtest/gtest.h>

#include <memory>

#include "catalog/UpgradeCatalog.h"
#include "catalog/WeaponCatalog.h"
#include "economy/CommodityTable.h"
#include "economy/StockMarket.h"
#include "flight/SpaceScene.h"
#include "galaxy/Governments.h"
#include "galaxy/Relations.h"
#include "media/GameRandom.h"
#include "media/HeadlessKit.h"
#include "media/InputManager.h"
#include "pilot/AwardsScreen.h"
#include "pilot/Pilot.h"
#include "pilot/PilotInfoScreen.h"
#include "pilot/PilotInfoTexts.h"
#include "support/GameFixture.h"

namespace vantrell {
namespace {

TEST(PilotInfoTextsTest, AccuracyIsTruncatedAndPerfectBeforeTheFirstShot) {
    struct Case {
        int fired;
        int hit;
        const char* text;
    };
    const Case cases[] = {
        {0, 0, "100.00%"}, {7, 3, "42.00%"}, {3, 2, "66.00%"}, {7, 7, "100.00%"}, {9, 0, "0.00%"}};
    Governments governments;
    Pilot pilot(governments);
    for (const Case& c : cases) {
        pilot.shotsFired = c.fired;
        pilot.shotsHit = c.hit;
        EXPECT_EQ(pilotinfo::accuracyText(pilot), c.text) << c.hit << " of " << c.fired;
    }
}

TEST(PilotInfoTextsTest, ANewPilotsRelationsListEveryGovernment) {
    Governments governments;
    Pilot pilot(governments);
    const Relations relations(governments, pilot);
    // One line per government, in index order, with no trailing newline.
    EXPECT_EQ(pilotinfo::relationsText(governments, relations),
              "Independent: 100.00\nPirate: -100.00\nMuterran: 10.00\nRoboto: 10.00\nKermodeon: 10.00");
}

TEST(PilotInfoTextsTest, CargoAndStocksCountInTonsAndSharesOrSayNone) {
    Governments governments;
    Pilot pilot(governments);
    const CommodityTable commodities;
    GameRandom random(3);
    const StockMarket market(random);
    // An empty hold and an empty portfolio both read "None".
    EXPECT_EQ(pilotinfo::cargoText(pilot, commodities), "None");
    EXPECT_EQ(pilotinfo::stocksText(pilot, market), "None");

    pilot.cargo[2] = 1;
    pilot.cargo[7] = 12;
    // A count of 1 takes "ton", larger counts take "tons".
    EXPECT_EQ(pilotinfo::cargoText(pilot, commodities),
              "1 ton of " + commodities.name(2) + "\n12 tons of " + commodities.name(7));
    // The extra text is appended as given. Its leading newline is dropped when the pilot carries
    // nothing, and kept as the separator otherwise.
    EXPECT_EQ(pilotinfo::cargoText(Pilot(governments), commodities, "\n1 tons of Data Rod\n5 tons of Flyers"),
              "1 tons of Data Rod\n5 tons of Flyers");
    EXPECT_EQ(
        pilotinfo::cargoText(pilot, commodities, "\n1 tons of Data Rod"),
        "1 ton of " + commodities.name(2) + "\n12 tons of " + commodities.name(7) + "\n1 tons of Data Rod");
    pilot.shares[0] = 20;
    pilot.shares[19] = 1;
    EXPECT_EQ(pilotinfo::stocksText(pilot, market),
              "20 shares of " + market.stocks[0].name + "\n1 share of " + market.stocks[19].name);
}

// Screens and the texts that need the catalogues run on a started game.
class PilotInfoScreenTest : public GameFixture {
protected:
    // A dynamic_cast to a reference throws if the screen there is of another type.
    PilotInfoScreen& info() { return dynamic_cast<PilotInfoScreen&>(*game->screens.screen(kStatePilotInfo)); }
    AwardsScreen& awards() { return dynamic_cast<AwardsScreen&>(*game->screens.screen(kStateAwards)); }
    void giveAward(const std::string& name, const std::string& description, const std::string& picture) {
        game->pilot->awards.push_back(std::make_unique<Award>(Award{name, description, picture}));
    }
    // Button middles on the screen.
    static constexpr int kAwardsX = 500, kDoneX = 630, kInfoButtonsY = 512;
    // The middle of the Done button on the awards screen.
    static constexpr int kAwardsDoneX = 580, kAwardsDoneY = 459;
};

TEST_F(PilotInfoScreenTest, WeaponsGunsFirstThenMissilesWithPluralsAndUpgradesByName) {
    const WeaponCatalog& weapons = *game->weapons;
    std::vector<int> guns(static_cast<size_t>(weapons.count()), 0);
    std::vector<int> missiles(guns.size(), 0);
    guns[6] = 2;
    guns[1] = 1;
    missiles[20] = 5;
    // Guns come before missiles, and within each kind weapons follow index order. A count above
    // one adds an "s" to the name.
    EXPECT_EQ(pilotinfo::weaponsText(guns, missiles, weapons), "1 " + weapons.weapon(1).name + "\n2 " +
                                                                   weapons.weapon(6).name + "s\n5 " +
                                                                   weapons.weapon(20).name + "s");
    // With nothing mounted the text is empty, not "None".
    EXPECT_EQ(pilotinfo::weaponsText(std::vector<int>(guns.size(), 0), {}, weapons), "");
    // Upgrades keep the order given, so 3 comes before 0.
    EXPECT_EQ(pilotinfo::upgradesText({3, 0}, *game->upgrades),
              game->upgrades->upgrade(3).name + "\n" + game->upgrades->upgrade(0).name);
}

// The window's second label is the pilot's name as it was when the window was built.
TEST_F(PilotInfoScreenTest, AwardsAndBackKeepsTheWindowAndDoneGoesBackToFlight) {
    game->setGameState(kStatePilotInfo);
    game->runFrame();
    EXPECT_EQ(info().window()->label(1).text(), "Rook");
    click(kAwardsX, kInfoButtonsY);
    EXPECT_EQ(game->gameState(), kStateAwards);
    // Renaming while on the awards screen would show up if the info window were rebuilt.
    game->pilot->name = "Ace";

    click(kAwardsDoneX, kAwardsDoneY);
    EXPECT_EQ(game->gameState(), kStatePilotInfo);
    game->runFrame();
    EXPECT_EQ(info().window()->label(1).text(), "Rook") << "the same window, unchanged";
    click(kDoneX, kInfoButtonsY);
    EXPECT_EQ(game->gameState(), kStateSpace);
    // Done discards the window.
    EXPECT_EQ(info().window(), nullptr);
}

TEST_F(PilotInfoScreenTest, ComingBackAnyOtherWayBuildsTheWindowAfresh) {
    game->setGameState(kStatePilotInfo);
    game->runFrame();
    click(kAwardsX, kInfoButtonsY);
    game->runFrame();
    game->pilot->name = "Ace";
    // Leaving through the main menu drops the kept window, so the new name appears.
    game->setGameState(kStateMainMenu);
    game->runFrame();
    game->setGameState(kStatePilotInfo);
    game->runFrame();
    EXPECT_EQ(info().window()->label(1).text(), "Ace");
}

TEST_F(PilotInfoScreenTest, AwardsScreenOpensOnTheFirstAwardWithItsDescriptionAndPicture) {
    game->pilot->awards.clear();
    giveAward("Certificate of Freedom", "Free to roam.", "scroll.jpg");
    giveAward("Odd Keepsake", "From the application folder.", "data/graphics/standard/card.jpg");
    game->setGameState(kStateAwards);
    game->runFrame();
    EXPECT_EQ(awards().description(), "Free to roam.");
    // A bare file name is looked up in the art folder.
    EXPECT_EQ(awards().pictureFile(), game->paths.artFolder + "scroll.jpg");

    // Pressing the key for one frame and releasing it for the next moves to the second award.
    holdKey(kKeyDownArrow, true);
    game->runFrame();
    holdKey(kKeyDownArrow, false);
    game->runFrame();
    EXPECT_EQ(awards().description(), "From the application folder.");
    // A name that includes folders is looked up under the application folder.
    EXPECT_EQ(awards().pictureFile(), game->paths.appFolder + "data/graphics/standard/card.jpg");
}

TEST_F(PilotInfoScreenTest, AwardsScreenWithoutAwardsShowsTheGenericShip) {
    game->pilot->awards.clear();
    game->setGameState(kStateAwards);
    game->runFrame();
    EXPECT_EQ(awards().pictureFile(), game->paths.genericShipPicture);
    // Without awards the description is a single space.
    EXPECT_EQ(awards().description(), " ");
}

}  // namespace
}  // namespace vantrell
