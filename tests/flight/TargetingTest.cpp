#include <gtest/gtest.h>

#include "FlightFixture.h"
#include "flight/Targeting.h"
#include "galaxy/Governments.h"

namespace vantrell {
namespace {

// The player at the centre with, in list order: 1 a trader at 300, 2 a pirate at 500, 3 a
// trader at 100.7, 4 a pirate at 200, 5 a trader at 100.2 (as near as 3 in whole pixels).
class TargetingTest : public FlightFixture {
protected:
    void SetUp() override {
        FlightFixture::SetUp();
        if (HasFatalFailure()) return;
        game->space->clearSystem();
        player().x = 0;
        player().y = 0;
        for (const auto& [government, x] : kShips) addShip(0, government, x, 0);
        for (size_t i = 1; i <= std::size(kShips); ++i)
            ASSERT_EQ(targeting::hostileToPlayer(*game, ship(i)), kShips[i - 1].first == kGovernmentPirate)
                << i;
    }
    Ship& ship(size_t index) { return *game->space->ships()[index]; }
    int target() { return game->space->indexOf(game->space->resolve(player().target)); }
    void aimAt(int index) { player().setTarget(index < 0 ? nullptr : &ship(static_cast<size_t>(index))); }

    static constexpr std::pair<int, double> kShips[] = {{kGovernmentIndependent, 300},
                                                        {kGovernmentPirate, 500},
                                                        {kGovernmentIndependent, 100.7},
                                                        {kGovernmentPirate, 200},
                                                        {kGovernmentIndependent, 100.2}};
};

// Each command from each starting target: -1 is none.
TEST_F(TargetingTest, EachCommandPicksItsShipFromEachStart) {
    const struct {
        const char* command;
        void (*run)(FlightContext&);
        int from;
        int expected;
    } cases[] = {
        {"next", targeting::targetNext, -1, 1},
        {"next", targeting::targetNext, 1, 2},
        {"next", targeting::targetNext, 4, 5},
        {"next from the last wraps to the first other ship", targeting::targetNext, 5, 1},
        {"next enemy", targeting::targetNextEnemy, -1, 2},
        {"next enemy", targeting::targetNextEnemy, 1, 2},
        {"next enemy", targeting::targetNextEnemy, 2, 4},
        {"next enemy wraps past the end", targeting::targetNextEnemy, 4, 2},
        {"closest, earliest of equal whole pixels", targeting::targetClosest, 2, 3},
        {"closest enemy", targeting::targetClosestEnemy, -1, 4},
        {"closest enemy", targeting::targetClosestEnemy, 1, 4},
    };
    for (const auto& c : cases) {
        aimAt(c.from);
        c.run(*game);
        EXPECT_EQ(target(), c.expected) << c.command << " from " << c.from;
    }
}

// With no enemy about, the enemy commands leave the target alone, or with none pick none;
// with no other ship, nothing is picked at all.
TEST_F(TargetingTest, NoEnemyOrNoShipChangesNothing) {
    for (size_t i = 1; i < game->space->ships().size(); ++i) ship(i).government = kGovernmentIndependent;
    for (const int from : {-1, 3}) {
        for (void (*run)(FlightContext&) : {targeting::targetNextEnemy, targeting::targetClosestEnemy}) {
            aimAt(from);
            run(*game);
            EXPECT_EQ(target(), from);
        }
    }
    game->space->clearSystem();
    for (void (*run)(FlightContext&) : {targeting::targetNext, targeting::targetNextEnemy,
                                        targeting::targetClosest, targeting::targetClosestEnemy}) {
        run(*game);
        EXPECT_EQ(target(), -1);
    }
}

}  // namespace
}  // namespace vantrell
