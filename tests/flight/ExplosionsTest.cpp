/*
 * Tests the explosion list and ship removal in the flight scene: burst counts and blast sets by
 * ship width, the range of random durations, and how frames advance with time. Destroying a ship
 * cuts every handle to it except its own explosion's, and wrecks leave the ship list during the
 * explosions' step. Survivors keep their order, and a freed slot is reused under a handle that old
 * handles never match.
 */
#include "FlightFixture.h"
#include "flight/ExplosionSets.h"

namespace vantrell {
namespace {

using ExplosionsTest = FlightFixture;

TEST_F(ExplosionsTest, DeathBurstsGrowWithTheShipsWidth) {
    // Widths 96, 64, 32 and 16 give 21, 9, 1 and 1 bursts; the first burst uses set 3 to 5 below
    // width 20 and set 6 or 7 otherwise.
    const std::pair<int, size_t> cases[] = {{96, 21}, {64, 9}, {32, 1}, {16, 1}};
    for (const auto& [width, explosions] : cases) {
        game->space->explosions().clear();
        Ship& ship = addShip(4, 0, 3000, 0);
        ship.width = width;
        game->space->explosions().spawnShipDeath(ship);
        const auto& list = game->space->explosions().list();
        EXPECT_EQ(list.size(), explosions) << width;
        EXPECT_EQ(list.front().dyingShip, ship.handle);
        const int set = list.front().set;
        if (width < 20) {
            EXPECT_TRUE(set >= 3 && set <= 5) << "a small ship dies in a medium blast";
        } else {
            EXPECT_TRUE(set >= 6 && set <= 7) << "wider ships die in a large one";
        }
        // Clearing the list and removing the ship keep the next width's count and ship list free
        // of this case.
        game->space->explosions().clear();
        game->space->removeShip(&ship);
    }
}

TEST_F(ExplosionsTest, SpawnedDurationsStayWithinFortyPercent) {
    // Two hundred set-3 explosions must last 300 to 700 ms, 500 ± 40%, each split into 16 frames.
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
    const ShipHandle handle = ship.handle;
    Ship& hunter = addShip(4, 1, 3200, 0);
    hunter.setTarget(&ship);
    hunter.computerPilot.attacker = handle;
    player().setTarget(&ship);
    const int laser = 6;
    // As the checks below read them, the first shot targets the doomed ship and the second belongs
    // to it.
    game->space->addShot(Shot::fire(*game, laser, 0, 0, 0, 0, 0, 0, handle, player().handle));
    game->space->addShot(Shot::fire(*game, laser, 3000, 0, 0, 0, 0, 0, player().handle, handle));
    game->space->destroyShip(ship);
    const size_t explosions = game->space->explosions().list().size();
    EXPECT_TRUE(ship.destroyed);
    const SpaceScene& scene = *game->space;
    EXPECT_EQ(scene.resolve(player().target), nullptr);
    EXPECT_EQ(scene.resolve(hunter.target), nullptr);
    EXPECT_EQ(scene.resolve(hunter.computerPilot.attacker), nullptr);
    const auto& shots = game->space->shots();
    EXPECT_EQ(scene.resolve(shots[shots.size() - 2]->target), nullptr)
        << "the shot flies on without a target";
    EXPECT_EQ(scene.resolve(shots.back()->owner), nullptr) << "the dead ship's shot credits nobody";
    EXPECT_EQ(scene.resolve(game->space->explosions().list().front().dyingShip), &ship)
        << "only its explosion still follows it";
    // A second destroy of the same ship must add no explosions.
    game->space->destroyShip(ship);
    EXPECT_EQ(game->space->explosions().list().size(), explosions) << "no second explosion";
    // Only this step frees the ship from the list, so its address is no longer found afterwards.
    game->space->explosions().step(*game->space);
    EXPECT_EQ(game->space->indexOf(address), -1);
    EXPECT_EQ(game->space->ships().size(), 2u);
    EXPECT_EQ(game->space->resolve(handle), nullptr) << "the freed ship cannot be reached";
    const Ship& successor = addShip(4, 0, 100, 0);
    // The new ship takes the same slot, yet the old handle still resolves to nothing, so a handle
    // holds more than its slot.
    EXPECT_EQ(successor.handle.slot, handle.slot) << "the slot is reused";
    EXPECT_EQ(game->space->resolve(handle), nullptr) << "an old handle never reaches the slot's new ship";
    EXPECT_EQ(game->space->resolve(successor.handle), &successor);
}

// Wrecks leave the list together at the end of the explosions' step; the ships that fly on
// keep their order, and every dead ship, however many shots named it, is out of reach.
TEST_F(ExplosionsTest, ShipsDyingTogetherLeaveTogetherAndTheRestKeepTheirOrder) {
    std::vector<Ship*> ships;
    for (int i = 0; i < 8; ++i) ships.push_back(&addShip(4, i % 5, 3000.0 + 100 * i, 0));
    std::vector<ShipHandle> dead;
    // Every ship targets each victim in turn and the victim fires a shot at itself, so many
    // references name it before it dies.
    for (int i : {1, 2, 5, 7}) {
        for (Ship* hunter : ships) hunter->setTarget(ships[static_cast<size_t>(i)]);
        game->space->addShot(Shot::fire(*game, 6, 0, 0, 0, 0, 0, 0, ships[static_cast<size_t>(i)]->handle,
                                        ships[static_cast<size_t>(i)]->handle));
        dead.push_back(ships[static_cast<size_t>(i)]->handle);
        game->space->destroyShip(*ships[static_cast<size_t>(i)]);
    }
    game->space->explosions().step(*game->space);
    std::vector<Ship*> left;
    for (const auto& ship : game->space->ships()) left.push_back(ship.get());
    // The player comes first, then survivors 0, 3, 4 and 6 in their original order.
    EXPECT_EQ(left, (std::vector<Ship*>{&player(), ships[0], ships[3], ships[4], ships[6]}));
    for (const ShipHandle handle : dead) EXPECT_EQ(game->space->resolve(handle), nullptr);
    for (const auto& shot : game->space->shots()) {
        EXPECT_EQ(game->space->resolve(shot->owner), nullptr);
        EXPECT_EQ(game->space->resolve(shot->target), nullptr);
    }
    // Every remaining target is a dead ship, since each ship last targeted ship 7.
    for (const auto& ship : game->space->ships()) EXPECT_EQ(game->space->resolve(ship->target), nullptr);
}

TEST_F(ExplosionsTest, ThePlayersWreckStaysAndIsFollowed) {
    // The player's wreck stays in the list after a step, and its explosion's x matches the ship's
    // x even with velocity set after the death.
    game->space->destroyShip(player());
    player().vx = 30;
    game->space->explosions().step(*game->space);
    ASSERT_EQ(game->space->ships().size(), 1u);
    const Explosion& e = game->space->explosions().list().front();
    EXPECT_EQ(e.dyingShip, player().handle);
    EXPECT_DOUBLE_EQ(e.x, player().x);
}

TEST_F(ExplosionsTest, FramesAdvanceWithElapsedTimeAndTheExplosionEnds) {
    // A 320 ms explosion moving at 100 px/s: one 0.1 s step moves it 10 px and reaches frame 5,
    // and three more steps, 400 ms in all, pass its duration and remove it.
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
