/*
 * Tests the title screen on a started game: which keys and clicks skip to the main menu, and how
 * long the title runs with its sounds. Each frame advances the headless clock by one sixtieth of a
 * second.
 */
#include <gtest/gtest.h>

#include "media/HeadlessKit.h"
#include "media/InputManager.h"
#include "support/GameFixture.h"

namespace vantrell {
namespace {

// The title on a started game: 60 frames a second on the headless clock.
class TitleScreenTest : public GameFixture {};

TEST_F(TitleScreenTest, LettersAndEnterSkipToTheMenuButSpaceAndOtherKeysDoNot) {
    struct Case {
        const char* name;
        int code;
        bool skips;
    };
    const Case cases[] = {
        {"Enter", kKeyEnter, true},
        {"A", 97, true},
        {"Z", 122, true},
        {"Space", kKeySpace, false},
        {"Shift", kKeyShiftLeft, false},
        {"Up Arrow", kKeyUpArrow, false},
        {"Escape", kKeyEscape, false},
    };
    // One frame first, so the title is showing before any key is pressed.
    game->runFrame();
    for (const Case& c : cases) {
        // Each case returns to the title, since a key that skips leaves the game on the menu.
        game->setGameState(kStateTitle);
        holdKey(c.code, true);
        game->runFrame();
        EXPECT_EQ(game->gameState(), c.skips ? kStateMainMenu : kStateTitle) << c.name;
        // Releasing the key and running two frames means the next case starts with no key held.
        holdKey(c.code, false);
        game->runFrame();
        game->runFrame();
    }
}

TEST_F(TitleScreenTest, AClickSkipsWhenTheButtonComesUp) {
    game->runFrame();
    kit.setMouseButton(0, true);
    game->runFrame();
    game->runFrame();
    // A held button does not skip; only its release does.
    EXPECT_EQ(game->gameState(), kStateTitle) << "pressing and holding is not enough";
    kit.setMouseButton(0, false);
    game->runFrame();
    EXPECT_EQ(game->gameState(), kStateMainMenu);
}

TEST_F(TitleScreenTest, RunsSevenAndAHalfSecondsWithOneBarkThenTheTitleNoise) {
    // Frame n ends at 1 + (n - 1) x 16.667 ms: 2501 ms is frame 151, 7501 ms frame 451.
    for (int frame = 1; frame <= 300; ++frame) game->runFrame();
    EXPECT_EQ(plays("dogbark.wav"), 1) << "barking every frame starts the sample once";
    EXPECT_EQ(plays("spacesound3.wav"), 0) << "the title noise waits for the logo to go";
    // 450 frames end at about 7.48 s, so the title is still showing.
    for (int frame = 301; frame <= 450; ++frame) game->runFrame();
    EXPECT_EQ(game->gameState(), kStateTitle);
    EXPECT_GE(plays("spacesound3.wav"), 1);
    game->runFrame();
    // Frame 451 ends at 7501 ms, just past 7.5 s, and the menu takes over.
    EXPECT_EQ(game->gameState(), kStateMainMenu);
}

}  // namespace
}  // namespace vantrell
