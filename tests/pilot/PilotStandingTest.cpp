/*
 * Tests how Pilot::consume turns game events into standing changes and statistics, using only
 * Governments and no running game. standingChange takes the standings before and after one event
 * and returns the difference for each government. playerStrike builds a player's hit or kill with
 * a worth, the victim's government and the system's government. Standings are indexed by
 * government, in the order Independent, Pirate, Muterran, Roboto, Kermodeon.
 */
#include <gtest/gtest.h>

#include <vector>

#include "events/GameEvent.h"
#include "galaxy/Governments.h"
#include "pilot/Pilot.h"

namespace vantrell {
namespace {

// The pilot's standing rules need only the governments: no game, no ships.
class PilotStandingTest : public ::testing::Test {
protected:
    Governments governments;
    Pilot pilot{governments};
};

// Returns the per-government difference, so each case checks only what one event changed.
std::vector<double> standingChange(Pilot& pilot, const GameEvent& event) {
    const std::vector<double> before = pilot.standing;
    pilot.consume(event);
    std::vector<double> change;
    for (size_t i = 0; i < before.size(); ++i) change.push_back(pilot.standing[i] - before[i]);
    return change;
}

// A worth of 4 is the default, which sets the size of the standing changes in the cases below.
GameEvent playerStrike(GameEventKind kind, int government, int systemGovernment, double value = 4) {
    GameEvent event(kind);
    event.fromPlayer().worth(value);
    event.government = government;
    event.systemGovernment = systemGovernment;
    return event;
}

TEST_F(PilotStandingTest, NewPilotStartsFriendlyWithIndependentsAndHatedByPirates) {
    // Index 0 is the independents and index 1 the pirates.
    EXPECT_EQ(pilot.standing, (std::vector<double>{100, -100, 10, 10, 10}));
    EXPECT_DOUBLE_EQ(pilot.credits, 15000.0);
}

// A counter at the largest int stays there: it never wraps round to a negative count, which
// the pilot file would then refuse.
TEST_F(PilotStandingTest, CountersStopAtTheLargestInt) {
    constexpr int kLargest = 2147483647;
    const struct {
        const char* what;
        // A pointer to member lets one loop check each counter.
        int Pilot::*counter;
        GameEvent event;
    } cases[] = {
        {"shots fired", &Pilot::shotsFired, GameEvent(GameEventKind::ShotFired).fromPlayer()},
        {"missiles fired", &Pilot::missilesFired,
         GameEvent(GameEventKind::ShotFired).fromPlayer().missileLaunch(true)},
        {"shots hit", &Pilot::shotsHit,
         playerStrike(GameEventKind::ShipHit, kGovernmentPirate, kGovernmentPirate)},
        {"ships destroyed", &Pilot::shipsDestroyed,
         playerStrike(GameEventKind::ShipKilled, kGovernmentPirate, kGovernmentPirate)},
        {"quantum leaps", &Pilot::quantumLeaps, GameEvent(GameEventKind::LeapStarted)},
    };
    for (const auto& c : cases) {
        // Starting one below the largest int: the first event reaches it and the second must not
        // go past it.
        pilot.*c.counter = kLargest - 1;
        pilot.consume(c.event);
        EXPECT_EQ(pilot.*c.counter, kLargest) << c.what;
        pilot.consume(c.event);
        EXPECT_EQ(pilot.*c.counter, kLargest) << c.what;
    }
}

TEST_F(PilotStandingTest, KillsAndHitsMoveStandingsByGovernmentRelations) {
    struct Case {
        const char* what;
        int government;
        int system;
        GameEventKind kind;
        std::vector<double> change;
    };
    // Expected changes are written as sums of their parts. A hit moves each standing half as much
    // as a kill: a pirate kill gives independents +1, a pirate hit +0.5.
    const Case cases[] = {
        // A pirate: lower twice with pirates (victim and own ally), raised with every lawful government.
        {"pirate kill elsewhere",
         kGovernmentPirate,
         kGovernmentMuterran,
         GameEventKind::ShipKilled,
         {1, -2 - 1, 2, 1, 1}},
        // An independent: pirates approve, the lawful allies resent it.
        {"independent kill",
         kGovernmentIndependent,
         kGovernmentIndependent,
         GameEventKind::ShipKilled,
         {-4, 1, -1, -1, -1}},
        // Own government in its own system: 4, then 2 more as its own ally.
        {"muterran kill at home",
         kGovernmentMuterran,
         kGovernmentMuterran,
         GameEventKind::ShipKilled,
         {0, 1, -4 - 2, 1, -1}},
        {"pirate hit elsewhere",
         kGovernmentPirate,
         kGovernmentRoboto,
         GameEventKind::ShipHit,
         {0.5, -0.5 - 0.5, 0.5, 0.25, 0.5}},
        {"roboto hit at home",
         kGovernmentRoboto,
         kGovernmentRoboto,
         GameEventKind::ShipHit,
         {0, 0.5, 0.5, -0.25 - 0.25, -0.5}},
    };
    for (const Case& c : cases) {
        // Each case starts from a new pilot's standings.
        Pilot fresh(governments);
        const std::vector<double> change =
            standingChange(fresh, playerStrike(c.kind, c.government, c.system));
        ASSERT_EQ(change.size(), c.change.size());
        for (size_t i = 0; i < change.size(); ++i)
            EXPECT_DOUBLE_EQ(change[i], c.change[i]) << c.what << " gov " << i;
    }
}

TEST_F(PilotStandingTest, MissionShipsChangeNoStandingButStillCount) {
    // System government 0 is the independents.
    GameEvent hit = playerStrike(GameEventKind::ShipHit, kGovernmentMuterran, 0);
    GameEvent kill = playerStrike(GameEventKind::ShipKilled, kGovernmentMuterran, 0, 40);
    hit.missionShip = kill.missionShip = true;
    const std::vector<double> before = pilot.standing;
    pilot.consume(hit);
    pilot.consume(kill);
    EXPECT_EQ(pilot.standing, before);
    EXPECT_EQ(pilot.shotsHit, 1);
    EXPECT_EQ(pilot.shipsDestroyed, 1);
    // Deadliness rises by the kill's worth of 40 even though no standing moves.
    EXPECT_DOUBLE_EQ(pilot.deadliness, 40);
}

TEST_F(PilotStandingTest, OnlyThePlayersStrikesCountAndOtherEventsFeedTheStatistics) {
    GameEvent computerKill = playerStrike(GameEventKind::ShipKilled, kGovernmentMuterran, 0, 40);
    // The same kill credited to someone else must change neither counts nor standings.
    computerKill.byPlayer = false;
    pilot.consume(computerKill);
    pilot.consume(GameEvent(GameEventKind::ShotFired).fromPlayer());
    pilot.consume(GameEvent(GameEventKind::ShotFired).fromPlayer().missileLaunch(true));
    pilot.consume(GameEvent(GameEventKind::PlayerFlew).worth(2.5));
    pilot.consume(GameEvent(GameEventKind::PlayerFlew).worth(1.5));
    pilot.consume(GameEvent(GameEventKind::LeapStarted));
    // A ShipDestroyed event, unlike ShipKilled, counts no kill even with a government set.
    GameEvent destroyed(GameEventKind::ShipDestroyed);
    destroyed.government = kGovernmentMuterran;
    pilot.consume(destroyed);
    EXPECT_EQ(pilot.shipsDestroyed, 0);
    EXPECT_DOUBLE_EQ(pilot.deadliness, 0);
    EXPECT_DOUBLE_EQ(pilot.standing[kGovernmentMuterran], 10);
    EXPECT_EQ(pilot.shotsFired, 2);
    EXPECT_EQ(pilot.missilesFired, 1);
    // Distances add up: 2.5 + 1.5 = 4.
    EXPECT_DOUBLE_EQ(pilot.distanceTraveled, 4.0);
    EXPECT_EQ(pilot.quantumLeaps, 1);
}

TEST_F(PilotStandingTest, OffendedStrictlyBelowMinusFive) {
    pilot.recentStanding[2] = -5.0;
    // Exactly -5 is not offended; only values below it are.
    EXPECT_FALSE(pilot.isRecentlyOffended(2));
    pilot.recentStanding[2] = -5.25;
    EXPECT_TRUE(pilot.isRecentlyOffended(2));
    pilot.clearRecentStanding();
    EXPECT_FALSE(pilot.isRecentlyOffended(2));
}

}  // namespace
}  // namespace vantrell
