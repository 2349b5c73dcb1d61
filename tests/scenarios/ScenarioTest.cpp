/*
 * Tests that each run the real game through the ScenarioTest fixture, with a script or plain
 * flags, and then check what it left behind: key=value dumps read by readDump, trace and stderr
 * text, exit codes, files in the user folder, and PNG screenshots loaded by loadShot and sampled
 * with pixelAt. The helpers below count or sum pixels over half-open rectangles, x1 ≤ x < x2 and
 * y1 ≤ y < y2, with no bounds check, so every rectangle must lie inside the screenshot. Each
 * surface from loadShot is released with SDL_FreeSurface. Runs in one test share the fixture's
 * output folder and, through run, the same user folder.
 */
#include "ScenarioFixture.h"

#include <cmath>

namespace vantrell::scenario {
namespace {

// Counts pixels that are not pure black. pixelAt reads four bytes per pixel, which holds for the
// ARGB8888 surfaces loadShot returns. Example: the box 600..612 by 400..416 holds 12 × 16 = 192
// pixels.
int litPixels(SDL_Surface* s, int x1, int y1, int x2, int y2) {
    int lit = 0;
    for (int y = y1; y < y2; ++y) {
        for (int x = x1; x < x2; ++x) lit += pixelAt(s, x, y) != 0;
    }
    return lit;
}

// run always adds --user-dir out/user, so the folder and controls file are created there. The file
// is compared byte for byte, trailing newline included.
TEST_F(ScenarioTest, SixtyFramesCreateTheUserFolderAndDefaultControls) {
    ASSERT_EQ(run("--frames 60"), 0) << read(out / "stderr");
    EXPECT_TRUE(fs::is_directory(out / "user/pilots"));
    EXPECT_EQ(read(out / "user/defaultcontrols.txt"),
              "134\n135\n136\n137\n113\n119\n128\n108\n9\n120\n122\n115\n97\n116\n137\n136\n98\n115\n");
}

// Pixels clearly brighter than any star: ship hulls, bolts and fireballs.
int brightPixels(SDL_Surface* s, int x1, int y1, int x2, int y2) {
    // A pixel counts when its three channels sum past 400. Pure red (255) does not count; yellow
    // (255 + 255 + 0 = 510) does.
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
    // Walks ship.1, ship.2 and so on until a key is missing, so a gap in the numbering ends the
    // count early. Each template value is compared as the decimal string of pilotTemplate.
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
    // player.target is used as a list number inside the key. A missing target makes
    // map::operator[] yield "", so the key becomes "ship..template", which reads back empty and
    // fails the check.
    EXPECT_EQ(shooting["ship." + shooting["player.target"] + ".template"], std::to_string(kSpaceCar));
    EXPECT_NE(shooting["pilot.shotsFired"], "0");
    EXPECT_NE(shooting["player.vx"], "0") << "the thrust moved the ship";

    auto after = readDump(out / "after.txt");
    // The count must drop by exactly one, so other ships of the same template, flown by traffic,
    // must all still be listed.
    EXPECT_EQ(shipsWithTemplate(after, kSpaceCar), cars - 1) << "the wreck left the list";
    EXPECT_EQ(after["pilot.shipsDestroyed"], "1");
    EXPECT_EQ(after["pilot.deadliness"], "1");
    // An absent key reads as "", and std::stod throws on it, which fails the test.
    EXPECT_LT(std::stod(after["pilot.standing.0"]), 100.0) << "shooting an independent costs standing";

    SDL_Surface* early = loadShot(out / "shooting.png");
    ASSERT_NE(early, nullptr);
    // A 32 × 32 box centred on (500, 300); more than 30 of its 1024 pixels must be bright.
    EXPECT_GT(brightPixels(early, 484, 284, 516, 316), 30) << "the player's ship at the centre of the view";
    SDL_FreeSurface(early);

    // Around the kill the blasts light up the car's corner of the view well beyond what is
    // left there once they have burnt out.
    int brightest = 0;
    int last = 0;
    // Screenshots for frames 32, 36, … 236, 52 in all. When the loop ends, last holds the count
    // for frame 236.
    for (int frame = 32; frame < 240; frame += 4) {
        SDL_Surface* shot = loadShot(out / ("boom" + std::to_string(frame) + ".png"));
        ASSERT_NE(shot, nullptr) << frame;
        last = brightPixels(shot, 300, 100, 480, 280);
        brightest = std::max(brightest, last);
        SDL_FreeSurface(shot);
    }
    // The peak must top the final count by more than 100 pixels. If the blasts never fade, or
    // never flare, this fails.
    EXPECT_GT(brightest - last, 100);
}

TEST_F(ScenarioTest, TooFarToLandThenFlyToThePlanetAndLand) {
    const fs::path script = prepareScript("landing.script");
    ASSERT_EQ(run("--script " + script.string() + " --trace " + (out / "trace.txt").string()), 0)
        << read(out / "stderr");
    const std::string trace = read(out / "trace.txt");
    EXPECT_NE(trace.find("Message: Too far away to land."), std::string::npos);
    // Both lines are found by substring search, so the order they appear in the trace is not
    // checked.
    EXPECT_NE(trace.find("GameState 0 -> 3"), std::string::npos);
    auto approach = readDump(out / "approach.txt");
    // Distance from (330, 330). Example: a player at (420, 420) gives dx = dy = 90, and hypot ≈
    // 127.3 < 150 passes.
    const double dx = std::stod(approach["player.x"]) - 330;
    const double dy = std::stod(approach["player.y"]) - 330;
    EXPECT_LT(std::hypot(dx, dy), 150.0) << "within landing range of Cassidarius Prime";
    EXPECT_EQ(readDump(out / "landed.txt")["state"], "3");
}

// The summed colour values of a rectangle, for comparing how bright two frames are there.
double brightness(SDL_Surface* s, int x1, int y1, int x2, int y2) {
    // The sum of R + G + B over the box. An 800 × 150 strip sums to at most 800 × 150 × 765 ≈
    // 9.2e7, which a double holds exactly.
    double sum = 0;
    for (int y = y1; y < y2; ++y) {
        for (int x = x1; x < x2; ++x) {
            const uint32_t p = pixelAt(s, x, y);
            sum += ((p >> 16) & 0xff) + ((p >> 8) & 0xff) + (p & 0xff);
        }
    }
    return sum;
}

TEST_F(ScenarioTest, TitleShowsTheLogoThenTheNameAndEnterSkipsToTheMenu) {
    const fs::path script = prepareScript("title.script");
    ASSERT_EQ(run("--script " + script.string() + " --trace " + (out / "trace.txt").string()), 0)
        << read(out / "stderr");
    // The whole string, including its leading "0 ", must appear in the trace.
    EXPECT_NE(read(out / "trace.txt").find("0 GameState -1 -> 18"), std::string::npos);
    EXPECT_EQ(readDump(out / "first.txt")["mouse.x"], "600");
    EXPECT_EQ(readDump(out / "menu.txt")["state"], "1");

    SDL_Surface* first = loadShot(out / "first.png");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->w, 800);
    EXPECT_EQ(first->h, 600);
    EXPECT_EQ(brightPixels(first, 0, 0, 800, 400), 0) << "the logo starts from black";
    // More than 20 of the 192 pixels below and right of (600, 400) are lit, while the pixel just
    // above and left of that corner stays black.
    EXPECT_GT(litPixels(first, 600, 400, 612, 416), 20) << "the arrow under the mouse";
    EXPECT_EQ(pixelAt(first, 599, 399), 0u);
    SDL_FreeSurface(first);

