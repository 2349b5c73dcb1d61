/*
 * Checks the pilot roster built for 27 weapons and five governments. It covers traffic weights
 * normalised per government, fleet worth summed with truncation, and weapon lists sized by the
 * weapon count. normaliseWeights and fleetWorth are also run on small hand-made template lists, so
 * each rule is checked apart from the catalogue.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <utility>
#include <vector>

#include "flight/PilotRoster.h"

namespace vantrell {
namespace {

constexpr int kWeapons = 27;
constexpr int kGovernments = 5;

TEST(PilotRosterTest, TrafficWeightsOfEachGovernmentSumToOne) {
    const PilotRoster roster(kWeapons, kGovernments);
    std::map<int, double> sums;
    // Summing by government shows that all five governments have templates and that each total
    // comes to one.
    for (const PilotTemplate& t : roster.templates()) sums[t.government] += t.weight;
    ASSERT_EQ(sums.size(), static_cast<size_t>(kGovernments));
    for (const auto& [government, sum] : sums) EXPECT_NEAR(sum, 1.0, 1e-9) << "government " << government;

    // The expected weights are a raw weight divided by its government's raw total: template 0 gets
    // 0.5 over 2.662 and template 22 gets 0.7 over 1.107.
    EXPECT_NEAR(roster.pilotTemplate(0).weight, 0.5 / 2.662, 1e-9);
    EXPECT_NEAR(roster.pilotTemplate(22).weight, 0.7 / 1.107, 1e-9);
    // Templates 56 to 64 keep a weight of zero.
    for (int missionOnly = 56; missionOnly <= 64; ++missionOnly)
        EXPECT_EQ(roster.pilotTemplate(missionOnly).weight, 0.0) << missionOnly;
}

TEST(PilotRosterTest, AGovernmentWithNothingWeightedKeepsZeroWeights) {
    // Government 0's only weight is zero, so its total is zero and its weights are left as they
    // are. Government 1's weights of 3 and 1 total 4, giving 0.75 and 0.25. Government 9 is
    // outside the two governments passed in, so its weight stays untouched.
    const std::pair<int, double> rows[] = {{0, 0.0}, {1, 3.0}, {1, 1.0}, {9, 2.0}};  // 9: no such government
    std::vector<PilotTemplate> templates;
    for (const auto& [government, weight] : rows) {
        PilotTemplate& t = templates.emplace_back();
        t.government = government;
        t.weight = weight;
    }
    PilotRoster::normaliseWeights(templates, 2);
    EXPECT_EQ(templates[0].weight, 0.0);
    EXPECT_DOUBLE_EQ(templates[1].weight, 0.75);
    EXPECT_DOUBLE_EQ(templates[2].weight, 0.25);
    EXPECT_EQ(templates[3].weight, 2.0);
}

TEST(PilotRosterTest, FleetWorthTruncatesEveryPartialSum) {
    std::vector<PilotTemplate> templates(2);
    templates[0].value = 0.6;
    templates[1].value = 1.5;
    struct Case {
        Fleet fleet;
        int worth;
    };
    // Fleet::add takes a template index and a member count. The worth adds each member's value in
    // turn and truncates after every addition.
    const Case cases[] = {
        {Fleet{}.add(0, 3), 0},                       // 0.6 never survives a truncation
        {Fleet{}.add(1, 2), 2},                       // 1, then 2.5 -> 2
        {Fleet{}.add(1, 1).add(0, 1), 1},             // 1, then 1.6 -> 1
        {Fleet{}.add(1, 1).add(7, 4).add(-1, 1), 1},  // unknown members count nothing
        {Fleet{}, 0},
    };
    for (const Case& c : cases) EXPECT_EQ(PilotRoster::fleetWorth(c.fleet, templates), c.worth);
}

TEST(PilotRosterTest, WorthOfTheCatalogueFleets) {
    const PilotRoster roster(kWeapons, kGovernments);
    struct Case {
        bool pirate;
        int index;
        int worth;
    };
    const Case cases[] = {
        {true, 0, 100},                      // five weak pirates at 20
        {true, 10, 4705},  {false, 0, 175},  // five T-5000 traders at 35
        {false, 15, 5460}, {false, 21, 5520},
    };
    for (const Case& c : cases) {
        // Pirate fleets and ordinary fleets are numbered separately, so index 0 names a different
        // fleet in each list.
        const Fleet& fleet = c.pirate ? roster.pirateFleet(c.index) : roster.fleet(c.index);
        EXPECT_EQ(roster.fleetWorth(fleet), c.worth) << (c.pirate ? "pirate fleet " : "fleet ") << c.index;
    }
}

TEST(PilotRosterTest, WeaponListsFollowTheWeaponCount) {
    // A shorter weapon list drops fittings it has no slot for instead of writing past the end.
    const PilotRoster roster(20, kGovernments);
    // With only 20 weapons, template 56's list has 20 entries and keeps its fitting at index 18,
    // while template 63's entries are all zero.
    EXPECT_EQ(roster.pilotTemplate(56).weapons.size(), 20u);
    EXPECT_EQ(roster.pilotTemplate(56).weapons[18], 10000);
    for (int n : roster.pilotTemplate(63).weapons) EXPECT_EQ(n, 0);
}

}  // namespace
}  // namespace vantrell
