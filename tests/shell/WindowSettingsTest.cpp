/*
 * Tests WindowSettings. It reads a one-word file as windowed or full screen and falls back to full
 * screen with a warning on any other content. A missing file means full screen silently. follow
 * records a choice and writes it only when the third constructor argument allows writing. adopt
 * changes the mode without writing. Each test gets a fresh folder named for the process and the
 * test.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "media/Trace.h"
#include "shell/WindowSettings.h"

namespace vantrell {
namespace {

class WindowSettingsTest : public ::testing::Test {
protected:
    void SetUp() override {
        folder = std::filesystem::temp_directory_path() /
                 ("vantrell-window-" + std::to_string(::getpid()) + "-" +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        path = (folder / "window.txt").string();
    }
    void TearDown() override { std::filesystem::remove_all(folder); }
    // Binary mode keeps "\r\n" and control bytes exactly as the cases give them.
    void write(const std::string& text) { std::ofstream(path, std::ios::binary) << text; }
    std::string read() {
        std::stringstream s;
        s << std::ifstream(path).rdbuf();
        return s.str();
    }

    std::filesystem::path folder;
    std::string path;
    Trace trace;
};

struct FileCase {
    const char* what;
    const char* text;
    bool fullscreen;
    bool warned;
};

TEST_F(WindowSettingsTest, ReadsTheChoiceAndFallsBackToFullScreenOnADamagedFile) {
    // Surrounding spaces and a "\r" are trimmed, but any other word, stray bytes before the word,
    // or an empty file count as damaged.
    const FileCase cases[] = {
        {"windowed", "windowed\n", false, false},           {"full screen", "fullscreen\n", true, false},
        {"spaces around", "  windowed \r\n", false, false}, {"a word of its own", "maximised\n", true, true},
        {"binary rubbish", "\x01\x02windowed", true, true}, {"empty", "", true, true},
    };
    for (const FileCase& c : cases) {
        SCOPED_TRACE(c.what);
        Trace caseTrace;
        write(c.text);
        WindowSettings settings(path, caseTrace, true);
        settings.load();
        EXPECT_EQ(settings.fullscreen(), c.fullscreen);
        EXPECT_EQ(caseTrace.contains("the game starts in full screen"), c.warned);
    }
}

// Unlike an empty file, a missing file gives full screen without a trace line.
TEST_F(WindowSettingsTest, NoFileIsFullScreenWithoutAWord) {
    WindowSettings settings(path, trace, true);
    settings.load();
    EXPECT_TRUE(settings.fullscreen());
    EXPECT_TRUE(trace.lines().empty());
}

TEST_F(WindowSettingsTest, AChangeIsWrittenAndReadBackButAnAdoptedModeIsNot) {
    WindowSettings settings(path, trace, true);
    settings.load();
    // An adopted mode is not a choice of the player, so no file appears.
    settings.adopt(false);
    EXPECT_FALSE(std::filesystem::exists(path));
    settings.follow(true);
    EXPECT_EQ(read(), "fullscreen\n");
    settings.follow(false);
    EXPECT_EQ(read(), "windowed\n");
    WindowSettings again(path, trace, true);
    again.load();
    EXPECT_FALSE(again.fullscreen());
}

TEST_F(WindowSettingsTest, WithoutAUserFolderNothingIsWritten) {
    // With an empty path and writing off, follow(false) still changes the mode in memory, and the
    // folder stays empty.
    WindowSettings settings("", trace, false);
    settings.load();
    settings.follow(false);
    EXPECT_FALSE(settings.fullscreen());
    EXPECT_TRUE(std::filesystem::is_empty(folder));
}

// A user folder the game may not write still gives the player's last choice, and keeps it.
TEST_F(WindowSettingsTest, AFolderThatMayNotBeWrittenIsReadButNeverWritten) {
    write("windowed\n");
    WindowSettings settings(path, trace, false);
    settings.load();
    EXPECT_FALSE(settings.fullscreen());
    // follow changes the mode at once, but with writing off the file keeps the earlier "windowed".
    settings.follow(true);
    EXPECT_TRUE(settings.fullscreen());
    EXPECT_EQ(read(), "windowed\n");
}

}  // namespace
}  // namespace vantrell
