#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <string>

#include "../flight/FlightFixture.h"
#include "economy/StockMarket.h"
#include "flight/StarFields.h"
#include "galaxy/Galaxy.h"
#include "galaxy/GalaxyMapScreen.h"
#include "media/Bindings.h"
#include "media/InputManager.h"

namespace vantrell {
namespace {

constexpr int kLeft = 0;
constexpr int kRight = 1;
// Where the side panel's buttons sit (their middles).
constexpr int kMainButtonX = 100, kMainButtonY = 37;
constexpr int kZoomInX = 100, kZoomInY = 535;
constexpr int kZoomOutX = 100, kZoomOutY = 560;
constexpr int kStayX = 100, kStayY = 405;

// The galaxy map on the real game, driven through the headless kit's mouse.
class GalaxyMapTest : public FlightFixture {
protected:
    Galaxy& galaxy() { return *game->galaxy; }

    void openMap() {
        kit.setMousePosition(500, 300);
        game->setGameState(kStateGalaxyMap);
        game->runFrame();
    }
    void moveTo(int x, int y) {
        kit.setMousePosition(x, y);
        game->runFrame();
    }
    // Press and release; the frames run until the release has been seen.
    void click(int x, int y, int button) {
        moveTo(x, y);
        kit.setMouseButton(button, true);
        game->runFrame();
        kit.setMouseButton(button, false);
        game->runFrame();
        game->runFrame();
    }
    void clickSystem(int index, int button) {
        const MapPoint p = galaxy().toScreen(galaxy().system(index));
        click(p.x, p.y, button);
    }
    // Engages, stopping at the frame that leaves the map so nothing has moved the ship yet.
    void engage() {
        moveTo(kMainButtonX, kMainButtonY);
        kit.setMouseButton(kLeft, true);
        game->runFrame();
        kit.setMouseButton(kLeft, false);
        for (int i = 0; i < 3 && game->gameState() == kStateGalaxyMap; ++i) game->runFrame();
    }
    int neighbourOfCurrent() { return galaxy().current().neighbours.front(); }
    int twoLinksAway() {
        const int start = galaxy().currentSystem;
        for (int n : galaxy().current().neighbours) {
            for (int m : galaxy().system(n).neighbours) {
                if (galaxy().findRoute(start, m).size() == 3) return m;
            }
        }
        ADD_FAILURE() << "no system two links from " << start;
        return start;
    }
    std::vector<uint32_t> screen() {
        const std::string path = (folder / "frame.png").string();
        EXPECT_TRUE(kit.saveScreenshot(path));
        std::vector<uint32_t> pixels;
        int w = 0, h = 0;
        EXPECT_TRUE(kit.loadPixels(path, pixels, w, h));
        return pixels;
    }
};

TEST_F(GalaxyMapTest, LeftClickPlansARouteFromHere) {
    openMap();
    const int start = galaxy().currentSystem;
    const int far = twoLinksAway();
    clickSystem(far, kLeft);
    EXPECT_EQ(galaxy().destination, far);
    EXPECT_EQ(galaxy().route, galaxy().findRoute(start, far));
    clickSystem(start, kLeft);
    EXPECT_EQ(galaxy().destination, start);
    EXPECT_EQ(galaxy().route, std::vector<int>{start});
}

TEST_F(GalaxyMapTest, AClickAwayFromEverySystemChangesNothing) {
    openMap();
    clickSystem(neighbourOfCurrent(), kLeft);
    const std::vector<int> route = galaxy().route;
    // A spot more than 20 pixels from every marker.
    for (int y = 20; y < 580; y += 7) {
        for (int x = 220; x < 780; x += 7) {
            if (galaxy().nearestSystem(x, y) >= 0) continue;
            click(x, y, kLeft);
            EXPECT_EQ(galaxy().route, route);
            EXPECT_EQ(galaxy().destination, route.back());
            return;
        }
    }
    FAIL() << "the map has no empty spot";
}

TEST_F(GalaxyMapTest, EngageMovesOneLinkAndComesInFromThePreviousSystem) {
    openMap();
    const int start = galaxy().currentSystem;
    const int next = neighbourOfCurrent();
    clickSystem(next, kLeft);
    ASSERT_EQ(galaxy().route, (std::vector<int>{start, next}));
    engage();
    ASSERT_EQ(game->gameState(), kStateSpace);
    EXPECT_EQ(galaxy().currentSystem, next);
    EXPECT_EQ(galaxy().route, std::vector<int>{next});
    EXPECT_EQ(galaxy().jumpCount, 1);
    EXPECT_EQ(game->space->systemGovernment, galaxy().system(next).government);

    const StarSystem& from = galaxy().system(start);
    const StarSystem& to = galaxy().system(next);
    const double d = std::hypot(from.x - to.x, from.y - to.y);
    const Ship& ship = player();
    EXPECT_NEAR(ship.x, (from.x - to.x) / d * 5000.0, 1e-6);
    EXPECT_NEAR(ship.y, (from.y - to.y) / d * 5000.0, 1e-6);
    // Heading h points along (cos h, -sin h): straight at the centre.
    const double h = ship.heading * 0.017453292519943;
    EXPECT_NEAR(std::cos(h), -ship.x / 5000.0, 1e-4);
    EXPECT_NEAR(-std::sin(h), -ship.y / 5000.0, 1e-4);
    const LeapState& leap = game->space->leap;
    EXPECT_TRUE(leap.leaping && !leap.accelerating) << "the arrival streaks run";
    EXPECT_DOUBLE_EQ(leap.heading, ship.heading);
}

// Two systems on one map spot give no direction to come in from; the ship must still be
// placed somewhere real.
TEST_F(GalaxyMapTest, EngageBetweenSystemsOnOneSpotComesInFromTheRight) {
    openMap();
    const int next = neighbourOfCurrent();
    galaxy().route = {galaxy().currentSystem, next};
    galaxy().destination = next;
    galaxy().system(next).x = galaxy().current().x;
    galaxy().system(next).y = galaxy().current().y;
    engage();
    ASSERT_EQ(game->gameState(), kStateSpace);
    EXPECT_DOUBLE_EQ(player().x, 5000.0);
    EXPECT_DOUBLE_EQ(player().y, 0.0);
    EXPECT_NEAR(player().heading, 180.0, 1e-3);  // the flight's 57.296 degrees per radian
}

// The day counter stops at the largest int rather than wrap to a day before every port's
// last price day.
TEST_F(GalaxyMapTest, TheDayCounterStopsAtTheLargestInt) {
    openMap();
    const int next = neighbourOfCurrent();
    galaxy().route = {galaxy().currentSystem, next};
    galaxy().destination = next;
    galaxy().jumpCount = 2147483647;
    engage();
    ASSERT_EQ(game->gameState(), kStateSpace);
    EXPECT_EQ(galaxy().jumpCount, 2147483647);
}

TEST_F(GalaxyMapTest, EngageWithOnlyTheCurrentSystemStays) {
    openMap();
    const int start = galaxy().currentSystem;
    clickSystem(start, kLeft);
    engage();
    EXPECT_EQ(game->gameState(), kStateGalaxyMap);
    EXPECT_EQ(galaxy().currentSystem, start);
    EXPECT_EQ(galaxy().jumpCount, 0);
}

TEST_F(GalaxyMapTest, RightClicksChainLegsAndEachEngageTakesOneLink) {
    openMap();
    const int start = galaxy().currentSystem;
    const int a = neighbourOfCurrent();
    const int b = twoLinksAway();
    clickSystem(a, kRight);
    clickSystem(b, kRight);
    std::vector<int> planned = galaxy().findRoute(start, a);
    const std::vector<int> leg = galaxy().findRoute(a, b);
    planned.insert(planned.end(), leg.begin() + 1, leg.end());
    ASSERT_EQ(galaxy().route, planned);
    EXPECT_EQ(galaxy().destination, b);
    for (size_t jump = 1; jump < planned.size(); ++jump) {
        if (jump > 1) openMap();
        engage();
        ASSERT_EQ(game->gameState(), kStateSpace);
        EXPECT_EQ(galaxy().currentSystem, planned[jump]);
        EXPECT_EQ(galaxy().jumpCount, static_cast<int>(jump));
        EXPECT_EQ(galaxy().route, std::vector<int>(planned.begin() + static_cast<long>(jump), planned.end()));
    }
}

TEST_F(GalaxyMapTest, ZoomButtonsAndWheelClampAndTheZoomOutlastsTheVisit) {
    openMap();
    ASSERT_DOUBLE_EQ(galaxy().zoom, 2.0);
    click(kZoomInX, kZoomInY, kLeft);
    EXPECT_DOUBLE_EQ(galaxy().zoom, 2.5);
    click(kZoomOutX, kZoomOutY, kLeft);
    EXPECT_DOUBLE_EQ(galaxy().zoom, 2.5 / 1.4);
    kit.addWheel(-1);
    game->runFrame();
    EXPECT_DOUBLE_EQ(galaxy().zoom, 2.5 / 1.4 / 1.15);
    galaxy().zoom = 0.8;
    click(kZoomOutX, kZoomOutY, kLeft);
    EXPECT_DOUBLE_EQ(galaxy().zoom, 0.75);

    galaxy().centreX = 600;
    game->setGameState(kStateSpace);
    game->runFrame();
    openMap();
    EXPECT_DOUBLE_EQ(galaxy().zoom, 0.75);
    EXPECT_DOUBLE_EQ(galaxy().centreX, galaxy().current().x) << "each visit centres on the current system";
}

TEST_F(GalaxyMapTest, EdgeScrollingStopsAtTheMapsBounds) {
    openMap();
    kit.setMousePosition(2, 597);
    for (int i = 0; i < 600; ++i) game->runFrame();
    EXPECT_DOUBLE_EQ(galaxy().centreX, 100.0);
    EXPECT_DOUBLE_EQ(galaxy().centreY, 450.0);
}

TEST_F(GalaxyMapTest, NamesShowOnlyAboveZoomOnePointFive) {
    openMap();
    galaxy().zoom = 1.5;
    game->runFrame();
    const std::vector<uint32_t> plain = screen();
    galaxy().zoom = 1.5 + 1e-9;  // the same marker positions
    game->runFrame();
    const std::vector<uint32_t> named = screen();
    ASSERT_EQ(plain.size(), named.size());
    int differing = 0;
    for (size_t i = 0; i < plain.size(); ++i) differing += plain[i] != named[i];
    EXPECT_GT(differing, 500) << "a hundred names";
}

// Samples the link from the current system to a neighbour, clear of both markers, and
// counts the samples with a white route pixel beside them.
TEST_F(GalaxyMapTest, TheRouteIsDashedAndDrawnOnlyWithADestination) {
    openMap();
    const int next = neighbourOfCurrent();
    clickSystem(next, kLeft);
    const auto whiteSamples = [&](int& samples) {
        const std::vector<uint32_t> pixels = screen();
        const MapPoint a = galaxy().toScreen(galaxy().current());
        const MapPoint b = galaxy().toScreen(galaxy().system(next));
        const double length = std::hypot(b.x - a.x, b.y - a.y);
        int white = 0;
        samples = 0;
        for (double t = 12; t < length - 12; t += 1.0, ++samples) {
            const int x = static_cast<int>(std::lround(a.x + (b.x - a.x) * t / length));
            const int y = static_cast<int>(std::lround(a.y + (b.y - a.y) * t / length));
            bool hit = false;
            for (int dy = -1; dy <= 1; ++dy) {
                for (int dx = -1; dx <= 1; ++dx)
                    hit = hit || (pixels[(y + dy) * 800 + x + dx] & 0xffffff) == 0xffffff;
            }
            white += hit;
        }
        return white;
    };
    int samples = 0;
    const int withDestination = whiteSamples(samples);
    EXPECT_GT(withDestination, samples / 4) << "dashes along the leg";
    EXPECT_LT(withDestination, samples * 3 / 4) << "with gaps between them";
    galaxy().destination = -1;
    game->runFrame();
    EXPECT_EQ(whiteSamples(samples), 0);
}

TEST_F(GalaxyMapTest, MissionModeGoesBackToTheBoardAndNeverJumps) {
    const int start = galaxy().currentSystem;
    galaxy().route = {start, neighbourOfCurrent()};
    galaxy().destination = neighbourOfCurrent();
    galaxy().openMapInMissionMode(neighbourOfCurrent());
    openMap();
    engage();
    EXPECT_EQ(game->gameState(), kStateMissionBoard);
    EXPECT_EQ(galaxy().currentSystem, start);
    EXPECT_EQ(galaxy().jumpCount, 0);
}

constexpr int kAlexander = 29;
constexpr int kAlavin = 52;
constexpr int kAlaesus = 75;

// A typed name means the system named so, else the first whose name starts with it, letter
// case aside.
TEST_F(GalaxyMapTest, ATypedNameFindsItsSystem) {
    const std::pair<const char*, int> cases[] = {
        {"Alexander", kAlexander}, {"al", kAlexander}, {"ALA", kAlavin}, {"alaesus", kAlaesus},
        {"Alexanderx", -1},        {"", -1},           {"zzz", -1},
    };
    for (const auto& [typed, system] : cases) EXPECT_EQ(galaxy().findSystem(typed), system) << typed;
}

// Tab hands the keys to the find field, the map centres on the name as it is typed, and
// Enter picks it as a left click would: the route is planned from here. Shift for a capital
// does not engage meanwhile.
TEST_F(GalaxyMapTest, TypingANameCentresTheMapAndEnterPicksIt) {
    openMap();
    tap(kKeyTab);
    holdKey(kKeyShiftLeft, true);
    tap('a');
    holdKey(kKeyShiftLeft, false);
    for (char c : std::string("lexa")) tap(c);
    EXPECT_EQ(game->gameState(), kStateGalaxyMap);
    EXPECT_DOUBLE_EQ(galaxy().centreX, galaxy().system(kAlexander).x);
    EXPECT_DOUBLE_EQ(galaxy().centreY, galaxy().system(kAlexander).y);
    EXPECT_EQ(galaxy().destination, -1) << "not yet picked";
    tap(kKeyEnter);
    EXPECT_EQ(galaxy().destination, kAlexander);
    EXPECT_EQ(galaxy().route, galaxy().findRoute(galaxy().currentSystem, kAlexander));
    EXPECT_EQ(galaxy().route.back(), kAlexander);
}

// Escape while typing a name empties the field and hands the keys back; only the next
// Escape closes the map.
TEST_F(GalaxyMapTest, EscapeInTheFindFieldClearsItAndKeepsTheMapOpen) {
    openMap();
    auto& map = static_cast<GalaxyMapScreen&>(*game->screens.screen(kStateGalaxyMap));
    tap(kKeyTab);
    for (char c : std::string("alex")) tap(c);
    ASSERT_EQ(map.findField().text(), "alex");
    tap(kKeyEscape);
    EXPECT_EQ(game->gameState(), kStateGalaxyMap);
    EXPECT_EQ(map.findField().text(), "");
    EXPECT_FALSE(map.findField().focused());
    tap(kKeyEscape);
    EXPECT_EQ(game->gameState(), kStateSpace) << "Escape outside the field still leaves";
}

// Down the middle of the zoom buttons' faces: Zoom In's face and shadow, a line of the
// side panel between them, then Zoom Out's face and shadow; neither covers the other.
TEST_F(GalaxyMapTest, TheZoomButtonsAreDrawnApart) {
    openMap();
    const std::vector<uint32_t> pixels = screen();
    const int x = kZoomInX - 30;  // left of the labels' text, right of the rounded caps
    std::string bands;
    for (int y = 520; y < 590; ++y) {
        const uint32_t p = pixels[static_cast<size_t>(y * 800 + x)] & 0xFFFFFF;
        const char kind = p == 0 ? 's' : (p >> 8) == 0 ? 'p' : 'f';  // the panel is navy, faces blue or red
        if (bands.empty() || bands.back() != kind) bands += kind;
    }
    EXPECT_EQ(bands, "pfspfsp") << "p: panel, f: a button's face, s: its shadow";
}

// Dragging the map moves it with the pointer and picks nothing on release; the arrow keys
// pan a whole screen in little more than a second.
TEST_F(GalaxyMapTest, DraggingAndTheArrowKeysPanTheMap) {
    openMap();
    galaxy().zoom = 2.0;
    galaxy().centreX = galaxy().centreY = 300.0;
    moveTo(500, 300);
    kit.setMouseButton(kLeft, true);
    game->runFrame();
    moveTo(400, 260);
    moveTo(300, 220);
    kit.setMouseButton(kLeft, false);
    game->runFrame();
    game->runFrame();
    EXPECT_DOUBLE_EQ(galaxy().centreX, 400.0) << "200 pixels at zoom 2";
    EXPECT_DOUBLE_EQ(galaxy().centreY, 340.0);
    EXPECT_EQ(galaxy().destination, -1);

    holdKey(kKeyLeftArrow, true);
    for (int i = 0; i < 60; ++i) game->runFrame();
    holdKey(kKeyLeftArrow, false);
    EXPECT_NEAR(galaxy().centreX, 400.0 - 500.0 / 2.0, 500.0 / 2.0 * 0.05) << "500 pixels a second";
}

// Zoomed out, the names of here, the destination and every running mission's system stay.
TEST_F(GalaxyMapTest, TheNamesThatMatterShowAtEveryZoom) {
    openMap();
    galaxy().zoom = 0.75;
    galaxy().centreOnCurrent();
    game->runFrame();
    const std::vector<uint32_t> before = screen();
    galaxy().destination = kAlexander;  // no route, so no dashes cross the name
    game->runFrame();
    const std::vector<uint32_t> after = screen();
    const MapPoint p = galaxy().toScreen(galaxy().system(kAlexander));
    int differing = 0;
    // The name's box: right of and below the marker's middle.
    for (int y = p.y + 3; y < p.y + 14; ++y) {
        for (int x = p.x + 9; x < p.x + 50; ++x) differing += before[y * 800 + x] != after[y * 800 + x];
    }
    EXPECT_GT(differing, 20) << "the destination's name";
}

// After a leap the map must let the player stay: at the final destination "Engage" has no
// link to take, and the map used to have no other way out.
TEST_F(GalaxyMapTest, AfterALeapEscapeOrStayReturnsToFlightInTheSameSystem) {
    const struct {
        const char* way;
        bool escape;
    } ways[] = {{"Escape", true}, {"the stay button", false}};
    for (const auto& way : ways) {
        game->setGameState(kStateSpace);
        game->runFrame();
        game->dialogues->reset();
        const int start = galaxy().currentSystem;
        galaxy().route = {start};
        galaxy().destination = start;
        Ship& ship = player();
        ship.x = 3000;
        ship.y = 0;
        ship.vx = ship.vy = 0;
        ship.setHeading(0);
        tap((*game->bindings)[Bindings::QuantumSpeed].keyCode());
        for (int i = 0; i < 400 && game->gameState() == kStateSpace; ++i) game->runFrame();
        ASSERT_EQ(game->gameState(), kStateGalaxyMap) << way.way;
        std::ostringstream market;
        game->stockMarket->dump(market);
        const double leftX = ship.x;
        const double leftY = ship.y;
        const double heading = ship.heading;
        if (way.escape) {
            tap(kKeyEscape);
        } else {
            click(kStayX, kStayY, kLeft);
        }
        ASSERT_EQ(game->gameState(), kStateSpace) << way.way;
        EXPECT_EQ(galaxy().currentSystem, start) << way.way;
        EXPECT_EQ(galaxy().jumpCount, 0) << way.way;
        EXPECT_FALSE(game->space->leap.leaping) << way.way;
        EXPECT_DOUBLE_EQ(ship.heading, heading) << way.way;
        std::ostringstream after;
        game->stockMarket->dump(after);
        EXPECT_EQ(after.str(), market.str()) << way.way << ": no market day";
        // Flight goes on from where the leap left the ship, under the player's control again
        // and not sent on to the menu by the key that closed the map.
        game->runFrame();
        game->runFrame();
        EXPECT_EQ(game->gameState(), kStateSpace) << way.way;
        EXPECT_NEAR(std::hypot(ship.x - leftX, ship.y - leftY), 0.0, 200.0) << way.way;
        EXPECT_LE(ship.speed(), ship.stats.maxSpeed + 1e-6) << way.way;
    }
}

}  // namespace
}  // namespace vantrell
