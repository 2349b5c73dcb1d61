#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "../economy/LandedFixture.h"
#include "missions/DialogueManager.h"
#include "ui/ScreenStill.h"

namespace vantrell {
namespace {

// A dialogue stands over a darkened still of the screen it opened from: beside its window
// every pixel is the screen's own, darkened, never plain black.
class DialogueStillTest : public LandedFixture {
protected:
    std::vector<uint32_t> frame() {
        const std::string path = (folder / "frame.png").string();
        std::vector<uint32_t> pixels;
        int w = 0, h = 0;
        EXPECT_TRUE(kit.saveScreenshot(path) && kit.loadPixels(path, pixels, w, h));
        return pixels;
    }
    // Runs frames until the dialogue screen has drawn one of its own.
    void untilTheDialogueShows() {
        for (int i = 0; i < 4 && game->gameState() != kStateDialogue; ++i) game->runFrame();
        ASSERT_EQ(game->gameState(), kStateDialogue);
        game->runFrame();
    }
};

struct StillCase {
    const char* what;
    int state;
};

TEST_F(DialogueStillTest, TheWindowStandsOverADarkenedStillOfTheScreenBefore) {
    const StillCase cases[] = {
        {"a dialogue over flight", kStateSpace},
        {"a dialogue over the hub", kStatePlanet},
    };
    for (const StillCase& c : cases) {
        open(c.state);
        // The welcome set aside and nothing left to move, so two frames of flight agree.
        game->dialogues->reset();
        game->space->clearSystem();
        kit.setMousePosition(790, 590);  // the pointer out of the columns compared
        game->runFrame();
        ASSERT_EQ(game->gameState(), c.state) << c.what;
        const std::vector<uint32_t> before = frame();
        DialogueGroup group;
        group.add(6, "Notice", "A message over the screen.", game->paths.genericShipPicture).addButton("OK");
        game->dialogues->enqueue(&group);
        untilTheDialogueShows();
        const std::vector<uint32_t> after = frame();
        // Left of the window, which is centred and at most 500 wide.
        int lit = 0;
        for (int y = 0; y < 600; ++y) {
            for (int x = 0; x < 140; ++x) {
                const size_t i = static_cast<size_t>(y * 800 + x);
                for (int shift : {0, 8, 16}) {
                    const int was = static_cast<int>((before[i] >> shift) & 0xff);
                    const int now = static_cast<int>((after[i] >> shift) & 0xff);
                    const int darkened = static_cast<int>(was * ScreenStill::kBrightness + 0.5);
                    ASSERT_LE(std::abs(now - darkened), 2)
                        << c.what << " at (" << x << ", " << y << "): " << was << " became " << now;
                    lit += now > 0;
                }
            }
        }
        EXPECT_GT(lit, 1000) << c.what << ": the still is there, not black";
        game->dialogues->reset();
        game->runFrame();
    }
}

// Entered with no screen before it (a script's jump), the dialogue stands on black.
TEST_F(DialogueStillTest, WithoutAStillTheWindowStandsOnBlack) {
    open(kStatePlanet);
    DialogueGroup group;
    group.add(6, "Notice", "Text", game->paths.genericShipPicture).addButton("OK");
    game->dialogues->enqueue(&group);
    game->dialogues->still().release();
    game->setGameState(kStateDialogue);
    game->runFrame();
    const std::vector<uint32_t> after = frame();
    for (int y = 0; y < 600; y += 7) EXPECT_EQ(after[static_cast<size_t>(y * 800 + 20)] & 0xFFFFFF, 0u) << y;
}

}  // namespace
}  // namespace vantrell
