#include "FlightFixture.h"
#include "flight/ExplosionSets.h"

namespace vantrell {
namespace {

using ExplosionsTest = FlightFixture;

TEST_F(ExplosionsTest, DeathBurstsGrowWithTheShipsWidth) {
    const std::pair<int, size_t> cases[] = {{96, 21}, {64, 9}, {32, 1}, {16, 1}};
    for (const auto& [width, explosions] : cases) {
        game->space->explosions().clear();
        Ship& ship = addShip(4, 0, 3000, 0);
        ship.width = width;
        game->space->explosions().spawnShipDeath(ship);
        const auto& list = game->space->explosions().list();
        EXPECT_EQ(list.size(), explosions) << width;
        EXPECT_EQ(list.front().dyingShip, &ship);
        const int set = list.front().set;
        if (width < 20) {
            EXPECT_TRUE(set >= 3 && set <= 5) << "a small ship dies in a medium blast";
        } else {
            EXPECT_TRUE(set >= 6 && set <= 7) << "wider ships die in a large one";
        }
        game->space->explosions().clear();
        game->space->removeShip(&ship);
    }
}

TEST_F(ExplosionsTest, SpawnedDurationsStayWithinFortyPercent) {
    for (int i = 0; i < 200; ++i) game->space->explosions().spawn(0, 0, 0, 0, 3);
    for (const Explosion& e : game->space->explosions().list()) {
        EXPECT_GE(e.duration, 300.0);
        EXPECT_LE(e.duration, 700.0);
        EXPECT_DOUBLE_EQ(e.frameDuration, e.duration / 16);
    }
}

TEST_F(ExplosionsTest, DestroyedComputerShipLeavesAtTheFirstStepAndOnlyOnce) {
    Ship& ship = addShip(4, 0, 3000, 0);
    Ship* const address = &ship;
    player().setTarget(&ship);
    const int laser = 6;
    game->space->addShot(Shot::fire(*game, laser, 0, 0, 0, 0, 0, 0, &ship, &player()));
    game->space->destroyShip(ship);
    const size_t explosions = game->space->explosions().list().size();
    EXPECT_TRUE(ship.destroyed);
    EXPECT_EQ(player().target, nullptr);
    EXPECT_EQ(game->space->shots().back()->target, nullptr) << "the shot flies on without a target";
    game->space->destroyShip(ship);
    EXPECT_EQ(game->space->explosions().list().size(), explosions) << "no second explosion";
    game->space->explosions().step(*game->space);
    EXPECT_EQ(game->space->indexOf(address), -1);
    EXPECT_EQ(game->space->ships().size(), 1u);
}

TEST_F(ExplosionsTest, ThePlayersWreckStaysAndIsFollowed) {
    game->space->destroyShip(player());
    player().vx = 30;
    game->space->explosions().step(*game->space);
    ASSERT_EQ(game->space->ships().size(), 1u);
    const Explosion& e = game->space->explosions().list().front();
    EXPECT_EQ(e.dyingShip, &player());
    EXPECT_DOUBLE_EQ(e.x, player().x);
}

TEST_F(ExplosionsTest, FramesAdvanceWithElapsedTimeAndTheExplosionEnds) {
    game->space->explosions().spawn(0, 0, 100, 0, 3, 320);
    game->timing.gameFrameSeconds = 0.1;
    game->space->explosions().step(*game->space);
    const Explosion& e = game->space->explosions().list().front();
    EXPECT_EQ(e.frame, 5);  // 100 ms of 20 ms frames
    EXPECT_DOUBLE_EQ(e.x, 10);
    for (int i = 0; i < 3; ++i) game->space->explosions().step(*game->space);
    EXPECT_EQ(game->space->explosions().list().size(), 0u);
}

}  // namespace
}  // namespace vantrell
