#include "ScenarioFixture.h"

namespace vantrell::scenario {
namespace {

// No file beside the ones the test made: what a failed write must never leave.
std::vector<std::string> namesIn(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

// A disk with no room from the start (a file size limit of nothing, its signal ignored, as
// a full disk raises none; stderr then cannot be written either): every output fails the
// run with exit 3 and leaves the file that was there as it was, with no temporary beside it.
TEST_F(ScenarioTest, AnOutputThatCannotBeWrittenLeavesTheOldFileWhole) {
    const fs::path outputs = out / "outputs";
    fs::create_directories(outputs);
    const fs::path old = outputs / "old";
    const std::string noRoom = "trap '' XFSZ; ulimit -f 0;";
    const std::string user = "--user-dir " + (out / "user").string() + " ";
    std::ofstream(out / "dump.script") << "1 set-state 0\n2 dump " << old.string() << "\n3 quit\n";
    std::ofstream(out / "screenshot.script")
        << "1 set-state 0\n2 screenshot " << old.string() << "\n3 quit\n";
    const std::string runs[] = {"--script " + (out / "dump.script").string(),
                                "--script " + (out / "screenshot.script").string(),
                                "--frames 3 --trace " + old.string()};
    for (const std::string& arguments : runs) {
        SCOPED_TRACE(arguments);
        std::ofstream(old) << "the last good one";
        EXPECT_EQ(runAfter(noRoom, user + arguments), 3);
        EXPECT_EQ(read(old), "the last good one");
        EXPECT_EQ(namesIn(outputs), std::vector<std::string>{"old"});
    }
}

// Placing the ship or the pointer at the edge of int is brought within the world as a spawn
// is, and the script is told; a heading of many turns is the same heading.
TEST_F(ScenarioTest, PlacingFarOutsideTheWorldIsClamped) {
    std::ofstream(out / "far.script")
        << "1 set-state 0\n2 place 2147483647 -2147483648 1e308\n"
        << "3 mouse-move -2147483648 2147483647\n5 dump " << (out / "far.txt").string() << "\n6 quit\n";
    ASSERT_EQ(run("--script " + (out / "far.script").string()), 0) << read(out / "stderr");
    EXPECT_NE(read(out / "stderr").find("line 2: place position clamped to 1000000 -1000000"),
              std::string::npos);
    EXPECT_NE(read(out / "stderr").find("line 3: mouse-move position clamped to -1000000 1000000"),
              std::string::npos);
    const auto dump = readDump(out / "far.txt");
    EXPECT_EQ(dump.at("player.x"), "1e+06");
    EXPECT_EQ(dump.at("player.y"), "-1e+06");
    const double heading = std::stod(dump.at("player.heading"));
    EXPECT_TRUE(heading >= 0.0 && heading < 360.0) << heading;
}

// A trace that is a folder is an output that cannot be written, as the harness page says.
TEST_F(ScenarioTest, ATraceThatIsAFolderExitsThree) {
    EXPECT_EQ(run("--frames 3 --trace " + out.string()), 3);
    EXPECT_NE(read(out / "stderr").find("cannot write the trace file " + out.string()), std::string::npos)
        << read(out / "stderr");
}

// With no user folder the harness's save is refused with the reason, and nothing lands in
// the folder the game was started from.
TEST_F(ScenarioTest, WithoutAUserFolderASaveIsRefusedAndNothingIsWritten) {
    const fs::path startedFrom = out / "started-from";
    fs::create_directories(startedFrom);
    std::ofstream(out / "save.script") << "1 set-state 0\n5 save\n6 quit\n";
    EXPECT_EQ(runAfter("cd " + startedFrom.string() + " && unset HOME XDG_DATA_HOME;",
                       "--script " + (out / "save.script").string()),
              3);
    EXPECT_NE(
        read(out / "stderr").find("cannot save the pilot: Nothing will be saved: no user folder is known"),
        std::string::npos)
        << read(out / "stderr");
    EXPECT_TRUE(fs::is_empty(startedFrom));
}

// Control bytes from the player's files are shown, not sent: a terminal reading the game's
// warnings or its trace never receives an escape sequence.
TEST_F(ScenarioTest, ControlBytesInFilesReachNoTerminal) {
    fs::create_directories(out / "user");
    std::ofstream(out / "user/controls.txt") << "\x1b[2J\x07\n";
    ASSERT_EQ(run("--frames 2 --trace " + (out / "trace.txt").string()), 0) << read(out / "stderr");
    for (const char* file : {"stderr", "trace.txt"}) {
        const std::string text = read(out / file);
        EXPECT_NE(text.find("reads '\\x1b[2J\\x07'"), std::string::npos) << file << ": " << text;
        EXPECT_EQ(text.find('\x1b'), std::string::npos) << file;
        EXPECT_EQ(text.find('\x07'), std::string::npos) << file;
    }
}

}  // namespace
}  // namespace vantrell::scenario
