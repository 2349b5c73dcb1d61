#include <cmath>

#include "FlightFixture.h"
#include "flight/Autopilot.h"
#include "flight/MessageLog.h"
#include "flight/PortMarkers.h"
#include "galaxy/Galaxy.h"
#include "media/Bindings.h"
#include "support/GameData.h"

namespace vantrell {
namespace {

// The land key pressed twice far from any port: the autopilot flies there and lands, in the
// start system with one port placed by hand, frame by frame as the game runs.
class AutopilotTest : public FlightFixture {
protected:
    void SetUp() override {
        FlightFixture::SetUp();
        if (HasFatalFailure()) return;
        enterStartSystemWithOnePort();
        game->setGameState(kStateSpace);
        game->runFrame();
        setAsideTheWelcome();
        game->space->clearSystem();
    }
    void startAt(double x, double y, double vx, double vy, double heading) {
        Ship& p = player();
        p.x = x;
        p.y = y;
        p.vx = vx;
        p.vy = vy;
        p.setHeading(heading);
    }
    int landKey() const { return (*game->bindings)[Bindings::LandOnPlanet].keyCode(); }
    // Frames until the state leaves flight or the game time runs out; answers the seconds.
    double flyFor(double seconds) {
        const double start = game->timing.gameClock;
        while (game->gameState() == kStateSpace && game->timing.gameClock - start < seconds * 1000.0)
            game->runFrame();
        return (game->timing.gameClock - start) / 1000.0;
    }
};

TEST_F(AutopilotTest, ASecondPressFliesToThePortAndLandsFromAnywhere) {
    const struct {
        double x, y, vx, vy, heading;
    } starts[] = {
        {6000, 0, 0, 0, 90},        // far out, nose sideways
        {-2500, 3500, 0, 0, 0},     // beyond the radar, nose away
        {1500, 0, 250, 0, 0},       // already racing away from it
    };
    for (const auto& s : starts) {
        game->setGameState(kStateSpace);
        game->runFrame();
        startAt(s.x, s.y, s.vx, s.vy, s.heading);
        tap(landKey());
        EXPECT_FALSE(game->space->autopilot.engaged) << s.x << "," << s.y << ": the first press only refuses";
        tap(landKey());
        ASSERT_TRUE(game->space->autopilot.engaged) << s.x << "," << s.y;
        const double seconds = flyFor(60.0);
        EXPECT_EQ(game->gameState(), kStatePlanet) << s.x << "," << s.y << " after " << seconds << " s";
        EXPECT_FALSE(game->space->autopilot.engaged);
    }
}

TEST_F(AutopilotTest, APressLongAfterTheRefusalIsAFirstPressAgain) {
    startAt(6000, 0, 0, 0, 0);
    tap(landKey());
    flyFor(autopilot::kSecondPressMs / 1000.0 + 0.5);
    tap(landKey());
    EXPECT_FALSE(game->space->autopilot.engaged);
}

TEST_F(AutopilotTest, AnyFlightKeyTakesTheControlsBack) {
    const int keys[] = {(*game->bindings)[Bindings::Accelerate].keyCode(),
                        (*game->bindings)[Bindings::TurnLeft].keyCode(),
                        (*game->bindings)[Bindings::FirePrimary].keyCode()};
    for (int key : keys) {
        startAt(6000, 0, 0, 0, 0);
        tap(landKey());
        tap(landKey());
        ASSERT_TRUE(game->space->autopilot.engaged);
        tap(key);
        EXPECT_FALSE(game->space->autopilot.engaged) << game->input->keyName(key);
        EXPECT_EQ(game->messages->texts().back(), "Autopilot off.");
        const double x = player().x;
        flyFor(2.0);
        EXPECT_NEAR(player().x, x, 1000.0) << "the ship drifts, nobody flies it home";
        EXPECT_EQ(game->gameState(), kStateSpace);
    }
}

// A port out of sight is marked at the edge of the space view, towards it, with its name and
// distance; in sight it needs no marker.
TEST_F(AutopilotTest, AnOutOfSightPortIsMarkedAtTheViewsEdgeTowardsIt) {
    const auto whiteNear = [&](int cx, int cy) {
        int white = 0;
        for (int y = cy - 8; y <= cy + 8; ++y)
            for (int x = cx - 8; x <= cx + 8; ++x) white += kit.readPixel(x, y) == 0xFFFFFF;
        return white;
    };
    const auto litIn = [&](int left, int top, int right, int bottom) {
        int lit = 0;
        for (int y = top; y < bottom; ++y)
            for (int x = left; x < right; ++x) lit += kit.readPixel(x, y) > 0x808080;
        return lit;
    };
    // The port lies due left of the ship: the arrow sits at the left edge of the view, at the
    // height of the ship, and the label beside it.
    startAt(3000, 0, 0, 0, 90);
    game->runFrame();
    EXPECT_GT(whiteNear(200 + port_markers::kInset, 300), 3) << "the arrow";
    EXPECT_GT(litIn(202, 270, 420, 298), 30) << "the name and distance";
    startAt(150, 0, 0, 0, 90);
    game->runFrame();
    EXPECT_EQ(whiteNear(200 + port_markers::kInset, 300), 0) << "a port in sight has no marker";
}

}  // namespace
}  // namespace vantrell
