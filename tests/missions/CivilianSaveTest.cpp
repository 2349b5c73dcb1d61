/*
 * Checks that a pilot file carries running civilian missions and plot progress, and that a
 * corrupted mission field makes a load refuse without changing the world. The fixture turns the
 * live world into bytes through savedworld::capture, the same way a save does. Comparing those
 * bytes with the file on disk, or before and after a load, therefore checks the whole saved state
 * at once. Both tests set up the same state with takeOnWork, save it through pilotFiles, then
 * disturb or corrupt it and load it back.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "../pilot/PilotFileListing.h"
#include "MissionScreensFixture.h"
#include "media/BinaryReader.h"
#include "media/BinaryWriter.h"
#include "shell/PilotFiles.h"
#include "shell/SavedWorld.h"

namespace vantrell {
namespace {

namespace fs = std::filesystem;

std::vector<uint8_t> readBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::vector<uint8_t>((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// The temporary stream is flushed and closed at the end of the statement, so the file is complete
// before the next load reads it.
void writeBytes(const fs::path& path, const std::vector<uint8_t>& bytes) {
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

class CivilianSaveTest : public MissionScreensFixture {
protected:
    fs::path pilotFile() { return folder / "pilots" / "Ace.plt"; }
    // Two calls give equal bytes exactly when the saved parts of the world agree, which lets one
    // comparison stand for every field.
    std::vector<uint8_t> worldBytes() {
        BinaryWriter w;
        savedworld::capture(*game).write(w);
        return w.bytes();
    }
    std::vector<std::string> civilianTitles() {
        std::vector<std::string> titles;
        for (int k = 0; k < missions().civilianCount(); ++k)
            titles.push_back(missions().civilianRecord(k).title);
        return titles;
    }
    // Two running civilian missions and plot progress beyond the start.
    void takeOnWork() {
        emptyHold();
        missions().addCivilian(delivery(12, "Hats to go"));
        auto pirates = bounty("Pirates");
        // Makes the second record a pirate-group hunt with group 4, giving it the groupIndex field
        // that the malformed-load cases corrupt as missions.civilian.1.groupIndex.
        pirates->kind = CivilianMission::kPirateGroup;
        pirates->groupIndex = 4;
        missions().addCivilian(std::move(pirates));
        while (missions().plotCount() < 3) addPlotMission("Plot");
        missions().restorePlot({1, 0}, {2});
    }
};

TEST_F(CivilianSaveTest, RunningMissionsAndPlotProgressLoadBackByteForByte) {
    game->pilot->name = "Ace";
    takeOnWork();
    ASSERT_TRUE(game->pilotFiles->savePilot()) << game->pilotFiles->message();
    const std::vector<uint8_t> saved = readBytes(pilotFile());
    // The file on disk must be exactly what capture produces, so the later comparisons against
    // `saved` test the loader and not the writer.
    EXPECT_EQ(saved, worldBytes());

    missions().removeAllCivilian();
    missions().addCivilian(delivery(3, "Something else"));
    missions().restorePlot({0}, {});
    // The world must differ before the load, or the equality after it would prove nothing.
    ASSERT_NE(worldBytes(), saved);

    ASSERT_TRUE(game->pilotFiles->loadPilotFile(pilotFile().string())) << game->pilotFiles->message();
    EXPECT_EQ(worldBytes(), saved);
    EXPECT_EQ(civilianTitles(), (std::vector<std::string>{"Hats to go", "Pirates"}));
    EXPECT_EQ(missions().activePlot(), (std::vector<int>{1, 0}));
    EXPECT_EQ(missions().availablePlot(), (std::vector<int>{2}));
    // The delivery's 12 tons count again once it is loaded, not just its title.
    EXPECT_EQ(missions().cargoTons(), 12) << "the loaded delivery's cargo is aboard again";
}

TEST_F(CivilianSaveTest, AMalformedMissionSectionLeavesTheWorldUnchanged) {
    game->pilot->name = "Ace";
    takeOnWork();
    ASSERT_TRUE(game->pilotFiles->savePilot());
    const std::vector<uint8_t> good = readBytes(pilotFile());
    const PilotFileLimits limits = savedworld::limits(*game);
    // Each case overwrites one field of a good file. The activePlot index and toSystem are set one
    // past their last valid value, and the counts one past what the file allows. Relabelling the
    // delivery as a bounty is refused at its targetIndex, not at kind.
    const struct {
        const char* field;
        int32_t value;
        const char* refused;  // the field the refusal names, when not the one changed
    } cases[] = {
        {"missions.activePlot.0", missions().plotCount(), nullptr},
        {"missions.availablePlot.count", missions().plotCount() + 1, nullptr},
        {"missions.civilian.count", savedworld::kCivilianMissionCapacity + 1, nullptr},
        {"missions.civilian.0.kind", 5, nullptr},
        {"missions.civilian.0.kind", CivilianMission::kBounty, "missions.civilian.0.targetIndex"},
        {"missions.civilian.0.toSystem", game->galaxy->systemCount(), nullptr},
        {"missions.civilian.0.toPlanet", -1, nullptr},
        {"missions.civilian.1.groupIndex", -1, nullptr},
        {"missions.civilian.1.fromPlanet", 40, nullptr},
    };
    // The world is changed after saving, so a refused load that wrote anything at all would show
    // up against `before`.
    missions().removeAllCivilian();
    missions().addCivilian(delivery(3, "Before the load"));
    const std::vector<uint8_t> before = worldBytes();
    for (const auto& c : cases) {
        // Each case starts from a fresh copy of the good file, so only one field is wrong at a
        // time.
        std::vector<uint8_t> bad = good;
        // fieldOffset finds the named field in the good bytes, using the world's limits to lay out
        // the file.
        putInt(bad, fieldOffset(good, limits, c.field), c.value);
        writeBytes(folder / "pilots" / "Bad.plt", bad);
        EXPECT_FALSE(game->pilotFiles->loadPilot("Bad")) << c.field;
        const std::string refused = c.refused ? c.refused : c.field;
        // The trailing space makes the message name exactly this field, not a longer field that
        // begins with it.
        EXPECT_NE(game->pilotFiles->message().find("bad " + refused + " "), std::string::npos)
            << game->pilotFiles->message();
        EXPECT_EQ(worldBytes(), before) << c.field;
        EXPECT_EQ(civilianTitles(), std::vector<std::string>{"Before the load"}) << c.field;
    }
}

}  // namespace
}  // namespace vantrell
