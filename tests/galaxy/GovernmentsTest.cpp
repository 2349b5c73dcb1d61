/*
 * Checks the fixed relation table that a default Governments holds and the relation setters of a
 * single Government. Governments answers isEnemy and isAlly for ordered pairs of indices below
 * count(); these tests walk all pairs for rules that must hold throughout and name a few pairs the
 * game depends on. Government keeps enemy and ally marks per index, where setting one clears the
 * other and indices outside its size are ignored.
 */
#include <gtest/gtest.h>

#include <vector>

#include "galaxy/Governments.h"

namespace vantrell {
namespace {

TEST(GovernmentsTest, NoGovernmentIsBothEnemyAndAllyOfAnother) {
    const Governments g;
    for (int a = 0; a < g.count(); ++a)
        for (int b = 0; b < g.count(); ++b) EXPECT_FALSE(g.isEnemy(a, b) && g.isAlly(a, b)) << a << " " << b;
}

// Alliance need not be mutual: independents are allies of nobody, yet Muterran counts independents
// as allies, so ally symmetry is only checked between the other governments.
TEST(GovernmentsTest, EnmityIsMutualAndOnlyIndependentWithholdsAlliance) {
    const Governments g;
    for (int a = 0; a < g.count(); ++a)
        for (int b = 0; b < g.count(); ++b) {
            EXPECT_EQ(g.isEnemy(a, b), g.isEnemy(b, a)) << a << " " << b;
            if (a != kGovernmentIndependent && b != kGovernmentIndependent) {
                EXPECT_EQ(g.isAlly(a, b), g.isAlly(b, a)) << a << " " << b;
            }
        }
    for (int b = 0; b < g.count(); ++b) EXPECT_FALSE(g.isAlly(kGovernmentIndependent, b)) << b;
    EXPECT_TRUE(g.isAlly(kGovernmentMuterran, kGovernmentIndependent));
}

// Who gains and who loses standing when a ship of the victim's government is hit: the
// governments that regard the victim as an enemy, and those that regard it as an ally.
TEST(GovernmentsTest, ViewsOfAVictimDecideWhoGainsAndWhoLoses) {
    struct Case {
        int victim;
        std::vector<int> gainers;
        std::vector<int> losers;
    };
    // Both lists are in ascending order because the loop pushes indices from 0 upwards; with
    // pirates as the victim, government 1 is among the losers, so each government's isAlly can
    // include itself.
    const Case cases[] = {
        {kGovernmentPirate, {0, 2, 3, 4}, {1}},
        {kGovernmentIndependent, {1}, {2, 3, 4}},
        {kGovernmentMuterran, {1, 3}, {2, 4}},
    };
    const Governments g;
    for (const Case& c : cases) {
        std::vector<int> gainers, losers;
        for (int i = 0; i < g.count(); ++i) {
            if (g.isEnemy(i, c.victim)) gainers.push_back(i);
            if (g.isAlly(i, c.victim)) losers.push_back(i);
        }
        EXPECT_EQ(gainers, c.gainers) << "victim " << c.victim;
        EXPECT_EQ(losers, c.losers) << "victim " << c.victim;
    }
}

TEST(GovernmentsTest, WhichNaviesFightEachOther) {
    const Governments g;
    EXPECT_TRUE(g.isEnemy(kGovernmentMuterran, kGovernmentRoboto));
    EXPECT_TRUE(g.isEnemy(kGovernmentRoboto, kGovernmentMuterran));
    EXPECT_FALSE(g.isEnemy(kGovernmentMuterran, kGovernmentKermodeon));
}

// Marking 2 as ally after enemy, or the reverse, leaves only the later mark, and clearEnemy
// removes the enemy mark.
TEST(GovernmentTest, SettingOneRelationClearsTheOther) {
    Government g("Test", 5);
    g.setEnemy(2);
    g.setAlly(2);
    EXPECT_TRUE(g.isAlly(2));
    EXPECT_FALSE(g.isEnemy(2));
    g.setEnemy(2);
    EXPECT_TRUE(g.isEnemy(2));
    EXPECT_FALSE(g.isAlly(2));
    g.clearEnemy(2);
    EXPECT_FALSE(g.isEnemy(2));
}

// A Government built for 5 indices treats −1, 5 and 7 as outside: setting them changes nothing,
// reading them gives false, and indices 0 to 4 stay unmarked.
TEST(GovernmentTest, IndicesOutsideTheListChangeNothingAndReadFalse) {
    Government g("Test", 5);
    for (int bad : {-1, 5, 7}) {
        g.setAlly(bad);
        g.setEnemy(bad);
        EXPECT_FALSE(g.isAlly(bad));
        EXPECT_FALSE(g.isEnemy(bad));
    }
    for (int i = 0; i < 5; ++i) EXPECT_FALSE(g.isAlly(i) || g.isEnemy(i)) << i;

    const Governments all;
    EXPECT_FALSE(all.isEnemy(-1, kGovernmentPirate));
    EXPECT_FALSE(all.isAlly(5, kGovernmentPirate));
}

}  // namespace
}  // namespace vantrell
