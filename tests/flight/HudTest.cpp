/*
 * Checks the flight HUD against a started game: how long log messages last and how repeats are
 * dropped, how far the radar picks ships, what the target panel shows, and where the edge arrow
 * points at a target out of sight. Each pixel check clears the canvas first and then reads it back
 * through the headless kit, so the drawn colour is the only one there.
 */
#include <sstream>

#include "FlightFixture.h"
#include "flight/Hud.h"
#include "flight/MessageLog.h"
#include "flight/Radar.h"

namespace vantrell {
namespace {

using HudTest = FlightFixture;

TEST_F(HudTest, MessagesLastByLengthOnlyTheOldestAgesAndRepeatsAreDropped) {
    MessageLog& log = *game->messages;
    log.clear();
    // Adding the same text twice keeps one entry. The 21-character text gets 2100 ms and "Hello."
    // gets 600, which is 100 ms per character.
    log.addMessage("Too far away to land.");
    log.addMessage("Too far away to land.");
    ASSERT_EQ(log.size(), 1u);
    EXPECT_EQ(log.remainingMs(0), 2100);
    log.addMessage("Hello.");
    // One second comes off the oldest message only.
    log.update(1.0);
    EXPECT_EQ(log.remainingMs(0), 1100);
    EXPECT_EQ(log.remainingMs(1), 600) << "the second waits its turn";
    // The 1.1 s use up the oldest message's remaining 1100 ms. It leaves the log but stays in the
    // trace.
    log.update(1.1);
    ASSERT_EQ(log.size(), 1u);
    EXPECT_EQ(log.texts().front(), "Hello.");
    EXPECT_TRUE(game->trace.contains("Too far away to land."));
    log.addMessage("Bye.");
    std::ostringstream dump;
    game->dump(dump);
    // The dump lists the live messages, oldest first, joined by " | ".
    EXPECT_NE(dump.str().find("\nmessages=Hello. | Bye.\n"), std::string::npos);
}

TEST_F(HudTest, RadarShowsShipsWithinTwoAndAHalfThousandPixels) {
    Ship& p = player();
    p.x = p.y = 0;
    Ship& near = addShip(4, 0, 2499, 0);
    // Both lookups use the same pixel, 184. The second one finds nothing because 2500 px is beyond
    // the radar's range, not because the mouse moved.
    const int x = static_cast<int>(Radar::kCentreX + 2499 * Radar::kScaleX);
    EXPECT_EQ(x, 184);
    EXPECT_EQ(game->radar->shipUnderRadarMouse(*game, x, Radar::kCentreY), &near);
    near.x = 2500;
    EXPECT_EQ(game->radar->shipUnderRadarMouse(*game, x, Radar::kCentreY), nullptr);
}

TEST_F(HudTest, TargetPanelShowsNoTargetAndAnEmptyBar) {
    Hud hud(*game);
    player().setTarget(nullptr);
    hud.updateTexts();
    hud.draw();
    EXPECT_EQ(hud.label(0).text(), "No Target");
    EXPECT_EQ(hud.label(1).text(), "");
    EXPECT_DOUBLE_EQ(hud.bar(0).fraction, 0.0);
    EXPECT_DOUBLE_EQ(hud.bar(0).secondFraction, 0.0);

    Ship& other = addShip(4, 0, 500, 0);
    player().setTarget(&other);
    hud.updateTexts();
    hud.draw();
    EXPECT_EQ(hud.label(0).text(), "Government: Independent");
    EXPECT_EQ(hud.label(2).text(), "Name: Test");
    // For a fresh target the bar's two fractions together fill it.
    EXPECT_NEAR(hud.bar(0).fraction + hud.bar(0).secondFraction, 1.0, 1e-9);
    EXPECT_EQ(hud.label(19).text(), "Credits: 15,000");
}

TEST_F(HudTest, EdgeArrowPointsAtATargetOutOfSight) {
    Hud hud(*game);
    Ship& p = player();
    p.x = p.y = 0;
    // Probe a pixel on the arrow's shaft, which runs from 282 to 300 px out from the view
    // centre (500, 300) towards the target.
    const struct {
        double x;
        double y;
        int probeX;
        int probeY;
    } cases[] = {{2000, 0, 790, 300}, {-2000, 0, 210, 300}, {0, 1500, 500, 590}, {1500, -1500, 790, 10}};
    for (const auto& c : cases) {
        Ship& target = addShip(4, 0, c.x, c.y);
        p.setTarget(&target);
        game->canvas->clearScreen(colourBlack);
        hud.draw();
        EXPECT_EQ(kit.readPixel(c.probeX, c.probeY), 0x0000ffu) << c.x << "," << c.y;  // neutral: blue
        // Removing each target leaves only the player and the next case's ship in the scene.
        game->space->removeShip(&target);
    }
}

}  // namespace
}  // namespace vantrell
