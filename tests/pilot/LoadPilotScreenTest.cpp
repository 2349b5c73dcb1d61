#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "../support/GameFixture.h"
#include "catalog/ShipCatalog.h"
#include "flight/SpaceScene.h"
#include "galaxy/Galaxy.h"
#include "media/NumberFormat.h"
#include "pilot/LoadPilotScreen.h"
#include "pilot/Pilot.h"
#include "shell/PilotFiles.h"

namespace vantrell {
namespace {

// Window points of the load screen's buttons (their middles).
constexpr int kLoadX = 325, kButtonY = 412;
constexpr int kBackupX = 400, kBackupY = 452;

// The box beside the window: its "Delete", and on the question "Delete" and "Keep".
constexpr int kDeleteX = 675, kDetailsButtonY = 312;
constexpr int kConfirmX = 620, kKeepX = 730;

class LoadPilotScreenTest : public GameFixture {
protected:
    std::string bytesOf(const std::filesystem::path& path) const {
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    void saveAs(const std::string& name, double credits) {
        game->pilot->name = name;
        game->pilot->credits = credits;
        ASSERT_TRUE(game->pilotFiles->savePilot());
    }
};

// Each row ends with the pilot's credits, read as a load reads them: a damaged file says so.
// The box beside names the chosen pilot's system and ship.
TEST_F(LoadPilotScreenTest, RowsAndTheBoxTellThePilotsApart) {
    saveAs("Ace", 1234);
    saveAs("Bee", 99);
    std::ofstream(folder / "pilots/Bee.plt", std::ios::binary) << "broken";
    auto& screen = installFreshScreen<LoadPilotScreen>(kStateLoadPilot);
    game->setGameState(kStateLoadPilot);
    game->runFrame();
    ASSERT_EQ(screen.list().rowCount(), 2);
    EXPECT_EQ(screen.list().column(0, 0), "Ace");
    EXPECT_EQ(screen.list().column(2, 0), "1,234");
    EXPECT_EQ(screen.list().column(2, 1), "damaged");
    const PilotFiles::Summary ace = game->pilotFiles->summary("Ace");
    EXPECT_FALSE(ace.damaged);
    EXPECT_EQ(ace.system, game->galaxy->current().name);
    EXPECT_EQ(ace.shipClass, game->shipClasses->shipClass(game->space->playerShip()->classIndex).name);
    EXPECT_TRUE(game->pilotFiles->summary("Bee").damaged);
}

// "Delete" asks first; "Keep" keeps. Confirmed, the pilot's file and backup move into the
// deleted folder byte for byte, the list loses the row, and a second pilot of the same name
// deleted later lands beside the first rather than over it.
TEST_F(LoadPilotScreenTest, DeleteMovesThePilotsFilesAndLosesNothing) {
    saveAs("Ace", 100);
    saveAs("Ace", 200);  // the first save is now the backup
    const std::filesystem::path pilots = folder / "pilots";
    const std::string file = bytesOf(pilots / "Ace.plt");
    const std::string backup = bytesOf(pilots / "Ace.plt.bak");
    ASSERT_FALSE(backup.empty());
    auto& screen = installFreshScreen<LoadPilotScreen>(kStateLoadPilot);
    game->setGameState(kStateLoadPilot);
    game->runFrame();

    click(kDeleteX, kDetailsButtonY);
    click(kKeepX, kDetailsButtonY);
    EXPECT_TRUE(std::filesystem::exists(pilots / "Ace.plt")) << "kept";
    click(kDeleteX, kDetailsButtonY);
    click(kConfirmX, kDetailsButtonY);
    EXPECT_FALSE(std::filesystem::exists(pilots / "Ace.plt"));
    EXPECT_FALSE(std::filesystem::exists(pilots / "Ace.plt.bak"));
    EXPECT_EQ(bytesOf(pilots / "deleted/Ace.plt"), file);
    EXPECT_EQ(bytesOf(pilots / "deleted/Ace.plt.bak"), backup);
    EXPECT_EQ(screen.list().rowCount(), 0);

    saveAs("Ace", 300);
    const std::string second = bytesOf(pilots / "Ace.plt");
    ASSERT_TRUE(game->pilotFiles->moveToDeleted("Ace"));
    EXPECT_EQ(bytesOf(pilots / "deleted/Ace.plt"), file) << "the first deleted file stays whole";
    EXPECT_EQ(bytesOf(pilots / "deleted/Ace.plt.2"), second);
}

// Escape on the delete question answers it as "Keep": the screen and the files stay, and the
// question's own "Delete" is gone. Only the next Escape leaves the screen.
TEST_F(LoadPilotScreenTest, EscapeAnswersTheDeleteQuestionBeforeLeaving) {
    saveAs("Ace", 100);
    const std::filesystem::path file = folder / "pilots/Ace.plt";
    installFreshScreen<LoadPilotScreen>(kStateLoadPilot);
    game->setGameState(kStateLoadPilot);
    game->runFrame();
    click(kDeleteX, kDetailsButtonY);
    tap(kKeyEscape);
    EXPECT_EQ(game->gameState(), kStateLoadPilot);
    click(kConfirmX, kDetailsButtonY);
    EXPECT_TRUE(std::filesystem::exists(file)) << "the question was answered";
    tap(kKeyEscape);
    EXPECT_EQ(game->gameState(), kStateMainMenu);
    EXPECT_TRUE(std::filesystem::exists(file));
}

// Deleting the pilot the game would continue takes Continue away and leaves no marker behind
// that the next start would follow to a missing file; deleting another pilot changes neither.
TEST_F(LoadPilotScreenTest, DeletingTheLastPilotLeavesNothingToContinue) {
    PilotFiles& files = *game->pilotFiles;
    saveAs("Ace", 100);
    saveAs("Bee", 200);
    ASSERT_TRUE(files.loadPilot("Bee"));  // the marker now names Bee
    ASSERT_TRUE(files.canContinue());
    const std::filesystem::path marker = folder / "pilots/lastpilot";
    const std::string markerBytes = bytesOf(marker);

    ASSERT_TRUE(files.moveToDeleted("Ace"));
    EXPECT_EQ(bytesOf(marker), markerBytes);
    EXPECT_TRUE(files.canContinue());

    ASSERT_TRUE(files.moveToDeleted("Bee"));
    EXPECT_FALSE(std::filesystem::exists(marker));
    EXPECT_FALSE(files.canContinue());
    files.loadLastPilot();
    EXPECT_EQ(files.message(), "") << "a start after the delete reports no missing file";
    EXPECT_TRUE(files.noLastPilot);
}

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
