/*
 * Starts a game on the headless kit through GameFixture and checks what start-up leaves behind:
 * the user folders, the title state, the version text and a hidden cursor. Further tests check how
 * the screen dispatcher orders build, frame and tearDown across a state change, when the idle
 * cursor hides and returns, and which keys the dump writes. The last test starts a game without
 * acceleration, which stops at a message box.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "media/Bindings.h"
#include "media/HeadlessKit.h"
#include "shell/Game.h"
#include "support/GameFixture.h"
#include "ui/MouseCursor.h"
#include "ui/Screen.h"

namespace vantrell {
namespace {

namespace fs = std::filesystem;

// Records the dispatcher's calls so their order can be checked.
class RecordingScreen : public ContextScreen<UiContext> {
public:
    // Logs each hook under its own name. A non-negative next makes frame switch the game to that
    // state, which is how the title screen hands over to the menu.
    RecordingScreen(UiContext& game, std::string name, std::vector<std::string>& log, int next = -1)
        : ContextScreen(game), name_(std::move(name)), log_(&log), next_(next) {}
    void build(UiContext&) override { log_->push_back(name_ + " build"); }
    void frame(UiContext& game) override {
        log_->push_back(name_ + " frame");
        if (next_ >= 0) game.setGameState(next_);
    }
    void tearDown(UiContext&) override { log_->push_back(name_ + " tearDown"); }

private:
    std::string name_;
    std::vector<std::string>* log_;
    int next_;
};

class GameStartTest : public GameFixture {
protected:
    void TearDown() override {
        GameFixture::TearDown();  // shutdown still tears down screens that write to the log
        log.clear();
    }

    std::vector<std::string> log;
};

TEST_F(GameStartTest, CreatesTheUserFoldersAndStartsAtTheTitle) {
    EXPECT_TRUE(fs::is_directory(folder / "pilots"));
    EXPECT_TRUE(fs::exists(folder / "defaultcontrols.txt"));
    EXPECT_EQ(game->gameState(), kStateTitle);
    EXPECT_EQ(game->versionText, "Version: 1.3.3");
    EXPECT_TRUE(kit.showSystemCursor(false) < -1);  // hidden during start-up
}

TEST_F(GameStartTest, DispatcherBuildsOnFirstFrameAndTearsDownOnChange) {
    game->screens.install(kStateTitle,
                          std::make_unique<RecordingScreen>(*game, "title", log, kStateMainMenu));
    game->screens.install(kStateMainMenu, std::make_unique<RecordingScreen>(*game, "menu", log));
    // Two frames give five log entries. The title is built and run, its state change tears it
    // down, and then the menu is built and run.
    game->runFrame();
    game->runFrame();
    EXPECT_EQ(log, (std::vector<std::string>{"title build", "title frame", "title tearDown", "menu build",
                                             "menu frame"}));
    EXPECT_TRUE(game->trace.contains("GameState 18 -> 1"));
    game->shutdown();
    EXPECT_EQ(log.back(), "menu tearDown");
}

TEST_F(GameStartTest, CursorHidesAfterFiveIdleSecondsAndReturnsOnMovement) {
    kit.setMousePosition(10, 10);
    game->runFrame();
    for (int i = 0; i < 320; ++i) game->runFrame();  // about 5.3 s at 60 frames a second
    EXPECT_FALSE(game->cursor->visible(game->timing.gameClock));
    // A one-pixel move is enough to bring the cursor back on the next frame.
    kit.setMousePosition(11, 10);
    game->runFrame();
    EXPECT_TRUE(game->cursor->visible(game->timing.gameClock));
    EXPECT_EQ(game->mouse.x, 11);
}

TEST_F(GameStartTest, DumpListsTimingMouseAndBindings) {
    game->runFrame();
    std::ostringstream out;
    game->dump(out);
    const std::string text = out.str();
    // The dump writes bindings as binding.N=value lines. The checks look only for these keys and a
    // few exact values, not for their order.
    for (const char* key : {"state=18\n", "gameSpeed=1\n", "frameSeconds=", "gameClock=", "mouse.x=",
                            "binding.1=134\n", "binding.18=115\n"}) {
        EXPECT_NE(text.find(key), std::string::npos) << key;
    }
}

TEST(GameWithoutAcceleration, ShowsTheGraphicsProblemAndStopsBeforeAnythingElse) {
    HeadlessKit kit;
    kit.withoutAcceleration();
    // start returns false here, and canvas and input staying null show that it stopped before
    // creating them.
    Game game(kit, GameOptions{});
    EXPECT_FALSE(game.start());
    ASSERT_EQ(kit.messageBoxes().size(), 1u);
    EXPECT_EQ(
        kit.messageBoxes().front(),
        "Graphics Problem: It appears that your computer doesn't have OpenGL acceleration.  To solve this "
        "problem, you should update your video driver.");
    EXPECT_EQ(game.canvas, nullptr) << "no other object was created";
    EXPECT_EQ(game.input, nullptr);
}

}  // namespace
}  // namespace vantrell
