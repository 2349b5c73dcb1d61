#include <regex>
#include <vector>

#include "ScenarioFixture.h"

namespace vantrell::scenario {
namespace {

using ComfortScenario = ScenarioTest;

// The list index of the ship within a few pixels of world x (a parked ship may still
// drift a little), or "" when there is none.
std::string shipAt(std::map<std::string, std::string>& dump, int worldX) {
    for (int n = 1; dump.count("ship." + std::to_string(n) + ".x"); ++n) {
        if (std::abs(std::stod(dump["ship." + std::to_string(n) + ".x"]) - worldX) < 20.0)
            return std::to_string(n);
    }
    return "";
}

// Pixels of text white enough to be letters, inside a rectangle.
int whitePixels(SDL_Surface* s, int x1, int y1, int x2, int y2) {
    int white = 0;
    for (int y = y1; y < y2; ++y) {
        for (int x = x1; x < x2; ++x) {
            const uint32_t p = pixelAt(s, x, y);
            white += ((p >> 16) & 0xff) > 150 && ((p >> 8) & 0xff) > 150 && (p & 0xff) > 150;
        }
    }
    return white;
}

// Pixels of text in either of the small fonts' colours (white or light blue) on the
// window's navy.
int lightPixels(SDL_Surface* s, int x1, int y1, int x2, int y2) {
    int light = 0;
    for (int y = y1; y < y2; ++y) {
        for (int x = x1; x < x2; ++x) {
            const uint32_t p = pixelAt(s, x, y);
            light += ((p >> 16) & 0xff) + ((p >> 8) & 0xff) > 200;
        }
    }
    return light;
}

TEST_F(ComfortScenario, PauseHoldsPositionsClockAndMessagesFor300FramesThenGoesOn) {
    const fs::path script = prepareScript("pause.script");
    ASSERT_EQ(run("--script " + script.string()), 0) << read(out / "stderr");
    auto first = readDump(out / "paused-first.txt");
    auto last = readDump(out / "paused-last.txt");
    auto resumed = readDump(out / "resumed.txt");

    EXPECT_EQ(first["paused"], "1");
    EXPECT_EQ(last["paused"], "1");
    EXPECT_NE(first["player.vx"], "0") << "the ship was moving when paused";
    for (const char* key :
         {"player.x", "player.y", "player.vx", "gameClock", "messages", "ship.1.x", "shots"})
        EXPECT_EQ(first[key], last[key]) << key << " moved during the pause";
    EXPECT_NE(first["messages"].find("Too far away to land."), std::string::npos)
        << "a 2.1 s message outlives 5 s of pause";

    EXPECT_EQ(resumed["paused"], "0");
    EXPECT_NE(resumed["player.x"], last["player.x"]) << "flight goes on after P";
    EXPECT_GT(std::stod(resumed["gameClock"]), std::stod(last["gameClock"]));

    SDL_Surface* shot = loadShot(out / "paused.png");
    ASSERT_NE(shot, nullptr);
    EXPECT_GT(whitePixels(shot, 440, 250, 560, 275), 40) << "\"PAUSED\" over the space view";
    EXPECT_GT(whitePixels(shot, 484, 284, 516, 316) + whitePixels(shot, 0, 0, 200, 200), 0)
        << "the frame under the word is still drawn";
    SDL_FreeSurface(shot);
}

TEST_F(ComfortScenario, APressOnARadarDotTargetsThatShip) {
    const fs::path script = prepareScript("radar.script");
    ASSERT_EQ(run("--script " + script.string()), 0) << read(out / "stderr");
    auto first = readDump(out / "first.txt");
    auto second = readDump(out / "second.txt");
    const std::string right = shipAt(first, 31000);
    const std::string left = shipAt(first, 29000);
    ASSERT_FALSE(right.empty());
    ASSERT_FALSE(left.empty());
    EXPECT_EQ(first["player.target"], right);
    EXPECT_EQ(second["player.target"], left);
}

TEST_F(ComfortScenario, TheScreenshotKeySavesTimeStampedPicturesAndSaysSo) {
    const fs::path script = prepareScript("screenshot.script");
    ASSERT_EQ(run("--script " + script.string()), 0) << read(out / "stderr");
    const std::regex pattern(R"(vantrell-\d{8}-\d{6}(-\d+)?\.png)");
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(out / "user/screenshots")) {
        const std::string name = entry.path().filename().string();
        EXPECT_TRUE(std::regex_match(name, pattern)) << name << " (nothing half-written is left)";
        SDL_Surface* shot = loadShot(entry.path());
        ASSERT_NE(shot, nullptr) << name;
        EXPECT_EQ(shot->w, 800);
        EXPECT_EQ(shot->h, 600);
        SDL_FreeSurface(shot);
        names.push_back(name);
    }
    ASSERT_EQ(names.size(), 2u) << "the second shot never replaces the first";
    auto dump = readDump(out / "shots.txt");
    // The welcome message holds the screen, so the player is told on it rather than in
    // flight's log; the line names the whole path of the latest shot, so it can be found.
    const std::string folder = (out / "user/screenshots").string();
    const auto said = [&](const std::string& name) { return dump["notice"] == "Screenshot saved: " + folder + "/" + name; };
    EXPECT_TRUE(std::any_of(names.begin(), names.end(), said)) << dump["notice"];
}

TEST_F(ComfortScenario, TheOverlayShowsFrameTimesAndCountsUntilF3HidesIt) {
    const fs::path script = prepareScript("overlay.script");
    ASSERT_EQ(run("--step-ms 20 --script " + script.string()), 0) << read(out / "stderr");
    auto on = readDump(out / "overlay-on.txt");
    auto off = readDump(out / "overlay-off.txt");
    EXPECT_EQ(on["overlay"], "1");
    EXPECT_EQ(off["overlay"], "0");
    EXPECT_EQ(off.count("overlay.text"), 0u);
    const std::string& text = on["overlay.text"];
    // The headless clock steps 20 ms a frame, so the frame figures are exact.
    EXPECT_NE(text.find("50.0 fps | Frame: 20.0 ms mean, 20.0 worst"), std::string::npos) << text;
    EXPECT_TRUE(std::regex_search(text, std::regex(R"(Simulation: \d+\.\d\d ms \| Drawing: \d+\.\d\d ms)")))
        << text;
    EXPECT_NE(
        text.find("Ships: " + on["ships"] + ", shots: " + on["shots"] + ", explosions: " + on["explosions"]),
        std::string::npos)
        << text;

    SDL_Surface* shown = loadShot(out / "overlay-on.png");
    SDL_Surface* hidden = loadShot(out / "overlay-off.png");
    ASSERT_NE(shown, nullptr);
    ASSERT_NE(hidden, nullptr);
    EXPECT_GT(whitePixels(shown, 600, 0, 800, 80), 100 + whitePixels(hidden, 600, 0, 800, 80));
    SDL_FreeSurface(shown);
    SDL_FreeSurface(hidden);
}

// The widest class and the widest government in the HUD's target box: nothing white
// between the box's right edge and the space view. On the pilot info window the widest
// caption, "Distance Traveled:", ends clear of its value.
TEST_F(ComfortScenario, TheWidestTextsStayInsideTheHudBoxAndClearOfTheirValues) {
    const fs::path script = prepareScript("hudtexts.script");
    ASSERT_EQ(run("--script " + script.string()), 0) << read(out / "stderr");
    for (const char* name : {"privateer.png", "destroyer.png"}) {
        SDL_Surface* shot = loadShot(out / name);
        ASSERT_NE(shot, nullptr) << name;
        EXPECT_GT(whitePixels(shot, 21, 372, 150, 416), 100) << name << ": the target's texts are drawn";
        EXPECT_EQ(whitePixels(shot, 188, 363, 200, 545), 0) << name;
        SDL_FreeSurface(shot);
    }
    SDL_Surface* info = loadShot(out / "pilotinfo.png");
    ASSERT_NE(info, nullptr);
    // The window sits at (100, 50): the row at y = 220, captions from x = 140, values from 240.
    EXPECT_GT(lightPixels(info, 140, 222, 236, 234), 30) << "the caption is drawn";
    EXPECT_EQ(lightPixels(info, 236, 222, 241, 234), 0) << "a gap between caption and value";
    SDL_FreeSurface(info);
}

}  // namespace
}  // namespace vantrell::scenario
