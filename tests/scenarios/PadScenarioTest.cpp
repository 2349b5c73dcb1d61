#include <filesystem>
#include <fstream>

#include "ScenarioFixture.h"

namespace vantrell::scenario {
namespace {

// The galaxy map opened from flight to plan, a tap shorter than a frame picking the
// destination, and the route kept for the next leap.
TEST_F(ScenarioTest, TheMapIsPlannedFromFlightWithQuickTaps) {
    ASSERT_EQ(run("--script " + prepareScript("plan.script").string()), 0) << read(out / "stderr");
    auto opened = readDump(out / "opened.txt");
    EXPECT_EQ(opened["state"], "2");
    auto planned = readDump(out / "planned.txt");
    EXPECT_EQ(planned["route"], "23,35");
    EXPECT_EQ(planned["destination"], "35");
    auto back = readDump(out / "back.txt");
    EXPECT_EQ(back["state"], "0");
    EXPECT_EQ(back["system.index"], "23");
    EXPECT_EQ(back["route"], "23,35");
    EXPECT_EQ(back["jumpCount"], "0");
    // The leap button's frame (just outside the button at 160, 555) is lit only far out.
    SDL_Surface* near = loadShot(out / "near.png");
    SDL_Surface* far = loadShot(out / "far.png");
    ASSERT_TRUE(near && far);
    EXPECT_NE(pixelAt(near, 175, 554), 0x00FF00u);
    EXPECT_EQ(pixelAt(far, 175, 554), 0x00FF00u);
    SDL_FreeSurface(near);
    SDL_FreeSurface(far);
}

// Alt+Enter switches to a window, the next start opens one, and a damaged file is reported
// and read as full screen.
TEST_F(ScenarioTest, TheWindowModeIsSwitchedRememberedAndADamagedFileIgnored) {
    ASSERT_EQ(run("--script " + prepareScript("window.script").string()), 0) << read(out / "stderr");
    EXPECT_EQ(readDump(out / "start.txt")["window.mode"], "fullscreen");
    EXPECT_EQ(readDump(out / "switched.txt")["window.mode"], "windowed");
    EXPECT_EQ(read(out / "user/window.txt"), "windowed\n");

    const std::string dumpOnly = "--script " + prepareScript("dumponly.script").string();
    ASSERT_EQ(run(dumpOnly), 0) << read(out / "stderr");
    EXPECT_EQ(readDump(out / "again.txt")["window.mode"], "windowed");

    std::ofstream(out / "user/window.txt") << "sideways\n";
    ASSERT_EQ(run(dumpOnly), 0) << read(out / "stderr");
    EXPECT_EQ(readDump(out / "again.txt")["window.mode"], "fullscreen");
    EXPECT_NE(read(out / "stderr").find("window.txt holds neither"), std::string::npos);
}

// Flying, landing, trading and taking off again with the virtual game pad alone.
TEST_F(ScenarioTest, AWholeRoundIsPlayedWithTheGamePadAlone) {
    ASSERT_EQ(run("--script " + prepareScript("pad.script").string()), 0) << read(out / "stderr");
    auto landed = readDump(out / "landed.txt");
    EXPECT_EQ(landed["state"], "3");
    EXPECT_EQ(landed["pad.name"], "Virtual Pad");
    EXPECT_EQ(landed["pad.on"], "1");
    const double credits = std::stod(landed["pilot.credits"]);

    auto bought = readDump(out / "bought.txt");
    EXPECT_EQ(bought["state"], "4");
    EXPECT_EQ(bought["cargo.9"], "10") << "ten of the last row's goods";
    // The price climbs a little with each unit bought.
    const double paid = credits - std::stod(bought["pilot.credits"]);
    EXPECT_GE(paid, 10 * std::stod(landed["price.buy.9"]) - 1e-6);
    EXPECT_LE(paid, 10 * std::stod(bought["price.buy.9"]) + 1e-6);

    auto sold = readDump(out / "sold.txt");
    EXPECT_EQ(sold["cargo.9"], "0");
    EXPECT_GT(std::stod(sold["pilot.credits"]), std::stod(bought["pilot.credits"]));

    auto left = readDump(out / "left.txt");
    EXPECT_EQ(left["state"], "0");
    EXPECT_EQ(left["landed.system"], "-1");
}

// The pad's state is written where the player can see it, under the volume sliders, and a
// pad plugged in while the screen is open shows at once.
TEST_F(ScenarioTest, TheOptionsScreenShowsThePadPluggedInWhileItIsOpen) {
    ASSERT_EQ(run("--script " + prepareScript("options-pad.script").string()), 0) << read(out / "stderr");
    EXPECT_EQ(readDump(out / "pad.txt")["pad.on"], "1");
    EXPECT_EQ(read(out / "stderr"), "") << "every picture of the screen loads";
    SDL_Surface* before = loadShot(out / "nopad.png");
    SDL_Surface* after = loadShot(out / "pad.png");
    ASSERT_TRUE(before && after);
    // The state line grows from "No Joystick" to the pad's name and state.
    int changed = 0;
    for (int y = 285; y < 305; ++y) {
        for (int x = 545; x < 650; ++x) changed += pixelAt(before, x, y) != pixelAt(after, x, y);
    }
    EXPECT_GT(changed, 50);
    SDL_FreeSurface(before);
    SDL_FreeSurface(after);
}

}  // namespace
}  // namespace vantrell::scenario
