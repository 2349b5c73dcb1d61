/*
 * Cancelling from the mission info screen works only on civilian rows, which are listed before
 * plot missions. A cancelled delivery frees its hold space at once, and the screen then returns to
 * flight.
 */
#include <gtest/gtest.h>

#include "MissionScreensFixture.h"
#include "missions/MissionInfoScreen.h"

namespace vantrell {
namespace {

class MissionInfoScreenTest : public MissionScreensFixture {};

// The 12 tons come back as free cargo immediately after the cancel.
TEST_F(MissionInfoScreenTest, CancellingADeliveryFreesItsTonsAtOnce) {
    emptyHold();
    missions().addCivilian(delivery(12, "Hats to go"));
    missions().addCivilian(bounty("Hunt"));
    const int freeBefore = hold_space::freeCargo(*game);
    open(kStateMissionInfo);
    clickCancelMission();
    EXPECT_EQ(game->gameState(), kStateSpace);
    ASSERT_EQ(missions().civilianCount(), 1);
    EXPECT_EQ(missions().civilianRecord(0).title, "Hunt");
    EXPECT_EQ(hold_space::freeCargo(*game), freeBefore + 12);
}

TEST_F(MissionInfoScreenTest, CivilianMissionsComeFirstAndOnlyTheyCanBeCancelled) {
    emptyHold();
    missions().restorePlot({addPlotMission("The story goes on")}, {});
    missions().addCivilian(delivery(5, "Hats to go"));
    const std::vector<ListedMission> listed = missions().listedMissions();
    ASSERT_EQ(listed.size(), 2u);
    EXPECT_EQ(listed[0].civilianIndex, 0);
    // Plot missions are listed with civilianIndex −1, which marks them as not cancellable.
    EXPECT_EQ(listed[1].civilianIndex, -1);

    open(kStateMissionInfo);
    const auto& screen = static_cast<const MissionInfoScreen&>(*game->screens.screen(kStateMissionInfo));
    EXPECT_EQ(screen.descriptionShown(), "Take the hats.") << "the first row is selected on opening";
    clickListed(1);
    EXPECT_EQ(screen.descriptionShown(), "The story goes on, told at length.");
    clickCancelMission();
    // Cancel on a plot row leaves the screen open and the missions as they were.
    EXPECT_EQ(game->gameState(), kStateMissionInfo);
    EXPECT_EQ(missions().civilianCount(), 1);

    clickInfoDone();
    EXPECT_EQ(game->gameState(), kStateSpace);
    EXPECT_EQ(missions().civilianCount(), 1);
}

}  // namespace
}  // namespace vantrell
