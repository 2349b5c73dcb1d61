/*
 * Checks how screenshots are named and saved. The first shot of a second is named for the date and
 * time to the second. Later shots of that second get a counter. A save takes the first name that
 * is not yet in use, leaves any existing file as it was, and leaves no other file behind.
 */
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>

#include "shell/Screenshots.h"
#include "support/GameFixture.h"

namespace vantrell {
namespace {

using ScreenshotsTest = GameFixture;

TEST_F(ScreenshotsTest, ShotsOfOneSecondTakeTheNextFreeNameAndNeverReplaceAFile) {
    const std::time_t when = 1800000000;
    const std::string first = screenshots::fileName(when, 1);
    EXPECT_TRUE(std::regex_match(first, std::regex(R"(vantrell-\d{8}-\d{6}\.png)"))) << first;
    // Only the first name lacks a counter: name 2 is name 1 with its four-character ".png" cut off
    // and "-2.png" added.
    EXPECT_EQ(screenshots::fileName(when, 2), first.substr(0, first.size() - 4) + "-2.png");

    const std::string shots = (folder / "screenshots").string() + "/";
    std::string error;
    EXPECT_EQ(screenshots::save(kit, shots, when, error), first) << error;
    // Someone's own file under the second name stays as it is.
    std::ofstream(shots + screenshots::fileName(when, 2)) << "keep";
    // Name 1 is the earlier shot and name 2 is the test's own file, so this save goes on to name
    // 3.
    EXPECT_EQ(screenshots::save(kit, shots, when, error), screenshots::fileName(when, 3)) << error;

    std::stringstream kept;
    kept << std::ifstream(shots + screenshots::fileName(when, 2)).rdbuf();
    EXPECT_EQ(kept.str(), "keep");
    int files = 0;
    for (const auto& entry : std::filesystem::directory_iterator(shots)) {
        ++files;
        // rfind at position 0 is a prefix test, so any file not named like a shot fails here.
        EXPECT_EQ(entry.path().filename().string().rfind("vantrell-", 0), 0u)
            << entry.path() << " is left over";
    }
    // The two shots plus the kept file; a fourth entry would be a file the saves left behind.
    EXPECT_EQ(files, 3);
}

}  // namespace
}  // namespace vantrell
