#include "../flight/FlightFixture.h"
#include "galaxy/Governments.h"

namespace vantrell {
namespace {

class PilotStandingTest : public FlightFixture {
protected:
    std::vector<double> standingChange(int government, int systemGovernment, bool kill, bool missionShip = false,
                                       double value = 4) {
        Pilot pilot(game->governments->count());
        const std::vector<double> before = pilot.standing;
        Ship& ship = addShip(4, government, 3000, 0);
        int missionTag = 1;
        if (missionShip) ship.owningMission = &missionTag;
        if (kill) {
            pilot.recordKill(ship, systemGovernment, value, *game->governments);
        } else {
            pilot.recordHit(ship, systemGovernment, *game->governments);
        }
        game->space->removeShip(&ship);
        std::vector<double> change;
        for (size_t i = 0; i < before.size(); ++i) change.push_back(pilot.standing[i] - before[i]);
        return change;
    }
};

TEST_F(PilotStandingTest, NewPilotStartsFriendlyWithIndependentsAndHatedByPirates) {
    Pilot pilot(5);
    EXPECT_EQ(pilot.standing, (std::vector<double>{100, -100, 10, 10, 10}));
    EXPECT_DOUBLE_EQ(pilot.credits, 15000.0);
}

TEST_F(PilotStandingTest, KillsAndHitsMoveStandingsByGovernmentRelations) {
    struct Case {
        const char* what;
        int government;
        int system;
        bool kill;
        std::vector<double> change;
    };
    const Case cases[] = {
        // A pirate: lower twice with pirates (victim and own ally), raised with every lawful government.
        {"pirate kill elsewhere", kGovernmentPirate, kGovernmentMuterran, true, {1, -2 - 1, 2, 1, 1}},
        // An independent: pirates approve, the lawful allies resent it.
        {"independent kill", kGovernmentIndependent, kGovernmentIndependent, true, {-4, 1, -1, -1, -1}},
        // Own government in its own system: 4, then 2 more as its own ally.
        {"muterran kill at home", kGovernmentMuterran, kGovernmentMuterran, true, {0, 1, -4 - 2, 1, -1}},
        {"pirate hit elsewhere", kGovernmentPirate, kGovernmentRoboto, false, {0.5, -0.5 - 0.5, 0.5, 0.25, 0.5}},
        {"roboto hit at home", kGovernmentRoboto, kGovernmentRoboto, false, {0, 0.5, 0.5, -0.25 - 0.25, -0.5}},
    };
    for (const Case& c : cases) {
        const std::vector<double> change = standingChange(c.government, c.system, c.kill);
        ASSERT_EQ(change.size(), c.change.size());
        for (size_t i = 0; i < change.size(); ++i) EXPECT_DOUBLE_EQ(change[i], c.change[i]) << c.what << " gov " << i;
    }
}

TEST_F(PilotStandingTest, MissionShipsChangeNoStandingButStillCount) {
    Pilot pilot(5);
    Ship& ship = addShip(4, kGovernmentMuterran, 3000, 0);
    int missionTag = 1;
    ship.owningMission = &missionTag;
    const std::vector<double> before = pilot.standing;
    pilot.recordHit(ship, 0, *game->governments);
    pilot.recordKill(ship, 0, 40, *game->governments);
    EXPECT_EQ(pilot.standing, before);
    EXPECT_EQ(pilot.shotsHit, 1);
    EXPECT_EQ(pilot.shipsDestroyed, 1);
    EXPECT_DOUBLE_EQ(pilot.deadliness, 40);
}

TEST_F(PilotStandingTest, OffendedStrictlyBelowMinusFive) {
    Pilot pilot(5);
    pilot.recentStanding[2] = -5.0;
    EXPECT_FALSE(pilot.isRecentlyOffended(2));
    pilot.recentStanding[2] = -5.25;
    EXPECT_TRUE(pilot.isRecentlyOffended(2));
    pilot.clearRecentStanding();
    EXPECT_FALSE(pilot.isRecentlyOffended(2));
}

}  // namespace
}  // namespace vantrell
