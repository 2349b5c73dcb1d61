/*
 * Checks how Relations, built over the fixed Governments table and a Pilot's standing, judges
 * governments' regard for the player without starting a game. The table's cases each set one
 * government's standing and recent standing on the pilot, ask towardsPlayer and hostileToPlayer,
 * and then put those two values back. Regard comes from standing first and then from alliances
 * with the government of the player's ship, while hostility also weighs recent offences and that
 * ship's enemies.
 */
#include <gtest/gtest.h>

#include "galaxy/Governments.h"
#include "galaxy/Relations.h"
#include "pilot/Pilot.h"

namespace vantrell {
namespace {

// How governments regard the player, from the fixed relations and the pilot's standing;
// no game is started.
TEST(RelationsTest, RegardForThePlayerComesFromStandingThenAlliances) {
    Governments governments;
    Pilot pilot(governments);
    const Relations relations(governments, pilot);
    struct Case {
        const char* what;
        int government;
        int playerShipGovernment;
        double standing;
        double recent;
        bool countRecent;
        Relations::Regard regard;
        bool hostile;
    };
    // Standing 0 is still neutral, so only negative values count as a grudge. With standing 10 and
    // recent −5.5, regard turns to enemy only when countRecent is true, yet hostileToPlayer
    // reports hostility either way. A government that counts the ship's government as an enemy
    // stays neutral in regard but is hostile.
    const Case cases[] = {
        {"independents like a new pilot", kGovernmentIndependent, kGovernmentIndependent, 100, 0, true,
         Relations::kNeutral, false},
        {"pirates hate a new pilot", kGovernmentPirate, kGovernmentIndependent, -100, 0, false,
         Relations::kEnemy, true},
        {"standing exactly 0 is no grudge", kGovernmentMuterran, kGovernmentIndependent, 0, 0, true,
         Relations::kNeutral, false},
        {"a recent offence counts only where asked", kGovernmentMuterran, kGovernmentIndependent, 10, -5.5,
         false, Relations::kNeutral, true},
        {"a recent offence where it counts", kGovernmentMuterran, kGovernmentIndependent, 10, -5.5, true,
         Relations::kEnemy, true},
        {"allies of the player's ship are friends", kGovernmentKermodeon, kGovernmentMuterran, 10, 0, true,
         Relations::kFriendly, false},
        {"enemies of the player's ship hunt it", kGovernmentMuterran, kGovernmentPirate, 10, 0, true,
         Relations::kNeutral, true},
    };
    for (const Case& c : cases) {
        // Standing and recent standing are indexed by government number, hence the casts from the
        // case's int.
        pilot.standing[static_cast<size_t>(c.government)] = c.standing;
        pilot.recentStanding[static_cast<size_t>(c.government)] = c.recent;
        EXPECT_EQ(relations.towardsPlayer(c.government, c.playerShipGovernment, c.countRecent), c.regard)
            << c.what;
        EXPECT_EQ(relations.hostileToPlayer(c.government, c.playerShipGovernment), c.hostile) << c.what;
        // Resetting to 10 and 0 keeps one case's values from changing a later case that uses the
        // same government.
        pilot.standing[static_cast<size_t>(c.government)] = 10;
        pilot.recentStanding[static_cast<size_t>(c.government)] = 0;
    }
}

// Values −1, 5 and 99 lie outside the governments, on either side of an enmity or alliance query,
// and towardsPlayer gives neutral for them even with recent standing counted.
TEST(RelationsTest, NumbersOutsideTheListAreNeitherEnemyNorAllyNorResentful) {
    Governments governments;
    Pilot pilot(governments);
    const Relations relations(governments, pilot);
    for (const int outside : {-1, 5, 99}) {
        EXPECT_FALSE(relations.isEnemy(outside, kGovernmentPirate));
        EXPECT_FALSE(relations.isAlly(kGovernmentIndependent, outside));
        EXPECT_EQ(relations.towardsPlayer(outside, kGovernmentIndependent, true), Relations::kNeutral);
    }
}

}  // namespace
}  // namespace vantrell
