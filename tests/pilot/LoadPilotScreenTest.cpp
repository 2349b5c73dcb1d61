#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "../support/GameFixture.h"
#include "pilot/LoadPilotScreen.h"
#include "pilot/Pilot.h"
#include "shell/PilotFiles.h"

namespace vantrell {
namespace {

// Window points of the load screen's buttons (their middles).
constexpr int kLoadX = 325, kButtonY = 412;
constexpr int kBackupX = 400, kBackupY = 452;

class LoadPilotScreenTest : public GameFixture {};

TEST_F(LoadPilotScreenTest, BrokenSaveIsExplainedAndItsBackupLoads) {
    PilotFiles& files = *game->pilotFiles;
    game->pilot->name = "Ace";
    game->pilot->credits = 100;
    ASSERT_TRUE(files.savePilot());
    game->pilot->credits = 200;
    ASSERT_TRUE(files.savePilot());
    std::ofstream(folder / "pilots/Ace.plt", std::ios::binary) << "broken";

    game->setGameState(kStateLoadPilot);
    game->runFrame();
    click(kLoadX, kButtonY);
    EXPECT_EQ(game->gameState(), kStateLoadPilot);
    EXPECT_NE(files.message().find("Ace.plt cannot be loaded: "), std::string::npos) << files.message();
    EXPECT_EQ(game->pilot->credits, 200);

    click(kBackupX, kBackupY);
    EXPECT_EQ(game->gameState(), kStateSpace);
    EXPECT_EQ(game->pilot->credits, 100);
    EXPECT_TRUE(files.message().empty()) << files.message();
}

}  // namespace
}  // namespace vantrell
