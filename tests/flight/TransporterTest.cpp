/*
 * Checks boarding a disabled ship with the transporter, and the plunder and leave buttons of the
 * BoardingScreen. SetUp installs a fresh BoardingScreen for kStateBoarding and puts the player at
 * the origin. wreck adds a named, disabled ship at a distance along x with a given hold. Each case
 * boards with transporter::tryBoard and runs one frame so the screen writes its scan text. It then
 * clicks fixed screen points and checks the text, both holds and the game state.
 */
#include <gtest/gtest.h>

#include "FlightFixture.h"
#include "economy/CommodityTable.h"
#include "flight/BoardingScreen.h"
#include "flight/MessageLog.h"
#include "flight/Transporter.h"

namespace vantrell {
namespace {

// Screen points that land on the plunder and leave buttons.
constexpr int kPlunderX = 300, kPlunderY = 392;
constexpr int kLeaveX = 488, kLeaveY = 392;

class TransporterTest : public FlightFixture {
protected:
    void SetUp() override {
        FlightFixture::SetUp();
        if (HasFatalFailure()) return;
        screen = &installFreshScreen<BoardingScreen>(kStateBoarding);
        player().x = 0;
        player().y = 0;
    }
    // A disabled ship at a distance to the right of the player, its hold as given.
    Ship& wreck(double distance, std::array<int, kCommodityCount> cargo = {}) {
        Ship& ship = addShip(4, 0, distance, 0);
        ship.name = "Dusty Mule";
        ship.disabled = true;
        ship.cargo = cargo;
        return ship;
    }
    std::string name(int k) const { return game->commodities->name(k); }
    std::vector<GameEventKind> eventKinds() {
        std::vector<GameEventKind> kinds;
        for (const GameEvent& e : game->space->takeEvents()) kinds.push_back(e.kind);
        return kinds;
    }

    BoardingScreen* screen = nullptr;
};

TEST_F(TransporterTest, OnlyADisabledShipCloserThan200PixelsCanBeBoarded) {
    const struct {
        double distance;
        bool disabled;
        const char* message;
    } cases[] = {{199.0, true, nullptr},
                 {200.0, true, "Ship is out of transporter range."},
                 {50.0, false, "Ship must be disabled to use transporter."}};
    for (const auto& c : cases) {
        game->messages->clear();
        game->setGameState(kStateSpace);
        Ship& ship = wreck(c.distance);
        ship.disabled = c.disabled;
        // Discards the events raised while setting up, so that only the boarding's own events are
        // compared.
        game->space->takeEvents();
        EXPECT_EQ(transporter::tryBoard(*game, &ship), c.message == nullptr) << c.distance;
        if (c.message) {
            EXPECT_EQ(game->messages->texts(), std::vector<std::string>{c.message});
            EXPECT_EQ(game->gameState(), kStateSpace);
            EXPECT_TRUE(eventKinds().empty());
        } else {
            EXPECT_EQ(game->gameState(), kStateBoarding);
            EXPECT_EQ(game->space->resolve(game->space->boarded), &ship);
            EXPECT_EQ(eventKinds(), std::vector<GameEventKind>{GameEventKind::ShipBoarded});
        }
        // Removed so the next case finds only its own wreck.
        game->space->removeShip(&ship);
    }
    Ship& gone = wreck(10.0);
    gone.destroyed = true;
    game->messages->clear();
    EXPECT_FALSE(transporter::tryBoard(*game, &gone));
    // A destroyed ship and a null pointer are both refused without any message.
    EXPECT_FALSE(transporter::tryBoard(*game, nullptr));
    EXPECT_EQ(game->messages->size(), 0u);
}

// The ship carries 5 tons of commodity 2 and 8 of commodity 7: only the 8 are on offer,
// and what the player's hold can take of them depends on its free room.
TEST_F(TransporterTest, PlunderTakesWhatFitsOfTheHighestNumberedGoods) {
    const int capacity = player().stats.cargoCapacity;
    ASSERT_GE(capacity, 8);
    const std::string scan = "Dusty Mule within transporter range.\n\nScanners indicate that 8 tons of " +
                             name(7) + " are in their cargo hold.\n\n";
    const struct {
        int freeTons;
        int taken;
        std::string line;
    } cases[] = {{3, 3, "3 tons of " + name(7) + " taken, but 5 tons were left behind."},
                 {8, 8, "8 tons of " + name(7) + " taken."},
                 {capacity, 8, "8 tons of " + name(7) + " taken."},
                 {0, 0, "There is no room aboard your ship!"}};
    for (const auto& c : cases) {
        game->pilot->cargo = {};
        // Commodity 0 fills the player's hold so that exactly freeTons stay free.
        game->pilot->cargo[0] = capacity - c.freeTons;
        Ship& ship = wreck(100.0, {0, 0, 5, 0, 0, 0, 0, 8, 0, 0});
        ASSERT_TRUE(transporter::tryBoard(*game, &ship));
        game->runFrame();
        EXPECT_EQ(screen->text(), scan) << c.freeTons;

        click(kPlunderX, kPlunderY);
        EXPECT_EQ(screen->text(), scan + c.line) << c.freeTons;
        EXPECT_EQ(game->pilot->cargo[7], c.taken) << c.freeTons;
        EXPECT_EQ(ship.cargo[7], 8 - c.taken) << c.freeTons;
        // Commodity 2 is never touched, because only commodity 7 is on offer.
        EXPECT_EQ(ship.cargo[2], 5) << c.freeTons;

        // A second click in the same visit takes nothing more.
        click(kPlunderX, kPlunderY);
        EXPECT_EQ(game->pilot->cargo[7], c.taken) << "one plunder a visit";
        click(kLeaveX, kLeaveY);
        EXPECT_EQ(game->gameState(), kStateSpace);
        game->space->removeShip(&ship);
    }
}

TEST_F(TransporterTest, AnEmptyHoldOffersNothingToPlunder) {
    Ship& ship = wreck(100.0);
    ASSERT_TRUE(transporter::tryBoard(*game, &ship));
    game->runFrame();
    const std::string scan =
        "Dusty Mule within transporter range.\n\nScanners indicate that their ship contains nothing of "
        "value.";
    EXPECT_EQ(screen->text(), scan);
    // With nothing on offer, plunder leaves the text unchanged and the screen stays in the
    // boarding state.
    click(kPlunderX, kPlunderY);
    EXPECT_EQ(screen->text(), scan);
    EXPECT_EQ(game->gameState(), kStateBoarding);
}

}  // namespace
}  // namespace vantrell
