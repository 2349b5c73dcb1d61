/*
 * Exercises the galaxy model through its public calls: route search, the split of each system's
 * population among governments, picking a map marker, the map transform, zoom and scroll limits,
 * route planning and start-up with a galaxy file. Two helpers turn compact tables of positions and
 * governments into a built Galaxy, so most tests are short data rows run by parameterised suites.
 * Route and share cases give systems by their index in the table, and links join those indices.
 * The GalaxyStart fixture runs a headless Game against a galaxy file in a temporary folder per
 * test and checks that start-up either builds the world or fails with an error that begins with
 * the file's path.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <numeric>

#include "galaxy/Galaxy.h"
#include "galaxy/GalaxyFile.h"
#include "media/HeadlessKit.h"
#include "shell/Game.h"

namespace vantrell {
namespace {

namespace fs = std::filesystem;

// Every field defaults to zero, so a row such as {100, 0} gives a system of government 0 with no
// fixed shares.
struct FixtureSystem {
    int x = 0;
    int y = 0;
    int government = 0;
    double independentShare = 0.0;
    double pirateShare = 0.0;
};

// Each system is named by its position as a string, and links are copied unchanged, so link ends
// must be indices into the same systems vector.
GalaxyData fixtureData(const std::vector<FixtureSystem>& systems, const std::vector<GalaxyLink>& links) {
    GalaxyData data;
    for (size_t i = 0; i < systems.size(); ++i) {
        GalaxySystem s;
        s.name = std::to_string(i);
        s.x = systems[i].x;
        s.y = systems[i].y;
        s.government = systems[i].government;
        s.independentShare = systems[i].independentShare;
        s.pirateShare = systems[i].pirateShare;
        data.systems.push_back(s);
    }
    data.links = links;
    return data;
}

// The build check is an EXPECT because gtest's fatal ASSERT macros only work in functions
// returning void; a failed build is reported and the galaxy is still returned, so the calling test
// goes on to its own checks.
std::unique_ptr<Galaxy> fixtureGalaxy(const std::vector<FixtureSystem>& systems,
                                      const std::vector<GalaxyLink>& links) {
    auto galaxy = std::make_unique<Galaxy>();
    std::string error;
    EXPECT_TRUE(galaxy->build(fixtureData(systems, links), error)) << error;
    return galaxy;
}

// An empty route means the search is expected to find nothing, which covers unreachable systems, a
// search to the starting system and an index past the end.
struct RouteCase {
    const char* what;
    std::vector<FixtureSystem> systems;
    std::vector<GalaxyLink> links;
    int from;
    int to;
    std::vector<int> route;
};

// gtest calls this to describe a parameter in failure messages, so a failing case is shown by its
// description rather than as raw bytes.
void PrintTo(const RouteCase& c, std::ostream* os) {
    *os << c.what;
}

class RouteSearch : public ::testing::TestWithParam<RouteCase> {};

TEST_P(RouteSearch, FindsTheRouteTheEstimateLeadsTo) {
    const RouteCase& c = GetParam();
    auto galaxy = fixtureGalaxy(c.systems, c.links);
    EXPECT_EQ(galaxy->findRoute(c.from, c.to), c.route) << c.what;
    // The scratch fields of one search must not steer the next.
    EXPECT_EQ(galaxy->findRoute(c.from, c.to), c.route) << c.what << ", searched again";
}

// A line 0-1-2 with a detour 0-3-2, an outlier 4 beyond 2 and an island 5.
const std::vector<FixtureSystem> kLine = {{0, 0}, {100, 0}, {200, 0}, {100, 100}, {300, 0}, {500, 400}};
const std::vector<GalaxyLink> kLineLinks = {{0, 1}, {1, 2}, {0, 3}, {3, 2}, {2, 4}};

// In the "estimate beats link count" case the four-link path runs 100 + 100 + about 71 + about 71,
// roughly 341 map units, against 300 + about 424 for the two links by way of system 2. In both tie
// cases systems 2 and 3 mirror each other across the line from 0 to 1, so either route totals
// about 224 and only their order in the links decides. The last case asks for system 9 when there
// are six systems.
INSTANTIATE_TEST_SUITE_P(
    Galaxy, RouteSearch,
    ::testing::Values(RouteCase{"neighbours", kLine, kLineLinks, 0, 1, {0, 1}},
                      RouteCase{"neighbours backwards", kLine, kLineLinks, 1, 0, {1, 0}},
                      RouteCase{"along the line, not the detour", kLine, kLineLinks, 0, 4, {0, 1, 2, 4}},
                      RouteCase{"unreachable island", kLine, kLineLinks, 0, 5, {}},
                      RouteCase{"to itself", kLine, kLineLinks, 2, 2, {}},
                      RouteCase{"duplicate link", {{0, 0}, {50, 0}}, {{0, 1}, {0, 1}}, 0, 1, {0, 1}},
                      // The distance estimate outweighs the step cost: four short links towards the goal
                      // win over two links by way of a system off to the side.
                      RouteCase{"estimate beats link count",
                                {{0, 0}, {300, 0}, {0, 300}, {100, 0}, {200, 0}, {250, 50}},
                                {{0, 2}, {2, 1}, {0, 3}, {3, 4}, {4, 5}, {5, 1}},
                                0,
                                1,
                                {0, 3, 4, 5, 1}},
                      // Equal totals: the earliest open entry is taken.
                      RouteCase{"tie goes to the first listed",
                                {{0, 0}, {200, 0}, {100, -50}, {100, 50}},
                                {{0, 2}, {0, 3}, {2, 1}, {3, 1}},
                                0,
                                1,
                                {0, 2, 1}},
                      RouteCase{"tie goes to the first listed, other order",
                                {{0, 0}, {200, 0}, {100, -50}, {100, 50}},
                                {{0, 3}, {0, 2}, {2, 1}, {3, 1}},
                                0,
                                1,
                                {0, 3, 1}},
                      // The taken entry is replaced by the last one, so after the dead end 2 leaves the
                      // open list [2, 3, 4] it reads [4, 3] and 4 wins the tie.
                      RouteCase{"taken entry replaced by the last",
                                {{0, 0}, {300, 0}, {100, 0}, {100, -100}, {100, 100}},
                                {{0, 2}, {0, 3}, {0, 4}, {3, 1}, {4, 1}},
                                0,
                                1,
                                {0, 4, 1}},
                      RouteCase{"outside the list", kLine, kLineLinks, 0, 9, {}}));

// Entry i is the share of government i in system 0; the vector length is the number of governments
// the galaxy reports.
struct SharesCase {
    const char* what;
    std::vector<FixtureSystem> systems;
    std::vector<GalaxyLink> links;
    std::vector<double> shares;  // of system 0
};

void PrintTo(const SharesCase& c, std::ostream* os) {
    *os << c.what;
}

class GovernmentShares : public ::testing::TestWithParam<SharesCase> {};

// Each share is checked on its own to 1e-12, then the total is checked against 1 so no part of the
// population is lost or counted twice.
TEST_P(GovernmentShares, SplitWhatTheFixedSharesLeave) {
    const SharesCase& c = GetParam();
    auto galaxy = fixtureGalaxy(c.systems, c.links);
    const std::vector<double>& shares = galaxy->system(0).governmentShares;
    ASSERT_EQ(shares.size(), c.shares.size()) << c.what;
    for (size_t i = 0; i < shares.size(); ++i)
        EXPECT_NEAR(shares[i], c.shares[i], 1e-12) << c.what << ", government " << i;
    EXPECT_NEAR(std::accumulate(shares.begin(), shares.end(), 0.0), 1.0, 1e-12) << c.what;
}

// Rows are {x, y, government, independent share, pirate share}; slots 0 and 1 take the fixed
// shares and the rest, 0.7 here, is split into equal parts, two for the system's own government
// and one for each link end at a neighbour. With the link listed both ways system 0 has two
// neighbour parts plus its own two, so 0.7 / 4 = 0.175 each and government 3 collects 0.35. In the
// last row the own government is 0 and the neighbour's is 1, so 0.7 / 3 goes twice onto 0.2 and
// once onto 0.1.
INSTANTIATE_TEST_SUITE_P(Galaxy, GovernmentShares,
                         ::testing::Values(
                             // s = 0.7 / 2: the own government's double share is all there is.
                             SharesCase{"no links", {{0, 0, 2, 0.2, 0.1}}, {}, {0.2, 0.1, 0.7, 0, 0}},
                             // s = 0.7 / 4 for each neighbour, 2s for the own government.
                             SharesCase{"two neighbours",
                                        {{0, 0, 2, 0.2, 0.1}, {10, 0, 3}, {0, 10, 4}},
                                        {{0, 1}, {2, 0}},
                                        {0.2, 0.1, 0.35, 0.175, 0.175}},
                             SharesCase{"a link listed twice counts twice",
                                        {{0, 0, 2, 0.2, 0.1}, {10, 0, 3}},
                                        {{0, 1}, {1, 0}},
                                        {0.2, 0.1, 0.35, 0.35, 0}},
                             SharesCase{"an independent system adds to the fixed share",
                                        {{0, 0, 0, 0.2, 0.1}, {10, 0, 1}},
                                        {{0, 1}},
                                        {0.2 + 0.7 / 3 * 2, 0.1 + 0.7 / 3, 0, 0, 0}}));

// The shares tables have five governments, numbered 0 to 4, so government 5 is outside the list;
// the error names both the system's index and the number, and a failed build leaves no systems
// behind.
TEST(GalaxyModel, RefusesASystemOfNoGovernment) {
    Galaxy galaxy;
    std::string error;
    EXPECT_FALSE(galaxy.build(fixtureData({{0, 0, 2}, {10, 10, 5}}, {}), error));
    EXPECT_NE(error.find("system 1"), std::string::npos) << error;
    EXPECT_NE(error.find("government 5"), std::string::npos) << error;
    EXPECT_EQ(galaxy.systemCount(), 0);
}

// Two systems 30 map units apart around the view's centre at zoom 1 sit 30 pixels apart.
TEST(GalaxyModel, PicksTheNearestMarkerWithinTwentyPixels) {
    // Systems 0 and 2 share a spot at the view's centre, which the transform test shows lands on
    // screen (500, 300); system 1 then lands at (530, 300).
    auto galaxy = fixtureGalaxy({{300, 300}, {330, 300}, {300, 300}}, {});
    galaxy->zoom = 1.0;
    galaxy->centreX = 300;
    galaxy->centreY = 300;
    EXPECT_EQ(galaxy->nearestSystem(500, 300), 0) << "two on one spot: the first";
    // The click at x 516 is 16 pixels from systems 0 and 2 and 14 from system 1, so the nearer
    // marker wins.
    EXPECT_EQ(galaxy->nearestSystem(516, 300), 1);
    EXPECT_EQ(galaxy->nearestSystem(500, 320), 0) << "exactly 20 pixels still picks";
    // At (500, 321) system 0 is 21 pixels away and system 1 about 37, both past the limit, so no
    // system is picked.
    EXPECT_EQ(galaxy->nearestSystem(500, 321), -1);
    galaxy->zoom = 2.0;
    // At zoom 2 system 1 moves to x 560, so a click at 545 is 15 pixels from it and 45 from the
    // pair at the centre.
    EXPECT_EQ(galaxy->nearestSystem(545, 300), 1) << "the zoom spreads the markers";
}

TEST(GalaxyModel, MapTransformRoundsHalfAwayFromZero) {
    auto galaxy = fixtureGalaxy({{0, 0}}, {});
    galaxy->zoom = 1.5;
    galaxy->centreX = 101;
    galaxy->centreY = 99;
    const MapPoint p = galaxy->toScreen(100, 100);  // (-1.5 + 500, 1.5 + 300)
    // The x coordinate 498.5 becomes 499; rounding half to even would give 498, which is what this
    // case tells apart.
    EXPECT_EQ(p.x, 499);
    EXPECT_EQ(p.y, 302);
}

// Each row gives the starting view, then one zoomBy factor and one scrollBy offset, then the view
// expected afterwards.
struct ViewCase {
    const char* what;
    double zoom, centreX, centreY;
    double zoomFactor, dx, dy;
    double expectZoom, expectX, expectY;
};

void PrintTo(const ViewCase& c, std::ostream* os) {
    *os << c.what;
}

class MapView : public ::testing::TestWithParam<ViewCase> {};

TEST_P(MapView, ClampsZoomAndCentre) {
    const ViewCase& c = GetParam();
    Galaxy galaxy;
    galaxy.zoom = c.zoom;
    galaxy.centreX = c.centreX;
    galaxy.centreY = c.centreY;
    galaxy.zoomBy(c.zoomFactor);
    galaxy.scrollBy(c.dx, c.dy);
    EXPECT_DOUBLE_EQ(galaxy.zoom, c.expectZoom) << c.what;
    EXPECT_DOUBLE_EQ(galaxy.centreX, c.expectX) << c.what;
    EXPECT_DOUBLE_EQ(galaxy.centreY, c.expectY) << c.what;
}

// Worked numbers: 2.0 × 1.4 = 2.8 is held at 2.5 and 0.8 / 1.4 ≈ 0.571 at 0.75, while 1.15 lies
// inside the range; 120 − 500 and 600 + 500 for the centre are held at 100 and 650 across, and 120
// − 500 and 400 + 500 at 100 and 450 down.
INSTANTIATE_TEST_SUITE_P(
    Galaxy, MapView,
    ::testing::Values(ViewCase{"zoom in from 2.0 stops at 2.5", 2.0, 300, 300, 1.4, 0, 0, 2.5, 300, 300},
                      ViewCase{"zoom out from 0.8 stops at 0.75", 0.8, 300, 300, 1 / 1.4, 0, 0, 0.75, 300,
                               300},
                      ViewCase{"zoom within range", 1.0, 300, 300, 1.15, 0, 0, 1.15, 300, 300},
                      ViewCase{"far left stops at 100", 1, 120, 300, 1, -500, 0, 1, 100, 300},
                      ViewCase{"far right stops at 650", 1, 600, 300, 1, 500, 0, 1, 650, 300},
                      ViewCase{"far up stops at 100", 1, 300, 120, 1, 0, -500, 1, 300, 100},
                      ViewCase{"far down stops at 450", 1, 300, 400, 1, 0, 500, 1, 300, 450}));

// extendRouteTo searches from the route's last system and appends the result without repeating
// that system: from 3 the search to 4 gives 3, 2, 4, so 2 and 4 are added. planRouteTo searches
// again from the current system and replaces the whole route.
TEST(GalaxyRoutePlanning, LeftClickReplacesTheRouteRightClickExtendsIt) {
    auto galaxy = fixtureGalaxy(kLine, kLineLinks);
    galaxy->currentSystem = 0;
    galaxy->planRouteTo(2);
    EXPECT_EQ(galaxy->route, (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(galaxy->destination, 2);
    galaxy->extendRouteTo(3);
    EXPECT_EQ(galaxy->route, (std::vector<int>{0, 1, 2, 3}));
    galaxy->extendRouteTo(4);
    EXPECT_EQ(galaxy->route, (std::vector<int>{0, 1, 2, 3, 2, 4}));
    EXPECT_EQ(galaxy->destination, 4);
    galaxy->planRouteTo(1);
    EXPECT_EQ(galaxy->route, (std::vector<int>{0, 1}));
}

// When no route is found the route is reset to the current system alone, but destination still
// takes the clicked system, even an unreachable one.
TEST(GalaxyRoutePlanning, ClicksThatFindNoRouteLeaveTheCurrentSystemAlone) {
    auto galaxy = fixtureGalaxy(kLine, kLineLinks);
    galaxy->currentSystem = 0;
    galaxy->planRouteTo(0);
    EXPECT_EQ(galaxy->route, std::vector<int>{0});
    EXPECT_EQ(galaxy->destination, 0);
    galaxy->planRouteTo(5);
    EXPECT_EQ(galaxy->route, std::vector<int>{0});
    EXPECT_EQ(galaxy->destination, 5);
    galaxy->route.clear();
    galaxy->extendRouteTo(5);
    EXPECT_EQ(galaxy->route, std::vector<int>{0}) << "an empty route starts from here";
}

// Advancing drops the system left from the front of the route and moves to the next; a route that
// holds only the current system gives −1 and leaves the ship where it is.
TEST(GalaxyRoutePlanning, AdvancingMovesOneLinkAndKeepsTheRouteStartingHere) {
    auto galaxy = fixtureGalaxy(kLine, kLineLinks);
    galaxy->currentSystem = 0;
    galaxy->planRouteTo(4);
    EXPECT_EQ(galaxy->advanceAlongRoute(), 0);
    EXPECT_EQ(galaxy->currentSystem, 1);
    EXPECT_EQ(galaxy->route, (std::vector<int>{1, 2, 4}));
    galaxy->route = {1};
    EXPECT_EQ(galaxy->advanceAlongRoute(), -1);
    EXPECT_EQ(galaxy->currentSystem, 1);
}

// The game does not start on a galaxy it cannot use, and says which file and why.
class GalaxyStart : public ::testing::Test {
protected:
    // The folder name joins the process id and the test name, so concurrent runs and different
    // tests never share files; TearDown removes it with everything written inside.
    void SetUp() override {
        folder =
            fs::temp_directory_path() / ("vantrell-galaxy-" + std::to_string(::getpid()) + "-" +
                                         ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::create_directories(folder);
    }
    void TearDown() override { fs::remove_all(folder); }

    // Starts a game reading the given galaxy file; answers whether the world was built.
    bool startWith(const fs::path& galaxyFile, std::string& error) {
        // The user folder lies inside the temporary folder, so any files a game writes are removed
        // with it; the app folder comes from the build and keeps its trailing slash. Graphics,
        // input and sound are started before setUpWorld, and the galaxy path is replaced only
        // after the Game is constructed.
        GameOptions options;
        options.userFolder = (folder / "user").string();
        options.appFolder = std::string(VANTRELL_APP_DIR) + "/";
        HeadlessKit kit;
        Game game(kit, options);
        EXPECT_TRUE(game.startGraphics());
        game.startInput();
        game.startSound();
        game.paths.galaxyFile = galaxyFile.string();
        const bool built = game.setUpWorld();
        error = game.startError;
        if (built) {
            EXPECT_EQ(game.galaxy->systemCount(), GalaxyFile::kSystemCount);
        }
        return built;
    }

    fs::path folder;
};

// The galaxy file shipped in the app data must build with an empty error, and the system count is
// checked inside startWith.
TEST_F(GalaxyStart, TheForgedGalaxyStarts) {
    std::string error;
    EXPECT_TRUE(startWith(fs::path(VANTRELL_APP_DIR) / "data/galaxy", error)) << error;
    EXPECT_EQ(error, "");
}

// Three bad inputs: the shipped file cut to half its size, a file written from the shipped data
// with one added link from 3 to 100, and a path that does not exist. rfind with position 0 checks
// that the error starts with the path and ": ".
TEST_F(GalaxyStart, ATruncatedOrBadlyLinkedGalaxyStopsStartUpNamingTheFile) {
    GalaxyData data;
    std::string error;
    ASSERT_TRUE(GalaxyFile::read(std::string(VANTRELL_APP_DIR) + "/data/galaxy", data, error)) << error;
    const fs::path truncated = folder / "truncated";
    fs::copy_file(fs::path(VANTRELL_APP_DIR) / "data/galaxy", truncated);
    fs::resize_file(truncated, fs::file_size(truncated) / 2);
    data.links.push_back(GalaxyLink{3, 100});
    const fs::path badLink = folder / "badlink";
    ASSERT_TRUE(GalaxyFile::write(badLink.string(), data, error)) << error;

    for (const fs::path& file : {truncated, badLink, folder / "missing"}) {
        EXPECT_FALSE(startWith(file, error)) << file;
        EXPECT_EQ(error.rfind(file.string() + ": ", 0), 0u) << error;
    }
    // The loop's last start used the missing file and overwrote the error, so the bad-link file is
    // started again to check that the message names the link's two ends.
    EXPECT_FALSE(startWith(badLink, error));
    EXPECT_NE(error.find("joins 3 and 100"), std::string::npos) << error;
}

}  // namespace
}  // namespace vantrell
