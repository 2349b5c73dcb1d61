#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "media/HeadlessKit.h"
#include "media/InputManager.h"
#include "pilot/Pilot.h"
#include "shell/PilotFiles.h"
#include "support/GameFixture.h"

namespace vantrell {
namespace {

constexpr uint32_t kWhite = 0xFFFFFF;

// The screens a new game passes before flight, the intro and the new pilot screen, on a
// started game at 60 frames a second on the headless clock.
class NewGameScreensTest : public GameFixture {
protected:
    void runFrames(int count) {
        for (int i = 0; i < count; ++i) game->runFrame();
    }
    // The frame's pixels in a rectangle, row by row.
    std::vector<uint32_t> pixels(int left, int top, int right, int bottom) {
        std::vector<uint32_t> all;
        for (int y = top; y < bottom; ++y) {
            for (int x = left; x < right; ++x) all.push_back(kit.readPixel(x, y));
        }
        return all;
    }
    // How many pixels turned white between two pictures of one rectangle.
    static int turnedWhite(const std::vector<uint32_t>& before, const std::vector<uint32_t>& after) {
        int count = 0;
        for (size_t i = 0; i < after.size(); ++i) count += before[i] != kWhite && after[i] == kWhite;
        return count;
    }
};

// A still picture gives no sign that it waits: after three seconds a line along its bottom
// says which keys go on, and the intro still waits for one.
TEST_F(NewGameScreensTest, TheIntroShowsItsKeyHintAfterThreeSeconds) {
    game->setGameState(kStateIntro);
    const auto hintRow = [this] { return pixels(150, 555, 650, 580); };
    runFrames(170);  // 2.83 s
    const std::vector<uint32_t> early = hintRow();
    runFrames(5);  // 2.92 s
    EXPECT_EQ(turnedWhite(early, hintRow()), 0) << "no hint before three seconds";
    runFrames(10);  // 3.08 s
    EXPECT_GT(turnedWhite(early, hintRow()), 100) << "the hint's letters";
    runFrames(600);
    EXPECT_EQ(game->gameState(), kStateIntro);
}

// Escape does what Cancel does on the pilot screens that have one: back to the main menu.
TEST_F(NewGameScreensTest, EscapeLeavesAPilotScreenAsItsCancelDoes) {
    game->pilot->name = "Ace";
    ASSERT_TRUE(game->pilotFiles->savePilot());  // a row to show on the load screen
    for (const int screen : {kStateNewPilot, kStateLoadPilot}) {
        game->setGameState(kStateMainMenu);
        runFrames(2);
        game->setGameState(screen);
        runFrames(2);
        ASSERT_EQ(game->gameState(), screen);
        tap(kKeyEscape);
        EXPECT_EQ(game->gameState(), kStateMainMenu) << "from state " << screen;
    }
}

// Create Pilot refused: the screen stays and its line under the window says why.
TEST_F(NewGameScreensTest, ARefusedNewPilotNameSaysWhy) {
    game->pilot->name = "Ace";
    ASSERT_TRUE(game->pilotFiles->savePilot());
    const struct {
        const char* typed;
        std::string said;
    } cases[] = {
        {"Ace", "A pilot named Ace already exists; choose another name."},
        {"", "Type a name for the new pilot first."},
    };
    for (const auto& c : cases) {
        game->setGameState(kStateMainMenu);
        runFrames(2);
        game->setGameState(kStateNewPilot);
        runFrames(2);
        type(c.typed);
        const auto messageRow = [this] { return pixels(250, 405, 550, 425); };
        const std::vector<uint32_t> before = messageRow();
        tap(kKeyEnter);
        EXPECT_EQ(game->gameState(), kStateNewPilot) << c.typed;
        EXPECT_EQ(game->pilotFiles->message(), c.said) << c.typed;
        EXPECT_NE(messageRow(), before) << c.typed << ": the line is drawn";
    }
}

}  // namespace
}  // namespace vantrell
