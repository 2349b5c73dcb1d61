#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <cctype>
#include <filesystem>
#include <memory>
#include <string>
#include <utility>

#include "media/HeadlessKit.h"
#include "media/InputManager.h"
#include "missions/DialogueManager.h"
#include "shell/Game.h"

namespace vantrell {

// A whole game started on the headless kit with the built app's data and a user folder of
// its own for each test, removed afterwards; with the mouse and keys a player would use.
class GameFixture : public ::testing::Test {
protected:
    void SetUp() override {
        folder = std::filesystem::temp_directory_path() /
                 ("vantrell-test-" + std::to_string(::getpid()) + "-" +
                  ::testing::UnitTest::GetInstance()->current_test_info()->test_suite_name() + "-" +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(folder);
        GameOptions options;
        options.userFolder = folder.string();
        options.appFolder = std::string(VANTRELL_APP_DIR) + "/";
        options.seed = seed;
        game = std::make_unique<Game>(kit, options);
        ASSERT_TRUE(game->start()) << game->startError;
    }
    void TearDown() override {
        game.reset();
        std::filesystem::remove_all(folder);
    }

    // A new game's first flight frame finishes the opening story mission, whose welcome
    // message would then hold the screen; tests of flight itself set it aside unread.
    void setAsideTheWelcome() { game->dialogues->reset(); }

    void holdKey(int code, bool down) { kit.setKey(game->input->kitKeyFor(code), down); }
    // The frame the kit reports the release still counts as held; a push button acts on the
    // frame after it, which ends the click.
    void click(int x, int y) {
        kit.setMousePosition(x, y);
        game->runFrame();
        kit.setMouseButton(0, true);
        game->runFrame();
        kit.setMouseButton(0, false);
        game->runFrame();
        game->runFrame();
    }
    // A key pressed on one frame and let go on the next, with one more frame to act on it.
    void tap(int code) {
        holdKey(code, true);
        game->runFrame();
        holdKey(code, false);
        game->runFrame();
        game->runFrame();
    }
    // A new screen installed for a state in place of the game's own, so that the test holds
    // the screen it reads.
    template <typename S, typename... Args>
    S& installFreshScreen(int state, Args&&... args) {
        auto screen = std::make_unique<S>(*game, std::forward<Args>(args)...);
        S& installed = *screen;
        game->screens.install(state, std::move(screen));
        return installed;
    }
    // How often a sample whose path ends with this name has been started.
    int plays(const std::string& name) const {
        int total = 0;
        for (const SampleRecord* record : kit.samples()) {
            if (record->path.ends_with("/" + name)) total += record->plays;
        }
        return total;
    }
    // One key press and release per character; capitals with Shift.
    void type(const std::string& text) {
        for (char c : text) {
            const bool capital = std::isupper(static_cast<unsigned char>(c)) != 0;
            const int key = std::tolower(static_cast<unsigned char>(c));
            if (capital) holdKey(kKeyShiftLeft, true);
            holdKey(key, true);
            game->runFrame();
            holdKey(key, false);
            holdKey(kKeyShiftLeft, false);
            game->runFrame();
        }
    }

    uint32_t seed = 12345;
    HeadlessKit kit;
    std::filesystem::path folder;
    std::unique_ptr<Game> game;
};

}  // namespace vantrell
