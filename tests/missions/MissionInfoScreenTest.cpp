#include <gtest/gtest.h>

#include "MissionScreensFixture.h"

namespace vantrell {
namespace {

class MissionInfoScreenTest : public MissionScreensFixture {};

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
    EXPECT_EQ(listed[1].civilianIndex, -1);

    open(kStateMissionInfo);
    clickListed(1);
    clickCancelMission();
    EXPECT_EQ(game->gameState(), kStateMissionInfo);
    EXPECT_EQ(missions().civilianCount(), 1);

    clickInfoDone();
    EXPECT_EQ(game->gameState(), kStateSpace);
    EXPECT_EQ(missions().civilianCount(), 1);
}

}  // namespace
}  // namespace vantrell
