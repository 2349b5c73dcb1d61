#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>

#include "galaxy/GalaxyFile.h"
#include "media/HeadlessKit.h"
#include "pilot/Pilot.h"
#include "shell/Game.h"
#include "shell/PilotFiles.h"

namespace vantrell {
namespace {

namespace fs = std::filesystem;

// An application folder that links every file of the built one, so that a test can delete,
// break or replace single files cheaply; and a user folder of its own.
class StartupProblemsTest : public ::testing::Test {
public:
    void SetUp() override {
        root = fs::temp_directory_path() / ("vantrell-startup-" + std::to_string(::getpid()) + "-" +
                                            ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(root);
        const fs::path built = fs::path(VANTRELL_APP_DIR) / "data";
        fs::create_directories(app() / "data");
        for (const auto& entry : fs::recursive_directory_iterator(built)) {
            const fs::path target = app() / "data" / fs::relative(entry.path(), built);
            if (entry.is_directory()) {
                fs::create_directories(target);
            } else {
                fs::create_symlink(entry.path(), target);
            }
        }
    }
    void TearDown() override {
        game.reset();
        kit.reset();
        fs::remove_all(root);
    }

    fs::path app() const { return root / "app"; }
    fs::path art(const char* name) const { return app() / "data/graphics/standard" / name; }
    fs::path user() const { return root / "user"; }

    // Replaces a linked file by one of the test's own.
    void replace(const fs::path& file, const std::string& bytes) {
        fs::remove(file);
        std::ofstream(file, std::ios::binary) << bytes;
    }
    void changeGalaxy(const std::function<void(GalaxyData&)>& change) {
        GalaxyData data;
        std::string error;
        ASSERT_TRUE(GalaxyFile::read((app() / "data/galaxy").string(), data, error)) << error;
        change(data);
        fs::remove(app() / "data/galaxy");
        ASSERT_TRUE(GalaxyFile::write((app() / "data/galaxy").string(), data, error)) << error;
    }

    bool start(const std::string& userFolder) {
        GameOptions options;
        options.userFolder = userFolder;
        options.appFolder = app().string() + "/";
        // A fresh kit for every game: a kit holds one window for its whole life.
        game.reset();
        kit = std::make_unique<HeadlessKit>();
        game = std::make_unique<Game>(*kit, options);
        return game->start();
    }
    bool start() { return start(user().string()); }

    int warningsNaming(const std::string& text) const {
        int count = 0;
        for (const std::string& line : game->trace.lines())
            count += line.rfind("warning: ", 0) == 0 && line.find(text) != std::string::npos;
        return count;
    }

    fs::path root;
    std::unique_ptr<HeadlessKit> kit;
    std::unique_ptr<Game> game;
};

struct FatalCase {
    const char* what;
    std::function<void(StartupProblemsTest&)> breakIt;
    const char* named;
};

void PrintTo(const FatalCase& c, std::ostream* os) {
    *os << c.what;
}

class FatalStartupProblem : public StartupProblemsTest, public ::testing::WithParamInterface<FatalCase> {};

// Without these nothing can be drawn or played: start-up stops with a message naming the file.
TEST_P(FatalStartupProblem, StopsStartUpNamingTheFile) {
    GetParam().breakIt(*this);
    EXPECT_FALSE(start());
    EXPECT_NE(game->startError.find(GetParam().named), std::string::npos) << game->startError;
    ASSERT_EQ(kit->messageBoxes().size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(
    Files, FatalStartupProblem,
    ::testing::Values(FatalCase{"a folder where the galaxy file should be",
                                [](StartupProblemsTest& t) {
                                    fs::remove(t.app() / "data/galaxy");
                                    fs::create_directory(t.app() / "data/galaxy");
                                },
                                "is a folder"},
                      FatalCase{"a government the game does not have",
                                [](StartupProblemsTest& t) {
                                    t.changeGalaxy([](GalaxyData& d) { d.systems[3].government = 7; });
                                },
                                "government 7"},
                      FatalCase{"traffic no system could hold",
                                [](StartupProblemsTest& t) {
                                    t.changeGalaxy([](GalaxyData& d) { d.systems[23].traffic = 2147483647; });
                                },
                                "traffic 2147483647"},
                      FatalCase{"a picture outside the art folder",
                                [](StartupProblemsTest& t) {
                                    t.changeGalaxy([](GalaxyData& d) {
                                        d.systems[23].planets[0].imageFile = "../../outside.png";
                                    });
                                },
                                "../../outside.png"},
                      FatalCase{"a missing glyph table",
                                [](StartupProblemsTest& t) { fs::remove(t.art("arial12.glyphs")); },
                                "arial12.png"},
                      FatalCase{"a corrupt font picture",
                                [](StartupProblemsTest& t) { t.replace(t.art("arial16.png"), "PNG?"); },
                                "arial16.png"},
                      FatalCase{"a missing cursor",
                                [](StartupProblemsTest& t) { fs::remove(t.art("arrow.bmp")); }, "arrow.bmp"}),
    [](const auto& info) { return "Case" + std::to_string(info.index); });

// What the game can live without still starts, with one warning per file.
TEST_F(StartupProblemsTest, MissingOrBrokenPicturesAndSoundsWarnOncePerFile) {
    fs::remove(art("radar.bmp"));
    replace(app() / "data/sounds/laser1.wav", "RIFF....junk");
    ASSERT_TRUE(start()) << game->startError;
    for (int frame = 0; frame < 3; ++frame) game->runFrame();
    EXPECT_EQ(warningsNaming("radar.bmp"), 1);
    EXPECT_EQ(warningsNaming("laser1.wav"), 1);
}

// A header claiming a picture of 30000 x 30000 pixels is refused before anything is decoded.
TEST_F(StartupProblemsTest, APictureTooLargeToDecodeIsRefusedFromItsHeader) {
    static const char kHuge[] =
        "\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR\0\0\x75\x30\0\0\x75\x30\x08\x06\0\0\0\0\0\0\0"
        "\0\0\0\0IDAT\0\0\0\0\0\0\0\0IEND\xae\x42\x60\x82";
    const std::string huge(kHuge, sizeof(kHuge) - 1);
    replace(art("radar.bmp"), huge);
    ASSERT_TRUE(start()) << game->startError;
    EXPECT_EQ(warningsNaming("radar.bmp claims 30000 x 30000 pixels"), 1);
}

// The user folder is checked once; when it cannot be used, the game runs and writes nothing.
TEST_F(StartupProblemsTest, UnusableUserFolderRunsWithoutSaving) {
    fs::create_directories(root);
    std::ofstream(root / "a-file") << "in the way";
    const std::string cases[] = {(root / "a-file").string(), (root / std::string(300, 'x')).string()};
    for (const std::string& folder : cases) {
        ASSERT_TRUE(start(folder)) << game->startError;
        EXPECT_EQ(warningsNaming("runs without saving"), 1) << folder;
        EXPECT_FALSE(game->paths.saving());
        game.reset();
    }
    if (::geteuid() != 0) {  // the superuser writes into read-only folders regardless
        fs::create_directories(user() / "pilots");
        fs::permissions(user() / "pilots", fs::perms::owner_read | fs::perms::owner_exec);
        ASSERT_TRUE(start());
        EXPECT_EQ(warningsNaming("cannot be written"), 1);
        fs::permissions(user() / "pilots", fs::perms::owner_all);
    }
}

// Every file under a folder with its bytes, to tell that nothing was written there.
std::map<std::string, std::string> contentsOf(const fs::path& folder) {
    std::map<std::string, std::string> files;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        if (entry.is_directory()) {
            files[entry.path().string()] = "a folder";
            continue;
        }
        std::ifstream in(entry.path(), std::ios::binary);
        files[entry.path().string()] = std::string(std::istreambuf_iterator<char>(in), {});
    }
    return files;
}

// A user folder the game cannot write (here: something in the way of its write test, which
// stops even the superuser) still holds a pilot: it loads, plays, starts new pilots from the
// template in memory, and dies back to its last take-off, while the folder stays as it was.
TEST_F(StartupProblemsTest, AFolderThatCannotBeWrittenStillPlaysItsPilots) {
    ASSERT_TRUE(start()) << game->startError;
    PilotFiles& first = *game->pilotFiles;
    ASSERT_TRUE(first.createPilot("Ace"));
    game->pilot->credits = 777;
    ASSERT_TRUE(first.savePilot()) << first.message();
    fs::create_directories(user() / "pilots" / ".write-test" / "in-the-way");
    const auto before = contentsOf(user());

    ASSERT_TRUE(start()) << game->startError;
    PilotFiles& files = *game->pilotFiles;
    EXPECT_EQ(warningsNaming("cannot be written"), 1);
    EXPECT_EQ(game->pilot->name, "Ace");
    EXPECT_EQ(game->pilot->credits, 777);
    EXPECT_TRUE(files.canContinue()) << files.message();
    EXPECT_FALSE(files.noLastPilot) << "Load Pilot stays offered";
    EXPECT_EQ(files.savingNotice().rfind("Nothing will be saved: the user folder ", 0), 0u)
        << files.savingNotice();

    ASSERT_TRUE(files.createPilot("Bee")) << files.message();
    EXPECT_EQ(game->pilot->name, "Bee");
    EXPECT_EQ(game->pilot->credits, 15000);
    EXPECT_EQ(game->gameState(), kStateSpace);
    game->pilot->credits = 5;
    EXPECT_FALSE(files.savePilot());
    EXPECT_EQ(files.message(), files.savingNotice());
    game->pilot->credits = 6;
    files.reloadAfterDeath();
    EXPECT_EQ(game->pilot->credits, 5) << "a death returns to the last take-off";
    EXPECT_TRUE(files.canContinue());

    ASSERT_TRUE(files.loadPilot("Ace")) << files.message();
    EXPECT_EQ(game->pilot->credits, 777);
    EXPECT_EQ(contentsOf(user()), before);
}

// Without HOME, XDG_DATA_HOME and --user-dir a new game starts and plays; nothing is written
// anywhere, not beside the executable and not in the folder the game was started from.
TEST_F(StartupProblemsTest, NoUserFolderPlaysAndWritesNothingAnywhere) {
    const fs::path startedFrom = root / "started-from";
    fs::create_directories(startedFrom);
    const fs::path previous = fs::current_path();
    fs::current_path(startedFrom);
    const std::string home = std::getenv("HOME") ? std::getenv("HOME") : "";
    const char* xdg = std::getenv("XDG_DATA_HOME");
    const std::string savedXdg = xdg ? xdg : "";
    ::unsetenv("HOME");
    ::unsetenv("XDG_DATA_HOME");
    const bool started = start("");
    if (!home.empty()) ::setenv("HOME", home.c_str(), 1);
    if (xdg) ::setenv("XDG_DATA_HOME", savedXdg.c_str(), 1);
    ASSERT_TRUE(started) << game->startError;
    EXPECT_EQ(warningsNaming("no user folder"), 1);

    PilotFiles& files = *game->pilotFiles;
    EXPECT_FALSE(files.canContinue());
    ASSERT_TRUE(files.createPilot("Rook")) << files.message();
    EXPECT_EQ(game->gameState(), kStateSpace);
    for (int frame = 0; frame < 3; ++frame) game->runFrame();
    EXPECT_FALSE(files.savePilot());
    EXPECT_EQ(files.message(),
              "Nothing will be saved: no user folder is known (neither XDG_DATA_HOME nor HOME is set).");
    EXPECT_TRUE(files.listPilots().empty());
    game.reset();
    fs::current_path(previous);
    EXPECT_TRUE(fs::is_empty(startedFrom));
    for (const auto& entry : fs::recursive_directory_iterator(app()))
        EXPECT_TRUE(entry.is_symlink() || entry.is_directory()) << entry.path() << " was written";
}

// The one line that says nothing will be saved is on the main menu's picture.
TEST_F(StartupProblemsTest, TheMenuSaysNothingWillBeSaved) {
    fs::create_directories(user() / "pilots" / ".write-test" / "in-the-way");
    ASSERT_TRUE(start()) << game->startError;
    const auto noticeLine = [this] {
        game->setGameState(kStateMainMenu);
        game->runFrame();
        game->runFrame();
        std::vector<uint32_t> strip;
        for (int x = 20; x < 300; ++x)
            for (int y = 560; y < 572; ++y) strip.push_back(kit->readPixel(x, y));
        return strip;
    };
    const std::vector<uint32_t> unsaved = noticeLine();
    game->paths.savingProblem.clear();
    EXPECT_NE(noticeLine(), unsaved);
}

// Temporaries of saves a crash interrupted go at the next start; nothing else does, and a
// link is never followed.
TEST_F(StartupProblemsTest, StaleTemporariesOfTheGamesOwnFilesAreRemovedAtStart) {
    const fs::path pilots = user() / "pilots";
    fs::create_directories(pilots);
    const fs::path outside = root / "outside.plt";
    std::ofstream(outside) << "not the game's";
    const std::string stale[] = {".Ace.plt.a1B2c3", ".Ace.plt.bak.ZZ9zz9", ".lastpilot.Qw3rty",
                                 ".default.000000", "..write-test.abcdef"};
    const std::string kept[] = {".Ace.plt.tmp", ".notes.txt.ABCDEF", ".Ace.plt.abc", "Ace.plt.a1B2c3",
                                ".Ace.plt.a1B2c!"};
    for (const std::string& name : stale) std::ofstream(pilots / name) << "half a save";
    for (const std::string& name : kept) std::ofstream(pilots / name) << "someone else's";
    fs::create_symlink(outside, pilots / ".Bee.plt.Link01");
    fs::create_directories(pilots / ".Cee.plt.Dir001");

    ASSERT_TRUE(start()) << game->startError;
    for (const std::string& name : stale) EXPECT_FALSE(fs::exists(pilots / name)) << name;
    for (const std::string& name : kept) EXPECT_TRUE(fs::exists(pilots / name)) << name;
    EXPECT_TRUE(fs::is_symlink(pilots / ".Bee.plt.Link01"));
    EXPECT_TRUE(fs::is_directory(pilots / ".Cee.plt.Dir001"));
    EXPECT_EQ(contentsOf(root).at(outside.string()), "not the game's");
    EXPECT_TRUE(game->trace.contains("Removed 5 temporary files left by an earlier run."));
}

}  // namespace
}  // namespace vantrell
