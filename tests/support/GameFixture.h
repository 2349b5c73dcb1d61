#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

#include "media/HeadlessKit.h"
#include "shell/Game.h"

namespace vantrell {

// A whole game started on the headless kit with the built app's data and a user folder of
// its own for each test, removed afterwards.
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

    uint32_t seed = 12345;
    HeadlessKit kit;
    std::filesystem::path folder;
    std::unique_ptr<Game> game;
};

}  // namespace vantrell
