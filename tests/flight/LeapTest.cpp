/*
 * Exercises landing and the quantum leap in the start system, where SetUp leaves one hand-placed
 * port as the landing candidate, puts the game in flight and empties the log. Each test places the
 * player by hand and calls the leap functions directly. It then reads the outcome from the game
 * state, the last log message, the pilot's leap count and, for the ready mark, a pixel on the
 * canvas. All cases share one game, so the table-driven tests reset what they change before each
 * case.
 */
#include <cmath>

#include "FlightFixture.h"
#include "flight/FlightScreen.h"
#include "flight/Leap.h"
#include "flight/MessageLog.h"
#include "flight/StarFields.h"
#include "galaxy/Galaxy.h"
#include "media/Colour.h"
#include "media/Picture.h"
#include "support/GameData.h"

namespace vantrell {
namespace {

// Landing and leaving by quantum leap, in the start system with one port placed by hand.
class LeapTest : public FlightFixture {
protected:
    void SetUp() override {
        FlightFixture::SetUp();
        enterStartSystemWithOnePort();
        // Index 0 is the only port that enterStartSystemWithOnePort leaves, so tryLand judges the
        // player against it.
        game->space->landingCandidate = 0;
        game->setGameState(kStateSpace);
        game->messages->clear();
    }
    std::string lastMessage() const {
        const auto texts = game->messages->texts();
        // An empty string stands for no message, which is what the landing table expects on
        // success.
        return texts.empty() ? "" : texts.back();
    }
    void placePlayer(double x, double y, double speed, double heading = 0) {
        Ship& p = player();
        p.x = x;
        p.y = y;
        // The speed is set along x only, so c.speed is the whole speed.
        p.vx = speed;
        p.vy = 0;
        p.heading = heading;
    }
};

TEST_F(LeapTest, LandingNeedsToBeCloseAndSlow) {
    // Each limit is probed on both sides while the other value stays inside. At 149 px the ship
    // lands and at 150 it is too far; 199 is slow enough and 200 is too fast. Both bounds are
    // therefore strict.
    const struct {
        double distance;
        double speed;
        int state;
        const char* message;
    } cases[] = {
        {149, 199, kStatePlanet, ""},
        {150, 199, kStateSpace, "Too far away to land."},
        {149, 200, kStateSpace, "Space Traffic control: \"Traveling too fast to land.  Reduce speed\""},
    };
    for (const auto& c : cases) {
        game->setGameState(kStateSpace);
        game->messages->clear();
        placePlayer(c.distance, 0, c.speed);
        leap::tryLand(*game);
        EXPECT_EQ(game->gameState(), c.state) << c.distance << " at " << c.speed;
        EXPECT_EQ(lastMessage(), c.message) << c.distance << " at " << c.speed;
    }
}

TEST_F(LeapTest, HostileGovernmentsRefuseClearance) {
    placePlayer(10, 0, 0);
    // A standing of -1 with the system's government is enough to refuse a player who is close and
    // at rest.
    game->pilot->standing[static_cast<size_t>(game->galaxy->current().government)] = -1;
    leap::tryLand(*game);
    EXPECT_EQ(game->gameState(), kStateSpace);
    EXPECT_EQ(lastMessage(), "Space Traffic control: \"So sorry, landing clearance denied\"");
}

TEST_F(LeapTest, SystemWithoutPortsIsTooFarToLandIn) {
    game->galaxy->current().planets.clear();
    // With no planets the candidate is -1, and tryLand answers as it does for a port out of reach.
    game->space->landingCandidate = -1;
    placePlayer(0, 0, 0);
    leap::tryLand(*game);
    EXPECT_EQ(lastMessage(), "Too far away to land.");
    EXPECT_EQ(game->gameState(), kStateSpace);
}

TEST_F(LeapTest, LeapNeedsDistanceAndAnOutwardHeading) {
    // At 1999 px the ship is too near and at 3000 it is far enough. Heading 0 points along +x and
    // 90 points up, towards negative y. So at (3000, 0) a nose 76 degrees off the outward line is
    // refused, while 300, which is 60 degrees the other way, is allowed.
    const struct {
        double x;
        double y;
        double heading;
        bool leaps;
        const char* message;
    } cases[] = {
        {1999, 0, 0, false, "Not far enough from system center to initiate the quantum leap."},
        {3000, 0, 0, true, "Making the leap to quantum speed."},
        {3000, 0, 76, false, "Ship must be pointing away from system center to initiate quantum speed."},
        {3000, 0, 300, true, "Making the leap to quantum speed."},
        {0, -3000, 90, true, "Making the leap to quantum speed."},  // above the centre, nose up
    };
    for (const auto& c : cases) {
        LeapState& leap = game->space->leap;
        // Clearing the flag lets each case start a fresh leap instead of meeting one already under
        // way.
        leap.leaping = false;
        game->messages->clear();
        const int leapsBefore = game->pilot->quantumLeaps;
        placePlayer(c.x, c.y, 0, c.heading);
        leap::startLeap(*game, c.heading);
        // Events are delivered first, so the checks see the game after startLeap's events have
        // been handled.
        game->deliverEvents();
        EXPECT_EQ(leap.leaping, c.leaps) << c.x << "," << c.y << " heading " << c.heading;
        EXPECT_EQ(lastMessage(), c.message) << c.x << "," << c.y << " heading " << c.heading;
        // The pilot's leap count rises only for an accepted leap.
        EXPECT_EQ(game->pilot->quantumLeaps, leapsBefore + (c.leaps ? 1 : 0));
    }
}

TEST_F(LeapTest, DepartureRunsThreeSecondsAndASecondPressDoesNothing) {
    placePlayer(3000, 0, 0, 0);
    leap::startLeap(*game, 0);
    game->messages->clear();
    // A second press while the first leap runs adds no message and no leap.
    leap::startLeap(*game, 0);
    game->deliverEvents();
    EXPECT_EQ(game->messages->size(), 0u);
    EXPECT_EQ(game->pilot->quantumLeaps, 1);
    // The clock is in milliseconds. At exactly 3000 ms after the start the departure is still
    // running, and one more millisecond ends it.
    game->timing.gameClock += 3000;
    EXPECT_FALSE(leap::leapFinished(*game));
    game->timing.gameClock += 1;
    EXPECT_TRUE(leap::leapFinished(*game));
}

TEST_F(LeapTest, StreaksPushTheShipOutwardsAndArrivalBringsItBackToRest) {
    placePlayer(3000, 0, 0, 0);
    leap::startLeap(*game, 0);
    const StarField& stars = game->starFields->main();
    const LeapState& state = game->space->leap;
    // Frames of 0.1 s make the ten calls below one second of game time.
    game->timing.gameFrameSeconds = 0.1;
    for (int i = 0; i < 10; ++i) leap::runStreaks(*game, stars);
    EXPECT_GT(player().vx, 0) << "the ship rides the streaks along its heading";
    leap::arrive(*game, 180);
    EXPECT_FALSE(state.accelerating);
    EXPECT_EQ(game->messages->size(), 0u) << "arriving clears the log";
    // The loop stops as soon as leaping clears. Twelve calls at 0.1 s is all the time the arrival
    // gets to bring the ship to rest.
    for (int i = 0; i < 12 && state.leaping; ++i) leap::runStreaks(*game, stars);
    EXPECT_FALSE(state.leaping);
}

// The HUD's green frame and the leap key answer one question: the frame shows exactly when
// the key would start a leap. It used to ask only the distance, so it glowed while the key
// was refused for the heading.
TEST_F(LeapTest, TheReadyFrameShowsExactlyWhenTheLeapKeyWouldLeap) {
    const struct {
        double x;
        double heading;
        bool leaping;
        bool ready;
    } cases[] = {
        {1999, 0, false, false},    // too near
        {3000, 180, false, false},  // far, nose to the centre
        {3000, 0, false, true},     // far, pointing out
        {3000, 0, true, false},     // a leap already under way
    };
    // The space screen's HUD owns the leap button whose frame is probed.
    Hud& hud = static_cast<FlightScreen*>(game->screens.screen(kStateSpace))->hud();
    const Button& button = hud.button(Hud::kLeap);
    for (const auto& c : cases) {
        LeapState& leap = game->space->leap;
        leap.leaping = c.leaping;
        // Accelerating is cleared so that only the leaping flag differs between cases.
        leap.accelerating = false;
        placePlayer(c.x, 0, 0, c.heading);
        EXPECT_EQ(leap::leapReady(*game), c.ready) << c.x << " heading " << c.heading;
        game->canvas->clearScreen(colourBlack);
        leap::drawReadyMark(*game, button);
        // The frame is probed 2 px left of the button, at half its height.
        const bool green = kit.readPixel(button.left() - 2, button.top() + button.height() / 2) == 0x00FF00;
        EXPECT_EQ(green, c.ready) << c.x << " heading " << c.heading;
        const bool wasLeaping = leap.leaping;
        leap::startLeap(*game, c.heading);
        // The key counts as agreeing only when startLeap turns a leap on. In the last case a leap
        // is already under way, so it must not count.
        EXPECT_EQ(!wasLeaping && leap.leaping, c.ready)
            << "the key agrees at " << c.x << " heading " << c.heading;
    }
}

}  // namespace
}  // namespace vantrell
