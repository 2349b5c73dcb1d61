/*
 * Tests MissionManager on plot and civilian missions. For plot missions it covers stepping,
 * results that activate or make missions available, start dialogues and ships, and landing rules.
 * For civilian missions it covers cargo, destinations, the info list and ship owners. Plot
 * missions are held in the plot list, while active and available hold indices into that list, not
 * ids. Civilian missions are kept separately: their cargo counts against the hold, and removing
 * one moves the last into its slot.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "missions/DeliveryRecord.h"
#include "missions/HoldSpace.h"
#include "missions/MissionsFixture.h"
#include "shell/SavedWorld.h"

namespace vantrell {

class MissionManagerTest : public MissionsFixture {
protected:
    // A civilian delivery of the tons to planet 0 of the system.
    std::unique_ptr<CivilianMission> delivery(int tons, int toSystem) {
        // Every delivery starts from kStartSystem.
        return deliveryRecord(tons, kStartSystem, toSystem, "Deliver " + std::to_string(tons));
    }
};

// A mission that activates two: the first lands in the finished one's slot, the second past
// the length the pass started with.
TEST_F(MissionManagerTest, MissionsActivatedByAResultAreSteppedInTheSamePass) {
    // Mission 10 succeeds and activates 20 and 30. Mission 20 pays 250 and finishes in the same
    // pass. Mission 30 can never succeed, so it alone stays, as plot index 2. Activating id 55
    // adds nothing.
    plotMission(10)
        .addSuccessResult(std::make_unique<ResultMissionActive>(20))
        .addSuccessResult(std::make_unique<ResultMissionActive>(30));
    plotMission(20).addSuccessResult(std::make_unique<ResultGiveCredits>(250));
    plotMission(30).addSuccessCondition(std::make_unique<CondFalse>());
    const double credits = game->pilot->credits;
    manager().activate(10);
    manager().activate(55);  // no such mission

    manager().stepAll();
    EXPECT_EQ(manager().active, (std::vector<int>{2}));
    EXPECT_DOUBLE_EQ(game->pilot->credits, credits + 250);
    std::ostringstream dump;
    game->dump(dump);
    // The dump names active missions by id, 30, while the active list holds plot index 2.
    EXPECT_NE(dump.str().find("missions.active=30\n"), std::string::npos);
}

// A finished mission can make another available without starting it: the list keeps the
// index of the first plot mission with the id, an unknown id adds nothing, and the list is
// what the pilot file keeps.
TEST_F(MissionManagerTest, AResultMakesAMissionAvailableWithoutStartingIt) {
    // Plot indices run 10→0, 30→1, 40→2 and 40→3, so id 40 resolves to index 2. Unknown id 77 adds
    // nothing, and the second result for 40 repeats the entry rather than being dropped.
    plotMission(10)
        .addSuccessResult(std::make_unique<ResultMissionAvailable>(40))
        .addSuccessResult(std::make_unique<ResultMissionAvailable>(77))
        .addSuccessResult(std::make_unique<ResultMissionAvailable>(40));
    plotMission(30);
    plotMission(40).addSuccessCondition(std::make_unique<CondFalse>());
    plotMission(40);
    manager().activate(10);

    manager().stepAll();
    EXPECT_EQ(manager().available, (std::vector<int>{2, 2}));
    EXPECT_TRUE(manager().active.empty()) << "made available, not active";
    // The available list is saved as it is, duplicate included.
    EXPECT_EQ(savedworld::capture(*game).availablePlotMissions, (std::vector<int>{2, 2}));
}

TEST_F(MissionManagerTest, ActivationQueuesStartDialoguesAndPlacesTheMissionsShips) {
    Mission& m = plotMission(110);
    m.destination = std::make_unique<Location>(Location::inSystem(kStartSystem));
    m.shipsAtDestination = std::make_shared<ShipGroup>();
    m.shipsAtDestination->addShipSpawn(49, SpawnSettings{.shipId = 1, .marked = true});
    m.startDialogues = std::make_unique<DialogueGroup>();
    m.startDialogues->add(1, "Contact", "Help me.", game->paths.genericShipPicture).addButton("Great!");
    // Activation shows the start dialogue at once and places the marked ship, since its
    // destination is the current system.
    manager().activate(110);
    EXPECT_TRUE(game->dialogues->isShowing());
    ASSERT_EQ(m.ships(*game, 1).size(), 1u);

    player().setTarget(nullptr);
    // Targeting the marked ship picks the one ship the mission placed.
    manager().targetMarkedShip();
    EXPECT_EQ(game->space->resolve(player().target), m.ships(*game, 1).front());
    // Entering the system again places the ship again, once.
    game->moves.enterSystem(kStartSystem);
    EXPECT_EQ(m.ships(*game, 1).size(), 1u);
}

TEST_F(MissionManagerTest, LandingIsRefusedWhileOneMissionRefusesIt) {
    Mission& open = plotMission(1);
    open.destination = std::make_unique<Location>(Location::inSystem(kStartSystem));
    Mission& closed = plotMission(2);
    closed.destination = std::make_unique<Location>(Location::inSystem(kStartSystem));
    // One mission that refuses landing at the current system is enough to refuse it, whatever the
    // others allow.
    closed.mayLandAtDestination = false;
    manager().activate(1);
    EXPECT_TRUE(manager().allowsLanding());
    manager().activate(2);
    EXPECT_FALSE(manager().allowsLanding());
    game->galaxy->currentSystem = kStartSystem + 1;
    EXPECT_TRUE(manager().allowsLanding());
}

TEST_F(MissionManagerTest, CivilianCargoFillsTheHoldAndLeavesItWhenCancelled) {
    manager().addCivilian(delivery(12, 5));
    manager().addCivilian(delivery(7, 6));
    manager().addCivilian(delivery(3, 5));
    game->pilot->cargo[0] = 2;
    // The missions carry 12 + 7 + 3 = 22 tons; with 2 tons of goods, the hold holds 24.
    EXPECT_EQ(manager().cargoTons(), 22);
    EXPECT_EQ(hold_space::totalCargo(*game), 24);
    EXPECT_EQ(hold_space::freeCargo(*game), player().stats.cargoCapacity - 24);
    // Each cargo line is preceded by a newline, so the text begins with one.
    EXPECT_EQ(manager().cargoText(), "\n12 tons of Tiny Hats\n7 tons of Tiny Hats\n3 tons of Tiny Hats");
    // Destinations are listed once each, in the order they first appear.
    EXPECT_EQ(manager().destinationSystems(), (std::vector<int>{5, 6}));
    const Planet& destination = *game->galaxy->system(6).planets[0];
    EXPECT_TRUE(manager().isMissionDestination(destination));

    manager().removeCivilian(0);
    // 22 − 12 = 10 tons remain once the first delivery is cancelled.
    EXPECT_EQ(manager().cargoTons(), 10);
    ASSERT_EQ(manager().civilianCount(), 2);
    EXPECT_EQ(manager().civilianRecord(0).cargoTons, 3);  // the last took the cancelled one's place
    EXPECT_FALSE(manager().isMissionDestination(*game->galaxy->current().planets[0]));
}

TEST_F(MissionManagerTest, TheInfoListShowsCivilianMissionsThenListedPlotMissions) {
    Mission& shown = plotMission(95);
    shown.title = "Meet the contact";
    Mission& hidden = plotMission(111);
    // Unlisted plot missions stay active but are left out of the info list.
    hidden.listed = false;
    manager().activate(95);
    manager().activate(111);
    manager().addCivilian(delivery(5, 7));
    const std::vector<ListedMission> listed = manager().listedMissions();
    ASSERT_EQ(listed.size(), 2u);
    EXPECT_EQ(listed[0].title, "Deliver 5");
    EXPECT_EQ(listed[0].civilianIndex, 0);
    EXPECT_EQ(listed[1].title, "Meet the contact");
    EXPECT_EQ(listed[1].civilianIndex, -1);
}

TEST_F(MissionManagerTest, CivilianShipsNeverShareAnOwnerWithAnotherMission) {
    manager().addCivilian(delivery(5, 7));
    manager().addCivilian(delivery(5, 7));
    plotMission(90);
    const int first = manager().civilianMission(0).shipOwner;
    const int second = manager().civilianMission(1).shipOwner;
    EXPECT_NE(first, second);
    // Civilian owners start at kFirstCivilianOwner, while a plot mission's owner is its id, 90.
    EXPECT_GE(std::min(first, second), MissionManager::kFirstCivilianOwner);
    EXPECT_EQ(manager().plot.back()->shipOwner, 90);
    // After the removal the second mission moves to slot 0 and keeps its owner. The new mission in
    // slot 1 must not reuse that owner.
    manager().removeCivilian(0);
    manager().addCivilian(delivery(5, 7));
    EXPECT_NE(manager().civilianMission(1).shipOwner, second);
}

}  // namespace vantrell
