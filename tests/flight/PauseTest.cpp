/*
 * Runs the real frame loop on the headless kit to check pausing. The tests cover which screens a
 * lost window focus pauses, that a pause holds the death timer, game clock and sound, and that
 * leaving flight or asking from another screen leaves the game running. Keys are tapped through
 * the kit with one frame held down and one frame released, so the input code sees both the press
 * and the release.
 */
#include <gtest/gtest.h>

#include "flight/FlightScreen.h"
#include "flight/SpaceScene.h"
#include "galaxy/Galaxy.h"
#include "media/Bindings.h"
#include "media/InputManager.h"
#include "support/GameFixture.h"

namespace vantrell {
namespace {

// The real frame loop on the headless kit, flying in the start system.
class PauseTest : public GameFixture {
protected:
    void fly() {
        game->moves.enterSystem(game->galaxy->currentSystem);
        game->setGameState(kStateSpace);
        game->runFrame();
        setAsideTheWelcome();
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) game->runFrame();
    }
    void tap(int code) {
        kit.setKey(game->input->kitKeyFor(code), true);
        game->runFrame();
        kit.setKey(game->input->kitKeyFor(code), false);
        game->runFrame();
    }
    double deathTimer() const {
        return static_cast<const FlightScreen*>(game->screens.screen(kStateSpace))->deathTimer();
    }
};

TEST_F(PauseTest, LosingTheWindowFocusPausesFlightButNoOtherScreen) {
    struct Case {
        int state;
        bool paused;
    };
    for (const Case c :
         {Case{kStateSpace, true}, Case{kStateMainMenu, false}, Case{kStateGalaxyMap, false}}) {
        fly();
        // One frame runs in the chosen state before focus is lost, so that state's screen is the
        // one that sees the loss.
        game->setGameState(c.state);
        game->runFrame();
        kit.loseFocus();
        game->runFrame();
        EXPECT_EQ(game->pause.on(), c.paused) << "state " << c.state;
        // The pause is cleared by hand so the next case starts unpaused.
        game->pause.set(false);
    }
}

TEST_F(PauseTest, TheDeathTimerAndSoundWaitWhilePausedAndTheMenuComesAfterResuming) {
    fly();
    game->space->destroyShip(*game->space->playerShip());
    // Thirty frames after the player's ship is destroyed, the death timer is running.
    frames(30);
    const double timer = deathTimer();
    ASSERT_GT(timer, 0.0);
    tap(kKeyPause);
    ASSERT_TRUE(game->pause.on());
    EXPECT_TRUE(kit.soundPaused());
    const double clock = game->timing.gameClock;
    frames(300);  // five seconds, well past the three the wreck is shown for
    EXPECT_EQ(game->gameState(), kStateSpace);
    // Nothing advances while paused: the timer and the game clock keep their values, and the game
    // has not moved on to the menu.
    EXPECT_DOUBLE_EQ(deathTimer(), timer);
    EXPECT_DOUBLE_EQ(game->timing.gameClock, clock);

    tap(kKeyPause);
    EXPECT_FALSE(game->pause.on());
    EXPECT_FALSE(kit.soundPaused());
    // After resuming, 200 more frames let the timer run out and bring up the main menu.
    frames(200);
    EXPECT_EQ(game->gameState(), kStateMainMenu);
}

TEST_F(PauseTest, LeavingFlightOrAskingElsewhereLeavesTheGameRunning) {
    fly();
    game->togglePause();
    ASSERT_TRUE(game->pause.on());
    game->setGameState(kStateMainMenu);
    // Two frames on the main menu are enough to drop the pause and resume the sound.
    frames(2);
    EXPECT_FALSE(game->pause.on());
    EXPECT_FALSE(kit.soundPaused());
    const double clock = game->timing.gameClock;
    // Outside flight, togglePause leaves the game unpaused and the clock moving.
    game->togglePause();
    frames(1);
    EXPECT_FALSE(game->pause.on());
    EXPECT_GT(game->timing.gameClock, clock);
}

TEST_F(PauseTest, PPausesOnlyWhileNoActionIsBoundToIt) {
    fly();
    tap(kKeyP);
    EXPECT_TRUE(game->pause.on());
    tap(kKeyP);
    EXPECT_FALSE(game->pause.on());
    // This controls text binds TurnLeft to P, as the next line asserts. From then on P belongs to
    // that action instead of pausing.
    game->bindings->readControlsText(
        "112\n135\n136\n137\n113\n119\n128\n108\n9\n120\n122\n115\n97\n116\n137\n136\n98\n115\n", "test");
    ASSERT_EQ((*game->bindings)[Bindings::TurnLeft].keyCode(), kKeyP);
    tap(kKeyP);
    EXPECT_FALSE(game->pause.on()) << "P turns left now";
}

}  // namespace
}  // namespace vantrell
