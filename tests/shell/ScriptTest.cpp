/*
 * Tests Script::load, which turns a text file of timed commands into records read back through
 * commands(). It also checks that every refusal names the file, and the line where there is one.
 * The fixture writes each script to a temporary file and loads it with an InputManager over a
 * HeadlessKit. One test may therefore load several scripts in turn, with error holding the last
 * message.
 */
#include "shell/Script.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <vector>

#include "media/HeadlessKit.h"
#include "media/InputManager.h"

namespace vantrell {
namespace {

class ScriptTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test runs in parallel processes from sharing one script file.
        file = std::filesystem::temp_directory_path() / ("vantrell-script-" + std::to_string(::getpid()) + ".txt");
    }
    void TearDown() override { std::filesystem::remove(file); }
    bool load(const std::string& text) {
        // Each load overwrites the file, so a test's earlier script never lingers.
        std::ofstream(file) << text;
        return script.load(file.string(), input, error);
    }

    HeadlessKit kit;
    InputManager input{kit};
    Script script;
    std::string error;
    std::filesystem::path file;
};

TEST_F(ScriptTest, ReadsEveryCommandForm) {
    ASSERT_TRUE(load("# a session\n"
                     "12 key-down 136          # by code\n"
                     "12 key-down Up Arrow\n"
                     "50 mouse-move 420 310\n"
                     "51 button-down left\n"
                     "60 wheel down\n"
                     "61 set-state 0\n"
                     "62 place -40 330 90.5\n"
                     "63 type Star Hopper 2   # a name\n"
                     "64 place-near-target -100 0 0\n"
                     "65 damage-target 0.05\n"
                     "90 screenshot out/frame90.png\n"
                     "91 expect-trace Too far away to land.\n"
                     "119 slow-saves 4\n"
                     "120 quit\n"))
        << error;
    const auto& c = script.commands();
    // Fifteen lines give fourteen commands because the comment line gives none. A trailing "#"
    // comment is cut from arguments, as the type and key lines show.
    ASSERT_EQ(c.size(), 14u);
    EXPECT_EQ(c[0].code, 136);
    // A key given by name and by code yields the same code: "Up Arrow" and 136 both give 136.
    EXPECT_EQ(c[1].code, 136);
    EXPECT_EQ(c[2].x, 420);
    EXPECT_EQ(c[2].y, 310);
    // The left button is read as code 0, and wheel down as 1.
    EXPECT_EQ(c[3].code, 0);
    EXPECT_EQ(c[4].code, 1);
    EXPECT_EQ(c[6].x, -40);
    EXPECT_EQ(c[6].y, 330);
    EXPECT_EQ(c[6].heading, 90.5);
    EXPECT_EQ(c[7].argument, "Star Hopper 2");
    EXPECT_EQ(c[8].x, -100);
    EXPECT_EQ(c[8].y, 0);
    EXPECT_EQ(c[9].fraction, 0.05);
    EXPECT_EQ(c[10].argument, "out/frame90.png");
    EXPECT_EQ(c[11].argument, "Too far away to land.");
    EXPECT_EQ(c[12].value, 4);
}

TEST_F(ScriptTest, MalformedLinesNameTheFileAndLine) {
    const std::pair<const char*, const char*> cases[] = {
        {"1 quit\nbogus line\n", ":2: "},
        {"5 quit\n3 quit\n", "must not decrease"},
        {"0 quit\n", ":1: "},
        {"1 key-down Hyperspace\n", "unknown key"},
        {"1 mouse-move 10\n", "two whole numbers"},
        {"1 button-down middle\n", "left or right"},
        {"1 fly-to-the-moon\n", "unknown command"},
        {"1 screenshot\n", "missing argument"},
        {"1 set-state x\n", "number of a screen"},
        {"1 set-state 8\n", "number of a screen"},
        {"1 set-state 23\n", "number of a screen"},
        {"1 set-state 25\n", "number of a screen"},
        {"1 set-state -1\n", "number of a screen"},
        {"1 set-state 2147483647\n", "number of a screen"},
        {"1 place 10 20\n", "heading"},
        {"1 place-near-target 10 20\n", "offset from the target"},
        {"1 damage-target 1.5\n", "share of the hull from 0 to 1"},
        {"1 damage-target -0.1\n", "share of the hull from 0 to 1"},
        {"1 type Rock&Roll\n", "letters, digits and spaces"},
        {"1 type\n", "missing argument"},
        {"1 slow-saves 0\n", "pause of 1 to 1000 milliseconds"},
        {"1 slow-saves 1001\n", "pause of 1 to 1000 milliseconds"},
        {"1 slow-saves\n", "pause of 1 to 1000 milliseconds"},
        {"1 taps 0 5 Back\n", "count of 1 to 1000"},
        {"1 taps 20 0 Back\n", "pause of 1 to 1000 milliseconds"},
        {"1 taps 20 5 Hyperspace\n", "unknown key"},
        {"1 taps 20 5 Left Mouse\n", "keyboard key"},
        {"1 key-repeat Alt\n", "keyboard key"},
        {"1 frame-step\n", "frame step of 0 to 100000"},
        {"1 frame-step -1\n", "frame step of 0 to 100000"},
        {"1 frame-step 16.6667\n", "frame step of 0 to 100000"},
        {"1 frame-step 100000.001\n", "frame step of 0 to 100000"},
        {"1 frame-step 16.7 nnN\n", "frame step of 0 to 100000"},
        {"1 frame-step 0.5 a\n", "frame step of 0 to 100000"},
        {"1 frame-step 16.7 nn n\n", "frame step of 0 to 100000"},
        {"1 focus-lost now\n", "takes no argument"},
        {"1 pointer 10\n", "two whole numbers"},
        {"1 pointer-path 10\n", "frame x and y"},
        {"1 pointer-path 1000001 0\n", "frame x and y"},
        {"1 pointer-path 0 0 n\n", "frame x and y"},
        {"1 pointer-path 0 0 nN\n", "frame x and y"},
        {"1 pointer-path 0 0 (5,5\n", "frame x and y"},
        {"1 pointer-path 0 0 (5 5)\n", "frame x and y"},
        {"1 pointer-path 0 0 (-1000001,0)\n", "frame x and y"},
        {"1 pointer-path 0 0 (99999999999999999999,0)\n", "frame x and y"},
        {"1 pointer-path 1000000 0 zn\n", "frame x and y"},
        {"1 pointer-path 0 0 .. ..\n", "frame x and y"},
        {"1 pad-plug\n1 pad-plug Two Sticks\n1 pad-unplug now\n", ":3: pad-unplug takes no argument"},
    };
    // The path check proves every message names the script file, not only the line.
    for (const auto& [text, expected] : cases) {
        EXPECT_FALSE(load(text)) << text;
        EXPECT_NE(error.find(file.string()), std::string::npos) << error;
        EXPECT_NE(error.find(expected), std::string::npos) << error;
    }
}