    SDL_Surface* logo = loadShot(out / "logo.png");
    ASSERT_NE(logo, nullptr);
    // The box is 400 × 228 = 91200 pixels, so more than 45600 of them, half, must be lit.
    EXPECT_GT(litPixels(logo, 200, 186, 600, 414), 400 * 228 / 2) << "the maker's logo in full";
    // Only the block above and to the left of the logo box is checked for black.
    EXPECT_EQ(litPixels(logo, 0, 0, 200, 186), 0) << "black around it";
    SDL_FreeSurface(logo);

    // Half way through its fade the background is about half as bright as at rest; the
    // words lie outside the bottom strip measured here.
    SDL_Surface* fading = loadShot(out / "fading.png");
    SDL_Surface* rest = loadShot(out / "rest.png");
    ASSERT_NE(fading, nullptr);
    ASSERT_NE(rest, nullptr);
    // If the resting strip were all black, the division would give inf or NaN. Either way one of
    // the two bounds below fails.
    const double ratio = brightness(fading, 0, 450, 800, 600) / brightness(rest, 0, 450, 800, 600);
    EXPECT_GT(ratio, 0.35);
    EXPECT_LT(ratio, 0.65);

    // The words at rest: the flying frame differs from the resting one where they land.
    SDL_Surface* flying = loadShot(out / "flying.png");
    ASSERT_NE(flying, nullptr);
    // The absolute difference is taken, so either frame may be the brighter one over this 256 × 96
    // box.
    EXPECT_GT(std::fabs(brightness(rest, 53, 43, 309, 139) - brightness(flying, 53, 43, 309, 139)), 1000.0);
    SDL_FreeSurface(flying);
    SDL_FreeSurface(fading);
    SDL_FreeSurface(rest);
}

TEST_F(ScenarioTest, OptionsRebindTurnLeftAndTheBindingHoldsOnTheNextStart) {
    const fs::path options = prepareScript("options.script");
    // The first run writes controls.txt to the user folder. substr(0, 8) covers the first two
    // lines only because each value there is three digits long.
    ASSERT_EQ(run("--script " + options.string()), 0) << read(out / "stderr");
    EXPECT_EQ(readDump(out / "options.txt")["binding.1"], "107");
    EXPECT_EQ(read(out / "user/controls.txt").substr(0, 8), "107\n135\n");

    const fs::path restart = prepareScript("restart.script");
    // This second run gets the same --user-dir, so it starts from the controls the first run
    // saved.
    ASSERT_EQ(run("--script " + restart.string()), 0) << read(out / "stderr");
    auto again = readDump(out / "restart.txt");
    EXPECT_EQ(again["binding.1"], "107") << "read back from controls.txt";
    EXPECT_EQ(again["binding.2"], "135");
    EXPECT_EQ(read(out / "user/defaultcontrols.txt").substr(0, 4), "134\n")
        << "the defaults file keeps the defaults";
}

TEST_F(ScenarioTest, ScriptProblemsExitWithTheirOwnCodes) {
    // Each script line is a frame number and then a command. The unknown command must be reported
    // as file:line.
    std::ofstream(out / "bad.script") << "1 quit\n2 jump-to-hyperspace\n";
    // A malformed script exits with 2.
    EXPECT_EQ(run("--script " + (out / "bad.script").string()), 2);
    EXPECT_NE(read(out / "stderr").find("bad.script:2: unknown command"), std::string::npos)
        << read(out / "stderr");
    EXPECT_FALSE(fs::exists(out / "user")) << "a malformed script stops before start-up";

    std::ofstream(out / "expect.script") << "5 expect-trace Never written\n6 quit\n";
    // A failed expect-trace exits with 3.
    EXPECT_EQ(run("--script " + (out / "expect.script").string()), 3);
    EXPECT_NE(read(out / "stderr").find("Never written"), std::string::npos);

    // A value for --frames that is not a number is treated like a script problem, with exit code
    // 2.
    EXPECT_EQ(run("--frames lots"), 2);
}

// Shares bought before a quantum leap keep their number; the market day the jump brings
// moves the price and the global index.
TEST_F(ScenarioTest, SharesBoughtBeforeALeapArePricedAnewInTheNextSystem) {
    const fs::path script = prepareScript("stocks.script");
    ASSERT_EQ(run("--script " + script.string() + " --trace " + (out / "trace.txt").string()), 0)
        << read(out / "stderr");
    auto bought = readDump(out / "bought.txt");
    EXPECT_EQ(bought["state"], "5");
    const int shares = std::stoi(bought["shares.0"]);
    ASSERT_GT(shares, 0);
    const double price = std::stod(bought["stock.0.price"]);
    // The credits must equal 15000 minus the cost of the shares, within 0.1. Example: 10 shares at
    // 123.456 leave 13765.44.
    EXPECT_NEAR(std::stod(bought["pilot.credits"]), 15000.0 - shares * price, 0.1);  // six digits in the dump
    // This compares strings, so the two values must be formatted identically in the dump.
    EXPECT_EQ(bought["shareCost.0"], bought["stock.0.price"]);
    EXPECT_NE(read(out / "trace.txt").find("GameState 5 -> 6"), std::string::npos)
        << "the H key opened the graph";
    EXPECT_EQ(readDump(out / "back.txt")["state"], "5") << "the graph's Done";

    auto arrived = readDump(out / "arrived.txt");
    EXPECT_EQ(arrived["system.name"], "Vesenia");
    EXPECT_EQ(arrived["jumpCount"], "1");
    auto again = readDump(out / "again.txt");
    EXPECT_EQ(again["state"], "5");
    EXPECT_EQ(again["shares.0"], bought["shares.0"]);
    // The price and index are compared as strings; any change in the printed value passes.
    EXPECT_NE(again["stock.0.price"], bought["stock.0.price"]) << "a market day passed";
    EXPECT_NE(again["market.global"], bought["market.global"]);

    SDL_Surface* stocks = loadShot(out / "stocks.png");
    SDL_Surface* graph = loadShot(out / "graph.png");
    ASSERT_NE(stocks, nullptr);
    ASSERT_NE(graph, nullptr);
    // A 440 × 190 box, 83600 pixels, of which more than 1000 must be lit.
    EXPECT_GT(litPixels(stocks, 170, 106, 610, 296), 1000) << "the list of companies";
    // The graph panel covers the stock screen's right half, and its white line lies in it.
    int white = 0;
    // Only pixels exactly 0xffffff count, within x 249..545 and y 146..459.
    for (int y = 146; y < 460; ++y) {
        for (int x = 249; x < 546; ++x) white += pixelAt(graph, x, y) == 0xffffff;
    }
    EXPECT_GT(white, 100);
    SDL_FreeSurface(stocks);
    SDL_FreeSurface(graph);
}

// A harness output that cannot be written fails the run instead of leaving an empty file.
TEST_F(ScenarioTest, OutputsOnAFullDiskExitThree) {
    for (const char* command : {"dump", "screenshot"}) {
        // Writing to /dev/full fails, so each harness output in turn must make the run exit with 3
        // and name the output in stderr.
        std::ofstream(out / "full.script") << "1 set-state 0\n2 " << command << " /dev/full\n3 quit\n";
        EXPECT_EQ(run("--script " + (out / "full.script").string()), 3) << command;
        EXPECT_NE(read(out / "stderr").find(std::string("cannot write ") + command), std::string::npos)
            << read(out / "stderr");
    }
    // A trace file that cannot be written fails a plain frame-limited run the same way, with exit
    // code 3.
    EXPECT_EQ(run("--frames 3 --trace /dev/full"), 3);
    EXPECT_NE(read(out / "stderr").find("cannot write the trace file /dev/full"), std::string::npos);
}

// A spawn at the edge of int is brought within the world, and the script is told.
TEST_F(ScenarioTest, SpawnFarOutsideTheWorldIsClamped) {
    // Spawn coordinates at INT_MIN and INT_MAX must come back clamped to ±1000000.
    std::ofstream(out / "far.script") << "1 set-state 0\n2 spawn 18 -2147483648 2147483647\n4 dump "
                                      << (out / "far.txt").string() << "\n5 quit\n";
    ASSERT_EQ(run("--script " + (out / "far.script").string()), 0) << read(out / "stderr");
    EXPECT_NE(read(out / "stderr").find("spawn position clamped to -1000000 1000000"), std::string::npos);
    const std::string dump = read(out / "far.txt");
    // The dump prints -1000000 as -1e+06, so the test searches for that form.
    EXPECT_NE(dump.find("x=-1e+06"), std::string::npos) << dump;
}

TEST_F(ScenarioTest, NewPilotDiesAndTheMenuReloadsTheLastSave) {
    const fs::path script = prepareScript("pilotfiles.script");
    ASSERT_EQ(run("--step-ms 100 --script " + script.string()), 0) << read(out / "stderr");
    auto created = readDump(out / "created.txt");
    EXPECT_EQ(created["state"], "0");
    EXPECT_EQ(created["system.index"], "23");
    EXPECT_EQ(created["pilot.name"], "Ace");
    EXPECT_EQ(created["pilot.rank"], "Free");
    EXPECT_TRUE(fs::exists(out / "user/pilots/Ace.plt"));

    auto dead = readDump(out / "dead.txt");
    EXPECT_EQ(dead["state"], "1");
    EXPECT_EQ(dead["menu.died"], "1");
    EXPECT_EQ(dead["menu.needsSystemEntry"], "1");
    EXPECT_EQ(dead["player.destroyed"], "0") << "the saved ship is back";

    auto reloaded = readDump(out / "reloaded.txt");
    EXPECT_EQ(reloaded["state"], "0");
    EXPECT_EQ(reloaded["menu.died"], "0");
    EXPECT_EQ(reloaded["menu.needsSystemEntry"], "0");
    // No ship left in the reloaded list may have template 14, checked for every entry up to the
    // first gap in the numbering.
    for (int n = 1; reloaded.count("ship." + std::to_string(n) + ".template"); ++n)
        EXPECT_NE(reloaded["ship." + std::to_string(n) + ".template"], "14")
            << "the pirates were left behind";

    auto paused = readDump(out / "paused.txt");
    auto continued = readDump(out / "continued.txt");
    EXPECT_EQ(paused["state"], "1");
    EXPECT_EQ(continued["state"], "0");
    // Pausing and continuing must leave the ship count and the first ship's template unchanged,
    // compared as strings.
    EXPECT_EQ(continued["ships"], paused["ships"]);
    EXPECT_EQ(continued["ship.1.template"], paused["ship.1.template"]);

    SDL_Surface* shot = loadShot(out / "reload-menu.png");
    ASSERT_NE(shot, nullptr);
    EXPECT_GT(litPixels(shot, 560, 352, 690, 372), 100);  // the "Reload Game" label
    SDL_FreeSurface(shot);
}

TEST_F(ScenarioTest, DumpPilotListsEveryFieldAndNamesTheFirstBadOne) {
    const fs::path script = prepareScript("pilotfiles.script");
    // Writes Ace.plt through the same script and then reads it back with --dump-pilot, whose
    // listing goes to stdout.
    ASSERT_EQ(run("--step-ms 100 --frames 30 --script " + script.string()), 0) << read(out / "stderr");
    const fs::path saved = out / "user/pilots/Ace.plt";
    ASSERT_EQ(run("--dump-pilot " + saved.string()), 0) << read(out / "stderr");
    const std::string listing = read(out / "stdout");
    // rfind with position 0 is a starts-with test: the listing must open with these two lines.
    EXPECT_EQ(listing.rfind("0 version=1\n4 ship.class=", 0), 0u) << listing.substr(0, 200);
    EXPECT_NE(listing.find(" pilot.name=Ace\n"), std::string::npos);
    EXPECT_NE(listing.find(" stock.19.noise="), std::string::npos);

    const std::string bytes = read(saved);
    // Only the first 10 bytes are kept. The reader must fail with exit code 1, naming the field it
    // was reading and where that field started.
    std::ofstream(out / "short.plt", std::ios::binary) << bytes.substr(0, 10);
    EXPECT_EQ(run("--dump-pilot " + (out / "short.plt").string()), 1);
    EXPECT_NE(read(out / "stderr").find("while reading ship.name at byte 8"), std::string::npos)
        << read(out / "stderr");
}

}  // namespace
}  // namespace vantrell::scenario
