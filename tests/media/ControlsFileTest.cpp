/*
 * Exercises the controls files through Bindings. create() rewrites the default codes file on each
 * start when writing is allowed, then loads the user's file over the defaults. readControls and
 * writeControls read and replace a single file. Each test gets its own folder named by process id,
 * removed afterwards. Bad entries keep or restore a working code and add a warning that names the
 * file. Special or oversized files are refused with one warning. Writes never follow planted links
 * and never leave a temporary file behind.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "media/Bindings.h"
#include "media/HeadlessKit.h"
#include "media/InputManager.h"

namespace vantrell {
namespace {

namespace fs = std::filesystem;

class ControlsFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        folder = fs::temp_directory_path() / ("vantrell-controls-" + std::to_string(::getpid()));
        fs::create_directories(folder);
    }
    void TearDown() override { fs::remove_all(folder); }
    std::string path(const char* name) const { return (folder / name).string(); }
    static void write(const std::string& file, const std::string& text) { std::ofstream(file) << text; }
    static std::string read(const std::string& file) {
        std::stringstream s;
        s << std::ifstream(file).rdbuf();
        return s.str();
    }
    void create(bool mayWrite = true) {
        bindings.create(input, path("defaultcontrols.txt"), path("controls.txt"), mayWrite);
    }

    // Members are built in declaration order, so clock and kit exist before the InputManager and
    // Bindings that are given them.
    fs::path folder;
    double clock = 0;
    HeadlessKit kit;
    InputManager input{kit};
    Bindings bindings{clock};
};

// The exact text create() writes as defaults: eighteen codes, one per line, each ending in a
// newline.
const char* const kDefaults = "134\n135\n136\n137\n113\n119\n128\n108\n9\n120\n122\n115\n97\n116\n137\n136\n98\n115\n";

TEST_F(ControlsFileTest, MissingUserFileLoadsTheFreshlyWrittenDefaults) {
    create();
    EXPECT_EQ(read(path("defaultcontrols.txt")), kDefaults);
    for (int i = 0; i < Bindings::kCount; ++i) EXPECT_EQ(bindings[i].keyCode(), Bindings::defaultCode(i));
    // With no user file, none is written in its place.
    EXPECT_FALSE(fs::exists(path("controls.txt")));
}

TEST_F(ControlsFileTest, UserFileWinsAndDefaultsAreRewrittenEveryStart) {
    write(path("defaultcontrols.txt"), "1\n2\n3\n");
    // Codes may be split by spaces and tabs as well as newlines: the 18 tokens 97..114 land on
    // bindings 0..17 in order.
    write(path("controls.txt"), "97\n98 99\t100\n101\n102\n103\n104\n105\n106\n107\n108\n109\n110\n111\n112\n113\n114\n");
    create();
    EXPECT_EQ(read(path("defaultcontrols.txt")), kDefaults);
    for (int i = 0; i < Bindings::kCount; ++i) EXPECT_EQ(bindings[i].keyCode(), 97 + i);
}

// A user folder the game may not write still gives the player's controls, and keeps its files.
TEST_F(ControlsFileTest, AFolderThatMayNotBeWrittenIsOnlyRead) {
    write(path("defaultcontrols.txt"), "1\n2\n3\n");
    write(path("controls.txt"), "97\n98\n");
    // With writing forbidden, the stale defaults file stays as it was. The user's two codes are
    // read, and the third binding keeps its default.
    create(false);
    EXPECT_EQ(read(path("defaultcontrols.txt")), "1\n2\n3\n");
    EXPECT_EQ(bindings[0].keyCode(), 97);
    EXPECT_EQ(bindings[1].keyCode(), 98);
    EXPECT_EQ(bindings[2].keyCode(), Bindings::defaultCode(2));
}

TEST_F(ControlsFileTest, ShortOrGarbledFileKeepsWhatDoesNotParseAndWarns) {
    bindings[3].setKey(97);
    // Trace: 113 sets binding 0. "abc" and "12x" do not parse, so bindings 1 and 2 keep their
    // values. -5 is a code no key has, so binding 3 drops the 97 set above for its default 137.
    // Binding 4 lies past the file's end and keeps 113. That makes three warnings, numbered from
    // 1, so index 3 is reported as binding 4.
    write(path("controls.txt"), "113\nabc\n12x\n-5\n");
    // Warnings alone do not make the read fail.
    EXPECT_TRUE(bindings.readControls(path("controls.txt")));
    EXPECT_EQ(bindings[0].keyCode(), 113);
    EXPECT_EQ(bindings[1].keyCode(), 135);
    EXPECT_EQ(bindings[2].keyCode(), 136);
    EXPECT_EQ(bindings[3].keyCode(), 137) << "a code no key has gives the binding its default, not a dead key";
    EXPECT_EQ(bindings[4].keyCode(), 113);
    ASSERT_EQ(bindings.warnings().size(), 3u);
    EXPECT_NE(bindings.warnings()[2].find("binding 4 has key code -5"), std::string::npos) << bindings.warnings()[2];
    // rfind at position 0 is a starts-with test.
    EXPECT_EQ(bindings.warnings()[0].rfind(path("controls.txt"), 0), 0u) << "each warning names the file";
}

TEST_F(ControlsFileTest, EighteenDeadCodesLeaveEveryControlWorking) {
    std::string dead;
    for (int i = 0; i < Bindings::kCount; ++i) dead += "-5\n";
    write(path("controls.txt"), dead);
    create();
    for (int i = 0; i < Bindings::kCount; ++i) EXPECT_EQ(bindings[i].keyCode(), Bindings::defaultCode(i));
    // One warning per line, so kCount equals the eighteen lines written.
    EXPECT_EQ(bindings.warnings().size(), 18u);
}

// Special files where the controls file should be are refused at once, not read for ever.
TEST_F(ControlsFileTest, DeviceFifoFolderAndOversizedFileAreRefused) {
    // A named pipe, which would wait for a writer if opened for reading, so it must be refused
    // before any read.
    ASSERT_EQ(::mkfifo(path("fifo").c_str(), 0600), 0);
    fs::create_directory(path("folder"));
    write(path("big"), std::string(Bindings::kMaxFileBytes + 1, '9'));
    for (const std::string& file : {std::string("/dev/zero"), path("fifo"), path("folder"), path("big")}) {
        Bindings fresh(clock);
        EXPECT_FALSE(fresh.readControls(file)) << file;
        // 134 is binding 0's default from kDefaults, so a refused file changes nothing.
        EXPECT_EQ(fresh[0].keyCode(), 134) << file;
        ASSERT_EQ(fresh.warnings().size(), 1u) << file;
    }
}

// A symlink planted where a temporary file might go is never followed: the write replaces
// only the controls file itself.
TEST_F(ControlsFileTest, PlantedSymlinksAreNotFollowed) {
    // Links are planted at both names a temporary could take; writing through either would
    // overwrite the target.
    write(path("target"), "precious");
    for (const char* planted : {"defaultcontrols.txt.tmp", ".defaultcontrols.txt.tmp"})
        fs::create_symlink(path("target"), path(planted));
    create();
    EXPECT_EQ(read(path("target")), "precious");
    EXPECT_EQ(read(path("defaultcontrols.txt")), kDefaults);
}

TEST_F(ControlsFileTest, WriteThenReadRoundTripsAndLeavesNoTemporaryFile) {
    bindings[4].setKey(32);
    bindings.writeControls(path("controls.txt"));
    Bindings other(clock);
    ASSERT_TRUE(other.readControls(path("controls.txt")));
    EXPECT_EQ(other[4].keyCode(), 32);
    // The folder holds only controls.txt, so no temporary survives the write.
    EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 1);
}

TEST_F(ControlsFileTest, FailedWriteIsReportedAndKeepsTheOldFile) {
    const std::string missing = (folder / "absent" / "controls.txt").string();
    std::string error;
    EXPECT_FALSE(bindings.writeControls(missing, &error));
    EXPECT_NE(error.find(missing), std::string::npos) << error;
    EXPECT_FALSE(fs::exists(missing));
    // Reading a missing file fails but adds no warning, and the bindings keep their values.
    EXPECT_FALSE(bindings.readControls(missing));
    EXPECT_EQ(bindings[0].keyCode(), 134);
    EXPECT_TRUE(bindings.warnings().empty()) << "a missing controls file is the normal first start";

    // A folder standing where the file should be cannot be replaced; it stays as it was.
    fs::create_directory(path("controls.txt"));
    EXPECT_FALSE(bindings.writeControls(path("controls.txt"), &error));
    EXPECT_TRUE(fs::is_directory(path("controls.txt")));
    // "absent" was never created, so the one entry left is the folder standing at controls.txt.
    EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 1) << "no temporary left";
}

}  // namespace
}  // namespace vantrell