// A frame step is kept in whole microseconds, exactly as written; its letters give the next
// frames' steps a tenth of a millisecond apart, 'n' being the step itself.
TEST_F(ScriptTest, FrameStepsAreReadToTheMicrosecond) {
    // Worked example for "16.7 nmoz". 'n' is 16700 µs, 'm' one tenth lower (16600) and 'o' one
    // higher (16800). 'z' lies twelve letters after 'n', so it is 16700 + 1200 = 17900. With
    // letters, the list holds one step per letter. "1.3 a" gives 1300 − 1300 = 0, while "0.5 a"
    // would fall below zero and is refused.
    const struct {
        const char* argument;
        std::vector<int64_t> steps;
    } cases[] = {
        {"16.667", {16667}},
        {"16.7 nmoz", {16700, 16600, 16800, 17900}},
        {"100000", {100000000}},
        {"0", {0}},
        {"1.3 a", {0}},
        {"7.05", {7050}},
    };
    for (const auto& [argument, steps] : cases) {
        ASSERT_TRUE(load(std::string("3 frame-step ") + argument + "\n")) << error;
        EXPECT_EQ(script.commands().at(0).steps, steps) << argument;
    }
}

// A pointer path gives the place of each frame after its own: '.' stays, a letter pair moves
// by 'n'-relative pixels across and down, a jump names the place; at most a thousand frames.
TEST_F(ScriptTest, PointerPathsGiveEachFramesPlace) {
    // Worked example for "400 300 .nn.az". '.' stays at (400,300), and "nn" moves by (0,0). '.'
    // stays again, and "az" moves by (−13,+12) to (387,312), giving four frames. The start point
    // itself is not in the path, so "400 300" alone gives an empty path. "(790,-3)" jumps to that
    // place, and then "ob" moves by (+1,−12) to (791,−15).
    const struct {
        std::string argument;
        std::vector<PointerPoint> path;
    } cases[] = {
        {"400 300", {}},
        {"400 300 .nn.az", {{400, 300}, {400, 300}, {400, 300}, {387, 312}}},
        {"-5 7 (790,-3)ob.", {{790, -3}, {791, -15}, {791, -15}}},
        {"0 0 (1000000,-1000000)", {{1000000, -1000000}}},
        {"0 0 " + std::string(Script::kMaxPathFrames, '.'), std::vector<PointerPoint>(Script::kMaxPathFrames, {0, 0})},
    };
    for (const auto& [argument, path] : cases) {
        ASSERT_TRUE(load("2 pointer-path " + argument + "\n")) << error;
        EXPECT_EQ(script.commands().at(0).path, path) << argument;
    }
    // One frame past kMaxPathFrames is refused, while exactly that many loaded above.
    EXPECT_FALSE(load("2 pointer-path 0 0 " + std::string(Script::kMaxPathFrames + 1, '.') + "\n"));
}

// A script must be a regular file of bounded size: a pipe is not waited on, a device not read
// for ever.
TEST_F(ScriptTest, SpecialAndOversizedFilesAreRefusedAtOnce) {
    // Four kinds of path are refused: a pipe, a device, a file one byte over kMaxFileBytes and a
    // folder. Each message starts with the path and ": the script ".
    const std::filesystem::path fifo = file.string() + ".fifo";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    std::ofstream(file) << std::string(Script::kMaxFileBytes + 1, '#');
    for (const std::string& path : {fifo.string(), std::string("/dev/zero"), file.string(), std::string("/tmp")}) {
        EXPECT_FALSE(script.load(path, input, error)) << path;
        EXPECT_EQ(error.rfind(path + ": the script ", 0), 0u) << error;
    }
    // TearDown removes only the script file, so the pipe is removed here.
    std::filesystem::remove(fifo);
}

}  // namespace
}  // namespace vantrell
