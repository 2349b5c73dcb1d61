#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "LandedFixture.h"
#include "economy/PlanetScreen.h"
#include "flight/Leap.h"
#include "media/BinaryReader.h"
#include "pilot/Pilot.h"
#include "pilot/PilotFile.h"
#include "shell/PilotFiles.h"
#include "shell/SavedWorld.h"

namespace vantrell {
namespace {

// The middle of a hub button, from its place on the panel at (125, 25).
struct HubClick {
    int button;
    int x;
    int y;
    int state;
};

constexpr HubClick kHubButtons[] = {
    {PlanetScreen::kShipyard, 370, 97, kStateShipyard},
    {PlanetScreen::kUpgrades, 370, 137, kStateUpgrades},
    {PlanetScreen::kWeapons, 370, 177, kStateWeapons},
    {PlanetScreen::kTrade, 430, 262, kStateTrade},
    {PlanetScreen::kStocks, 430, 317, kStateStocks},
    {PlanetScreen::kMissionBoard, 370, 437, kStateMissionBoard},
};
constexpr int kLeaveX = 565, kLeaveY = 537;

class PlanetHubTest : public LandedFixture {};

TEST_F(PlanetHubTest, EachButtonOpensItsScreen) {
    for (const HubClick& c : kHubButtons) {
        open(kStatePlanet);
        click(c.x, c.y);
        EXPECT_EQ(game->gameState(), c.state) << "button " << c.button;
    }
}

// Landing itself leaves the prices alone; the hub catches them up when it opens, and the
// system's planet pictures are let go while the player is down.
TEST_F(PlanetHubTest, OpeningTheHubBringsTheLandedPlanetsPricesForward) {
    player().x = port().x;
    player().y = port().y;
    player().vx = player().vy = 0;
    const double base = port().basePrice[6];
    port().currentPrice[6] = base + 0.1;
    game->galaxy->jumpCount = 40;

    leap::tryLand(*game);
    ASSERT_EQ(game->gameState(), kStatePlanet);
    EXPECT_EQ(port().currentPrice[6], base + 0.1);

    game->runFrame();
    EXPECT_DOUBLE_EQ(port().currentPrice[6], base + 0.1 - 0.04);
    EXPECT_EQ(port().lastPriceDay, 40);
    EXPECT_EQ(port().picture, nullptr);

    open(kStateTrade);
    open(kStatePlanet);
    EXPECT_DOUBLE_EQ(port().currentPrice[6], base + 0.1 - 0.04) << "no day has passed";
}

TEST_F(PlanetHubTest, LeavingTakesOffBesideThePlanetFullyRestored) {
    Ship& ship = player();
    ship.hull = 1;
    ship.shields = 0;
    ship.energy = 0;
    ship.vx = 80;
    const ShipHandle oldTraffic = addShip(12, 0, 500, 500).handle;
    open(kStatePlanet);

    click(kLeaveX, kLeaveY);

    ASSERT_EQ(game->gameState(), kStateSpace);
    Ship& after = player();
    EXPECT_EQ(&after, &ship) << "the same ship takes off";
    EXPECT_EQ(after.x, port().x + port().width / 2 + after.width / 2);
    EXPECT_EQ(after.y, port().y);
    EXPECT_EQ(after.vx, 0);
    EXPECT_EQ(after.vy, 0);
    EXPECT_EQ(after.hull, after.stats.maxHull);
    EXPECT_EQ(after.shields, after.stats.maxShields);
    EXPECT_EQ(after.energy, after.maxEnergy);
    EXPECT_NE(port().picture, nullptr) << "the system was entered again";
    EXPECT_EQ(game->space->resolve(oldTraffic), nullptr) << "the ships of the landing are gone";
}

// The hub shows the port it stands on: the recess right of the ship buttons holds that
// port's own picture, so two ports of one system look different there.
TEST_F(PlanetHubTest, TheHubShowsThePortsOwnPicture) {
    ASSERT_GE(game->galaxy->current().planets.size(), 2u);
    ASSERT_NE(game->galaxy->current().planets[0]->imageFile, game->galaxy->current().planets[1]->imageFile);
    std::vector<std::vector<uint32_t>> views;
    for (int candidate : {0, 1}) {
        game->space->landingCandidate = candidate;
        open(kStatePlanet);
        game->runFrame();
        std::vector<uint32_t> view;
        int lit = 0;
        // The recess: (465, 77) to (655, 217).
        for (int y = 87; y < 207; ++y) {
            for (int x = 475; x < 645; ++x) {
                view.push_back(kit.readPixel(x, y));
                lit += view.back() != 0;
            }
        }
        EXPECT_GT(lit, 2000) << "port " << candidate << " shows a picture";
        views.push_back(view);
        open(kStateTrade);
    }
    EXPECT_NE(views[0], views[1]);
}

std::string fileBytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Landing leaves the last save as it was, so a death on the planet's screens returns to the
// last take-off; taking off saves the world as it leaves, and names the pilot as the last.
TEST_F(PlanetHubTest, LandingDoesNotSaveAndTakingOffDoes) {
    game->pilot->name = "Ace";
    ASSERT_TRUE(game->pilotFiles->savePilot()) << game->pilotFiles->message();
    const std::filesystem::path save = folder / "pilots/Ace.plt";
    const std::string beforeLanding = fileBytes(save);
    game->pilot->credits = 4242;
    player().x = port().x;
    player().y = port().y;
    player().vx = player().vy = 0;

    leap::tryLand(*game);
    ASSERT_EQ(game->gameState(), kStatePlanet);
    game->runFrame();
    EXPECT_EQ(fileBytes(save), beforeLanding);

    click(kLeaveX, kLeaveY);
    ASSERT_EQ(game->gameState(), kStateSpace);
    const std::string taken = fileBytes(save);
    BinaryReader reader(std::vector<uint8_t>(taken.begin(), taken.end()));
    PilotFile saved;
    ASSERT_TRUE(saved.read(reader, savedworld::limits(*game))) << reader.error();
    EXPECT_EQ(saved.credits, 4242);
    EXPECT_EQ(fileBytes(folder / "pilots/lastpilot"), std::string("\4\0\0\0Ace\0", 8));
}

}  // namespace
}  // namespace vantrell
