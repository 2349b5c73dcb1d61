#include "ScenarioFixture.h"

#include <cmath>

namespace vantrell::scenario {
namespace {

int litPixels(SDL_Surface* s, int x1, int y1, int x2, int y2) {
    int lit = 0;
    for (int y = y1; y < y2; ++y) {
        for (int x = x1; x < x2; ++x) lit += pixelAt(s, x, y) != 0;
    }
    return lit;
}

TEST_F(ScenarioTest, SixtyFramesCreateTheUserFolderAndDefaultControls) {
    ASSERT_EQ(run("--frames 60"), 0) << read(out / "stderr");
    EXPECT_TRUE(fs::is_directory(out / "user/pilots"));
    EXPECT_EQ(read(out / "user/defaultcontrols.txt"),
              "134\n135\n136\n137\n113\n119\n128\n108\n9\n120\n122\n115\n97\n116\n137\n136\n98\n115\n");
}

TEST_F(ScenarioTest, ScreenshotShowsLoadingAndTheCursor) {
    const fs::path script = prepareScript("loading.script");
    ASSERT_EQ(run("--script " + script.string() + " --trace " + (out / "trace.txt").string()), 0)
        << read(out / "stderr");
    EXPECT_NE(read(out / "trace.txt").find("0 GameState -1 -> 18"), std::string::npos);
    EXPECT_NE(read(out / "state.txt").find("mouse.x=600\n"), std::string::npos);

    SDL_Surface* loaded = IMG_Load((out / "loading.png").c_str());
    ASSERT_NE(loaded, nullptr);
    SDL_Surface* shot = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(loaded);
    EXPECT_EQ(shot->w, 800);
    EXPECT_EQ(shot->h, 600);
    EXPECT_GT(litPixels(shot, 350, 300, 450, 325), 60);  // the word LOADING
    EXPECT_EQ(litPixels(shot, 0, 0, 300, 250), 0);       // nothing else on the black screen
    EXPECT_GT(litPixels(shot, 600, 400, 612, 416), 20);  // the arrow under the mouse
    EXPECT_EQ(pixelAt(shot, 599, 399), 0u);
    SDL_FreeSurface(shot);
}

// Pixels clearly brighter than any star: ship hulls, bolts and fireballs.
int brightPixels(SDL_Surface* s, int x1, int y1, int x2, int y2) {
    int bright = 0;
    for (int y = y1; y < y2; ++y) {
        for (int x = x1; x < x2; ++x) {
            const uint32_t p = pixelAt(s, x, y);
            bright += ((p >> 16) & 0xff) + ((p >> 8) & 0xff) + (p & 0xff) > 400;
        }
    }
    return bright;
}

// The list index of the first ship made from a pilot template, or "" when none is left.
// Traffic may fly ships of the same template as a spawned one, so ships are counted.
int shipsWithTemplate(std::map<std::string, std::string>& dump, int pilotTemplate) {
    int count = 0;
    for (int n = 1; dump.count("ship." + std::to_string(n) + ".template"); ++n)
        count += dump["ship." + std::to_string(n) + ".template"] == std::to_string(pilotTemplate);
    return count;
}

TEST_F(ScenarioTest, FlightShootsASpawnedShipUntilItExplodes) {
    constexpr int kSpaceCar = 65;
    const fs::path script = prepareScript("combat.script");
    ASSERT_EQ(run("--script " + script.string()), 0) << read(out / "stderr");

    auto shooting = readDump(out / "shooting.txt");
    EXPECT_EQ(shooting["state"], "0");
    EXPECT_EQ(shooting["system.index"], "23") << "flight starts in the start system";
    const int cars = shipsWithTemplate(shooting, kSpaceCar);
    ASSERT_GT(cars, 0);
    EXPECT_EQ(shooting["ship." + shooting["player.target"] + ".template"], std::to_string(kSpaceCar));
    EXPECT_NE(shooting["pilot.shotsFired"], "0");
    EXPECT_NE(shooting["player.vx"], "0") << "the thrust moved the ship";

    auto after = readDump(out / "after.txt");
    EXPECT_EQ(shipsWithTemplate(after, kSpaceCar), cars - 1) << "the wreck left the list";
    EXPECT_EQ(after["pilot.shipsDestroyed"], "1");
    EXPECT_EQ(after["pilot.deadliness"], "1");
    EXPECT_LT(std::stod(after["pilot.standing.0"]), 100.0) << "shooting an independent costs standing";

    SDL_Surface* early = loadShot(out / "shooting.png");
    ASSERT_NE(early, nullptr);
    EXPECT_GT(brightPixels(early, 484, 284, 516, 316), 30) << "the player's ship at the centre of the view";
    SDL_FreeSurface(early);

    // Around the kill the blasts light up the car's corner of the view well beyond what is
    // left there once they have burnt out.
    int brightest = 0;
    int last = 0;
    for (int frame = 32; frame < 240; frame += 4) {
        SDL_Surface* shot = loadShot(out / ("boom" + std::to_string(frame) + ".png"));
        ASSERT_NE(shot, nullptr) << frame;
        last = brightPixels(shot, 300, 100, 480, 280);
        brightest = std::max(brightest, last);
        SDL_FreeSurface(shot);
    }
    EXPECT_GT(brightest - last, 100);
}

TEST_F(ScenarioTest, TooFarToLandThenFlyToThePlanetAndLand) {
    const fs::path script = prepareScript("landing.script");
    ASSERT_EQ(run("--script " + script.string() + " --trace " + (out / "trace.txt").string()), 0)
        << read(out / "stderr");
    const std::string trace = read(out / "trace.txt");
    EXPECT_NE(trace.find("Message: Too far away to land."), std::string::npos);
    EXPECT_NE(trace.find("GameState 0 -> 3"), std::string::npos);
    auto approach = readDump(out / "approach.txt");
    const double dx = std::stod(approach["player.x"]) - 330;
    const double dy = std::stod(approach["player.y"]) - 330;
    EXPECT_LT(std::hypot(dx, dy), 150.0) << "within landing range of Cassidarius Prime";
    EXPECT_EQ(readDump(out / "landed.txt")["state"], "3");
}

TEST_F(ScenarioTest, ScriptProblemsExitWithTheirOwnCodes) {
    std::ofstream(out / "bad.script") << "1 quit\n2 jump-to-hyperspace\n";
    EXPECT_EQ(run("--script " + (out / "bad.script").string()), 2);
    EXPECT_NE(read(out / "stderr").find("bad.script:2: unknown command"), std::string::npos)
        << read(out / "stderr");
    EXPECT_FALSE(fs::exists(out / "user")) << "a malformed script stops before start-up";

    std::ofstream(out / "expect.script") << "5 expect-trace Never written\n6 quit\n";
    EXPECT_EQ(run("--script " + (out / "expect.script").string()), 3);
    EXPECT_NE(read(out / "stderr").find("Never written"), std::string::npos);

    EXPECT_EQ(run("--frames lots"), 2);
}

}  // namespace
}  // namespace vantrell::scenario
