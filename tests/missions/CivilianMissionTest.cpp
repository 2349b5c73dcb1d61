/*
 * Tests toMission, which turns a CivilianMission offer record into a running mission. A fresh
 * record starts with every field at -1 or empty. Each kind maps to its own destination, cargo,
 * success conditions, payment result and completion dialogue. After conversion the mission is
 * started in a cleared system, to check which ships it places as quarry and how they are flagged.
 */
#include <gtest/gtest.h>

#include "flight/PilotRoster.h"
#include "missions/CivilianMission.h"
#include "missions/MissionsFixture.h"

namespace vantrell {

class CivilianMissionTest : public MissionsFixture {};

TEST_F(CivilianMissionTest, ARecordStartsWithEveryFieldUnset) {
    // A default record uses -1 for every number and empty text, so unset fields can be told apart
    // from zero.
    const CivilianMission record;
    for (int field : {record.kind, record.fromSystem, record.fromPlanet, record.toSystem, record.toPlanet,
                      record.cargoTons, record.payment, record.groupIndex, record.targetIndex, record.jumps})
        EXPECT_EQ(field, -1);
    EXPECT_TRUE(record.cargoText.empty() && record.completionText.empty() && record.title.empty() &&
                record.briefing.empty());
}

TEST_F(CivilianMissionTest, EachKindBecomesItsRunningMission) {
    struct Case {
        int kind;
        int payment;
        int toPlanet;
        int destinationKind;
        int cargoTons;  // -1: no cargo
        // Exactly two success conditions mark a hunt. Later the test expects hunted ships to be
        // placed only in that case.
        size_t successConditions;
        const char* hunted;  // the ship name placed at the destination; empty: none
        bool paid;
        const char* picture;
    };
    // In the second row a zero payment still converts but yields no credit result, which is why
    // paid is false there.
    const std::vector<Case> cases = {
        {CivilianMission::kDelivery, 3700, 1, Location::kPlanet, 12, 1, "", true, "genericiso.bmp"},
        {CivilianMission::kDelivery, 0, 1, Location::kPlanet, 12, 1, "", false, "genericiso.bmp"},
        {CivilianMission::kBounty, 5000, -1, Location::kSystem, -1, 2, "Neo", true, "largespacestation.bmp"},
        {CivilianMission::kPirateGroup, 4000, -1, Location::kSystem, -1, 2, "", true, "genericiso.bmp"},
        {CivilianMission::kPassengers, 7000, 0, Location::kPlanet, 1, 1, "", true, "genericiso.bmp"},
        {CivilianMission::kCreature, 9000, -1, Location::kSystem, -1, 2, "Blob", true,
         "largespacestation.bmp"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        CivilianMission record;
        record.kind = c.kind;
        record.fromSystem = kStartSystem + 1;
        record.fromPlanet = 0;
        // The start is the system after kStartSystem and the destination is kStartSystem itself,
        // so the checks below can tell the two apart.
        record.toSystem = kStartSystem;
        record.toPlanet = c.toPlanet;
        record.cargoText = "cargo";
        // Passengers get 5 tons here, yet the case expects the mission to carry 1, so the
        // conversion sets passenger cargo itself.
        record.cargoTons = c.kind == CivilianMission::kPassengers ? 5 : 12;
        record.payment = c.payment;
        record.completionText = "Thank you <player>.";
        record.title = "Title";
        record.briefing = "Briefing";
        record.groupIndex = 3;
        record.targetIndex = 15;                                           // the bounty list names Neo here
        if (c.kind == CivilianMission::kCreature) record.targetIndex = 1;  // Blob
        record.jumps = 4;

        const auto m = toMission(record, *game);
        EXPECT_EQ(m->id, -1);
        EXPECT_FALSE(m->isPlot);
        EXPECT_EQ(m->title, "Title");
        EXPECT_EQ(m->description, "Briefing");
        EXPECT_EQ(m->jumps, 4);
        EXPECT_DOUBLE_EQ(m->payment, c.payment);
        ASSERT_TRUE(m->startLocation && m->destination);
        EXPECT_EQ(m->startLocation->kind, Location::kPlanet);
        EXPECT_EQ(m->startLocation->system, kStartSystem + 1);
        // Kinds with a port get a planet destination. Hunts, with toPlanet -1, end at the system.
        EXPECT_EQ(m->destination->kind, c.destinationKind);
        EXPECT_EQ(m->destination->system, kStartSystem);
        EXPECT_EQ(m->cargo ? m->cargo->tons : -1, c.cargoTons);
        ASSERT_EQ(m->successConditions.size(), c.successConditions);
        // For every kind, hunts included, the first success condition is arrival at the
        // destination.
        EXPECT_NE(dynamic_cast<const CondAtDestination*>(m->successConditions[0].get()), nullptr);
        EXPECT_TRUE(m->failureConditions.empty());
        ASSERT_EQ(m->successResults.size(), c.paid ? 1u : 0u);
        if (c.paid) {
            const auto* pay = dynamic_cast<const ResultGiveCredits*>(m->successResults[0].get());
            ASSERT_NE(pay, nullptr);
            EXPECT_DOUBLE_EQ(pay->amount(), c.payment);
        }
        ASSERT_TRUE(m->completionDialogues);
        ASSERT_EQ(m->completionDialogues->size(), 1);
        const Dialogue& done = m->completionDialogues->at(0);
        // The completion dialogue has type 0, caption None and one OK button with target -1. The
        // record's completion text carries over unchanged, <player> included.
        EXPECT_EQ(done.type, 0);
        EXPECT_EQ(done.caption, "None");
        EXPECT_EQ(done.text, "Thank you <player>.");
        EXPECT_TRUE(done.picture.ends_with(c.picture));
        ASSERT_EQ(done.buttons.size(), 1u);
        EXPECT_EQ(done.buttons[0]->label, "OK");
        EXPECT_EQ(done.buttons[0]->target, -1);
        for (bool landing : {m->mayLandAtStart, m->mayLandAtDestination, m->mayLandElsewhere,
                             m->mayLeapAtStart, m->mayLeapAtDestination})
            EXPECT_TRUE(landing);

        // In the destination system the hunted ships are placed, hostile and marked.
        game->space->clearSystem();
        // The owner must be set before start, which places the mission's ships.
        m->shipOwner = MissionManager::kFirstCivilianOwner;
        m->start(*game);
        const auto hunted = m->ships(*game, 0);
        const bool hunt = c.successConditions == 2;
        EXPECT_EQ(hunted.empty(), !hunt);
        if (c.kind == CivilianMission::kPirateGroup) {
            // groupIndex 3 selects the roster's pirate fleet 3, and one ship is placed per fleet
            // member.
            EXPECT_EQ(hunted.size(), game->roster->pirateFleet(3).members.size());
        }
        for (const Ship* ship : hunted) {
            // An empty name in the case means no particular ship name is checked.
            if (*c.hunted) {
                EXPECT_EQ(ship->name, c.hunted);
            }
            // Quarry ships attack and are marked, but they neither flee nor may be attacked by
            // other ships.
            EXPECT_TRUE(ship->mission.hostile && ship->missionMarker && ship->mission.attacksOthers);
            EXPECT_FALSE(ship->mission.mayFlee || ship->mission.attackableByOthers);
        }
        if (hunt) {
            EXPECT_TRUE(m->allowsHostileAttacks(*game));
        }
    }
}

}  // namespace vantrell
