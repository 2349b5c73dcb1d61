/*
 * Tests the pilot save files of a started game: a save writes the captured world to "<name>.plt"
 * in the pilots folder and updates the lastpilot marker, and a load puts that world back.
 * worldBytes serialises the live world the same way a save does, so "the same world" is checked
 * byte for byte. changeEverySection alters one field in each section, so a load that skipped a
 * section would show as a difference. The tests cover backups, leftover temporaries, unwritable
 * targets, listing filters, name checks, reloading after death and markers of odd shapes.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "../support/GameFixture.h"
#include "PilotFileListing.h"
#include "catalog/ShipClass.h"
#include "economy/StockMarket.h"
#include "flight/SpaceScene.h"
#include "galaxy/Galaxy.h"
#include "media/BinaryWriter.h"
#include "media/SoundSystem.h"
#include "pilot/Pilot.h"
#include "shell/PilotFiles.h"
#include "shell/SavedWorld.h"
#include "support/GameData.h"

namespace vantrell {
namespace {

namespace fs = std::filesystem;

// Binary mode keeps zero bytes and line ends exactly as stored, so the bytes can be compared with
// worldBytes.
std::string readBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

void writeBytes(const fs::path& path, const std::string& bytes) {
    // The temporary stream closes at the end of this statement, so the file is complete before the
    // caller goes on.
    std::ofstream(path, std::ios::binary) << bytes;
}

// The pilot files of a started game, with its pilots folder at hand.
class PilotFilesTest : public GameFixture {
protected:
    PilotFiles& files() { return *game->pilotFiles; }
    fs::path pilots() { return folder / "pilots"; }
    // Captures the whole live world into a BinaryWriter as a save does. Comparing it with a file
    // shows the save wrote exactly the world, and comparing it before and after a load shows
    // whether the load changed anything.
    std::string worldBytes() {
        BinaryWriter w;
        savedworld::capture(*game).write(w);
        return std::string(w.bytes().begin(), w.bytes().end());
    }
    // Touches a field of every section the file carries.
    void changeEverySection(double amount) {
        Ship& ship = *game->space->playerShip();
        ship.gunCounts[1] += 1;
        ship.missileCounts[2] += 2;
        ship.installedUpgrades.push_back(3);
        // The name depends on amount, so two calls with different amounts leave different bytes.
        ship.name = "Ship" + std::to_string(static_cast<int>(amount));
        Pilot& p = *game->pilot;
        p.credits += amount;
        p.shotsFired += 3;
        p.cargo[4] += 2;
        p.shares[7] += 5;
        p.shareCost[7] = amount;
        p.standing[3] -= amount;
        p.awards.push_back(
            std::make_unique<Award>(Award{"Medal", "For " + std::to_string(amount), "medal3.jpg"}));
        // Dividing by 1000 keeps the speed near 0.5: an amount of 100 gives 0.6, 200 gives 0.7.
        game->timing.gameSpeed = 0.5 + amount / 1000;
        game->sound->settings.ambienceVolume = 0.125;
        StarSystem& system = game->galaxy->system(40);
        // Steps the government through 0 to 4 and wraps: 4 becomes 0.
        system.government = (system.government + 1) % 5;
        game->galaxy->jumpCount += 2;
        game->galaxy->system(kStartSystem).planets[0]->currentPrice[2] = 1.5 + amount / 1000;
        game->stockMarket->stocks[5].price += amount;
        game->stockMarket->lastLevel = amount;
    }
};

TEST_F(PilotFilesTest, SavedWorldReadsBackToTheSameBytes) {
    game->pilot->name = "Ace";
    changeEverySection(100);
    ASSERT_TRUE(files().savePilot()) << files().message();
    const std::string saved = readBytes(pilots() / "Ace.plt");
    EXPECT_EQ(saved, worldBytes());
    changeEverySection(200);
    // Proves the second change really altered the world; otherwise the final equality would prove
    // nothing about the load.
    ASSERT_NE(worldBytes(), saved);
    ASSERT_TRUE(files().loadPilotFile((pilots() / "Ace.plt").string())) << files().message();
    EXPECT_EQ(worldBytes(), saved);
    // The marker holds the saved pilot's name in the text form BinaryWriter writes, the same form
    // the escape test plants.
    EXPECT_EQ(readBytes(pilots() / "lastpilot"), std::string("\4\0\0\0Ace\0", 8));
}

TEST_F(PilotFilesTest, MalformedFileLeavesTheWorldAsItWas) {
    game->pilot->name = "Ace";
    ASSERT_TRUE(files().savePilot());
    const std::string good = readBytes(pilots() / "Ace.plt");
    const std::vector<uint8_t> goodBytes(good.begin(), good.end());
    std::vector<uint8_t> oversized = goodBytes;
    // fieldOffset finds where the named field sits in the good file, so only that count is
    // overwritten.
    putInt(oversized, fieldOffset(goodBytes, savedworld::limits(*game), "pilot.cargo.count"), 11);
    std::vector<uint8_t> badClass = goodBytes;
    putInt(badClass, fieldOffset(goodBytes, savedworld::limits(*game), "ship.class"), 30);
    const struct {
        const char* what;
        std::string bytes;
    } cases[] = {{"truncated", good.substr(0, good.size() / 2)},
                 {"oversized count", std::string(oversized.begin(), oversized.end())},
                 {"class beyond the catalogue", std::string(badClass.begin(), badClass.end())},
                 {"trailing garbage", good + "x"}};
    // The world is changed after the good file is read, so any load that applied part of a bad
    // file would change these bytes.
    changeEverySection(50);
    const std::string before = worldBytes();
    const Ship* ship = game->space->playerShip();
    for (const auto& c : cases) {
        writeBytes(pilots() / "Bad.plt", c.bytes);
        EXPECT_FALSE(files().loadPilot("Bad")) << c.what;
        EXPECT_EQ(worldBytes(), before) << c.what;
        // Pointer identity shows the player ship object was not replaced, not even by an equal
        // copy.
        EXPECT_EQ(game->space->playerShip(), ship) << c.what;
        EXPECT_NE(files().message().find("Bad.plt cannot be loaded: "), std::string::npos)
            << files().message();
    }
}

TEST_F(PilotFilesTest, LeftoverTemporaryFileKeepsTheOldSaveLoadable) {
    game->pilot->name = "Ace";
    game->pilot->credits = 777;
    ASSERT_TRUE(files().savePilot());
    // A crash after the temporary file was written but before it replaced the save.
    writeBytes(pilots() / "Ace.plt.tmp", "half a save");
    game->pilot->credits = 1;
    // Only Ace.plt is read, never the stray .tmp beside it, so the earlier 777 credits come back.
    ASSERT_TRUE(files().loadPilot("Ace")) << files().message();
    EXPECT_EQ(game->pilot->credits, 777);
    // The leftover .tmp is not listed as a pilot.
    EXPECT_EQ(files().listPilots(), std::vector<std::string>{"Ace"});
}

TEST_F(PilotFilesTest, EverySaveKeepsThePreviousOneAndABrokenSaveOffersIt) {
    game->pilot->name = "Ace";
    game->pilot->credits = 100;
    ASSERT_TRUE(files().savePilot());
    const std::string first = readBytes(pilots() / "Ace.plt");
    game->pilot->credits = 200;
    ASSERT_TRUE(files().savePilot());
    // The second save moves the first file aside as the backup.
    EXPECT_EQ(readBytes(pilots() / "Ace.plt.bak"), first);

    // Cuts the save to its first 100 bytes, leaving a file that cannot be read.
    writeBytes(pilots() / "Ace.plt", first.substr(0, 100));
    // Saving over a broken file does not make the broken file the backup.
    ASSERT_TRUE(files().savePilot());
    // The backup still holds the first good save, not the broken file that was replaced.
    EXPECT_EQ(readBytes(pilots() / "Ace.plt.bak"), first);

    writeBytes(pilots() / "Ace.plt", "junk");
    game->pilot->credits = 5;
    EXPECT_FALSE(files().loadPilot("Ace"));
    // A failed load leaves the credits as they were.
    EXPECT_EQ(game->pilot->credits, 5);
    ASSERT_TRUE(files().hasBackup("Ace"));
    ASSERT_TRUE(files().loadBackup("Ace")) << files().message();
    EXPECT_EQ(game->pilot->credits, 100);
    // Loading a backup puts the game straight into flight.
    EXPECT_EQ(game->gameState(), kStateSpace);
    EXPECT_EQ(readBytes(pilots() / "Ace.plt"), first) << "the backup becomes the save again";
}

TEST_F(PilotFilesTest, SaveThatCannotBeWrittenKeepsTheOldFileAndSaysSo) {
    game->pilot->name = "Ace";
    // A folder where the save goes cannot be replaced by the new file, whoever runs the test.
    fs::create_directories(pilots() / "Ace.plt" / "keep");
    game->pilot->credits = 1;
    EXPECT_FALSE(files().savePilot());
    EXPECT_TRUE(fs::is_directory(pilots() / "Ace.plt" / "keep")) << "what was there stays";
    // Every entry in the pilots folder is checked, so a temporary left under any name would fail
    // the test.
    for (const auto& entry : fs::directory_iterator(pilots())) {
        EXPECT_EQ(entry.path().filename().string().find(".tmp"), std::string::npos)
            << "no temporary file is left";
    }
    EXPECT_EQ(files().message(),
              "Could not save the pilot Ace: the pilots folder cannot be written; the old save is kept.");
}

TEST_F(PilotFilesTest, ListingTakesOnlyPilotFiles) {
    for (const char* name : {"Notes.txt", "a.plt", ".plt", "b.plt.bak", "c.plt.tmp", "d.PLT"})
        writeBytes(pilots() / name, "x");
    // Only "a" is listed: ".plt" has no name before the ending, "d.PLT" differs in case, and the
    // .bak and .tmp files end differently.
    EXPECT_EQ(files().listPilots(), std::vector<std::string>{"a"});
}

TEST_F(PilotFilesTest, NamesThatReachOutsideThePilotsFolderAreRefused) {
    // Each name holds a parent reference, a separator of either kind, or a control character.
    for (const std::string& name : std::vector<std::string>{"../escape", "a/b", "a\\b", "..", "tab\tname"}) {
        EXPECT_FALSE(files().createPilot(name)) << name;
        EXPECT_FALSE(files().message().empty()) << name;
        EXPECT_FALSE(files().loadPilot(name)) << name;
    }
    // Nothing was created one level above the pilots folder.
    EXPECT_FALSE(fs::exists(folder / "escape.plt"));
    BinaryWriter marker;
    marker.writeText("../escape");
    // Plants a marker that names a pilot outside the folder, in the same text form a save writes.
    writeBytes(pilots() / "lastpilot", std::string(marker.bytes().begin(), marker.bytes().end()));
    const std::string before = worldBytes();
    files().loadLastPilot();
    EXPECT_FALSE(files().canContinue());
    // The refused marker leaves the world exactly as it was.
    EXPECT_EQ(worldBytes(), before);
}

TEST_F(PilotFilesTest, SecondNewPilotStartsFromTheTemplate) {
    ASSERT_TRUE(files().createPilot("Ace"));
    // Records the template's government for system 40 so that it can be compared after Ace's
    // changed world is saved.
    const int templateGovernment = game->galaxy->system(40).government;
    EXPECT_EQ(game->gameState(), kStateSpace);
    EXPECT_EQ(game->galaxy->currentSystem, kStartSystem);
    EXPECT_EQ(game->pilot->rankText, "Free");
    ASSERT_EQ(game->pilot->awards.size(), 1u);
    EXPECT_EQ(game->pilot->awards[0]->name, "Certificate of Freedom");
    changeEverySection(500);
    ASSERT_TRUE(files().savePilot());
    // Ace.plt now exists, so the name is taken.
    EXPECT_FALSE(files().createPilot("Ace")) << "a name already taken";
    EXPECT_FALSE(files().createPilot(""));
    ASSERT_TRUE(files().createPilot("Bee"));
    EXPECT_EQ(game->pilot->name, "Bee");
    // Bee gets the template's values and none of Ace's changes: 15000 credits, no shots, one
    // award, the generic ship, the template government and speed 1.0.
    EXPECT_EQ(game->pilot->credits, 15000);
    EXPECT_EQ(game->pilot->shotsFired, 0);
    EXPECT_EQ(game->pilot->awards.size(), 1u);
    EXPECT_EQ(game->space->playerShip()->name, "Generiship");
    EXPECT_EQ(game->galaxy->system(40).government, templateGovernment);
    EXPECT_EQ(game->timing.gameSpeed, 1.0);
}

TEST_F(PilotFilesTest, SettingsFollowTheLoadedPilot) {
    game->pilot->name = "Ace";
    // 2.5, 0.25 and 0.125 are exact binary fractions, so the reloaded doubles can be compared with
    // EXPECT_EQ.
    game->timing.gameSpeed = 2.5;
    game->sound->settings.ambienceVolume = 0.25;
    game->sound->settings.effectsVolume = 0.125;
    ASSERT_TRUE(files().savePilot());
    game->timing.gameSpeed = 1.0;
    game->sound->settings.ambienceVolume = 1.0;
    game->sound->settings.effectsVolume = 1.0;
    ASSERT_TRUE(files().loadPilot("Ace"));
    EXPECT_EQ(game->timing.gameSpeed, 2.5);
    EXPECT_EQ(game->sound->settings.ambienceVolume, 0.25);
    EXPECT_EQ(game->sound->settings.effectsVolume, 0.125);
}

TEST_F(PilotFilesTest, DeathReloadsTheLastSaveAndTheMenuEntersItsSystemAfresh) {
    ASSERT_TRUE(files().createPilot("Ace"));
    // One frame puts the new pilot into flight before the ship is destroyed.
    game->runFrame();
    game->pilot->credits = 3;
    game->space->destroyShip(*game->space->playerShip());
    // Gives the death sequence up to 400 frames and stops as soon as the game leaves flight.
    for (int frame = 0; frame < 400 && game->gameState() == kStateSpace; ++frame) game->runFrame();
    ASSERT_EQ(game->gameState(), kStateMainMenu);
    // The credits are back at 15000 rather than 3, so the world came from the last save and not
    // from memory.
    EXPECT_EQ(game->pilot->credits, 15000);
    EXPECT_FALSE(game->space->playerShip()->destroyed);
    EXPECT_TRUE(files().died);
    EXPECT_TRUE(files().needsSystemEntry);
    std::ostringstream dump;
    game->dump(dump);
    // The three menu flags appear in the dump in this order, one per line.
    EXPECT_NE(dump.str().find("menu.died=1\nmenu.needsSystemEntry=1\nmenu.noLastPilot=0\n"),
              std::string::npos);
}

TEST_F(PilotFilesTest, StartWithoutMarkerSetsNoLastPilotAndNeedsASystemEntry) {
    EXPECT_TRUE(files().noLastPilot);
    EXPECT_FALSE(files().canContinue());
    // Starting without a marker leaves a "default" file in the pilots folder.
    EXPECT_TRUE(fs::exists(pilots() / "default"));
    EXPECT_TRUE(files().needsSystemEntry);
    game->moves.enterSystem(kStartSystem);
    // The entry only takes effect once the queued events are delivered.
    game->deliverEvents();
    EXPECT_FALSE(files().needsSystemEntry) << "any entry into a system clears it";
}

// Whatever sits at the marker's name that is not a marker file is a damaged marker: the
// player is told, and the pilots stay loadable from the load screen.
TEST_F(PilotFilesTest, AMarkerOfAnOddShapeIsDamagedAndLoadPilotStays) {
    const fs::path marker = pilots() / "lastpilot";
    const struct {
        const char* what;
        // The lambdas capture nothing, so each one converts to a plain function pointer.
        void (*plant)(const fs::path&);
        const char* reason;
    } cases[] = {
        {"a folder", [](const fs::path& at) { fs::create_directories(at / "inside"); }, "is a folder"},
        {"a pipe", [](const fs::path& at) { ASSERT_EQ(::mkfifo(at.c_str(), 0600), 0); },
         "not a regular file"},
        {"a device", [](const fs::path& at) { fs::create_symlink("/dev/zero", at); }, "not a regular file"},
        {"over 16 MB",
         [](const fs::path& at) {
             std::ofstream(at) << "x";
             // Grows the file to 16 << 20 plus one byte, 16777217 bytes, one byte past the 16 MB
             // limit.
             fs::resize_file(at, (16u << 20) + 1);
         },
         "is larger than"},
        {"a link to nowhere", [](const fs::path& at) { fs::create_symlink("nowhere", at); }, "cannot open"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // remove_all also clears a folder left by an earlier case, contents included.
        fs::remove_all(marker);
        c.plant(marker);
        // Set to false first, so the check below shows that loadLastPilot did not set it.
        files().noLastPilot = false;
        files().loadLastPilot();
        EXPECT_FALSE(files().noLastPilot) << "Load Pilot stays offered";
        EXPECT_FALSE(files().canContinue());
        // rfind at position 0 is a prefix test: the message must begin with this text.
        EXPECT_EQ(files().message().rfind("The last pilot marker is damaged (", 0), 0u) << files().message();
        EXPECT_NE(files().message().find(c.reason), std::string::npos) << files().message();
    }
    fs::remove_all(marker);
    files().loadLastPilot();
    EXPECT_TRUE(files().noLastPilot) << "only a missing marker means no last pilot";
}

// A save puts a marker in place only by renaming over the name: a pipe or a link goes, a
// folder stays, and then the player hears that the pilot was saved all the same.
TEST_F(PilotFilesTest, ASaveReplacesAnOddMarkerOnlyByTheRename) {
    game->pilot->name = "Ace";
    const fs::path marker = pilots() / "lastpilot";
    // A named pipe stands where the marker goes.
    ASSERT_EQ(::mkfifo(marker.c_str(), 0600), 0);
    ASSERT_TRUE(files().savePilot()) << files().message();
    // symlink_status looks at the name itself without following links, so this confirms that a
    // regular file replaced the pipe.
    EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(marker)));
    EXPECT_EQ(readBytes(marker), std::string("\4\0\0\0Ace\0", 8));

    fs::remove(marker);
    // A folder with something inside cannot be renamed over.
    fs::create_directories(marker / "keep");
    game->pilot->credits = 4321;
    // The save reports failure because of the marker, even though the pilot file was written; the
    // load below finds the new credits.
    EXPECT_FALSE(files().savePilot());
    EXPECT_TRUE(fs::is_directory(marker / "keep"));
    EXPECT_EQ(
        files().message().rfind("The pilot Ace was saved, but the last pilot marker cannot be written: ", 0),
        0u)
        << files().message();
    game->pilot->credits = 1;
    ASSERT_TRUE(files().loadPilotFile((pilots() / "Ace.plt").string()));
    EXPECT_EQ(game->pilot->credits, 4321);
}

}  // namespace
}  // namespace vantrell
