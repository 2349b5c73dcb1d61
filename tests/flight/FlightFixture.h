#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <memory>

#include "catalog/ShipCatalog.h"
#include "catalog/WeaponCatalog.h"
#include "flight/SpaceScene.h"
#include "media/HeadlessKit.h"
#include "pilot/Pilot.h"
#include "shell/Game.h"

namespace vantrell {

// A started game on the headless kit with its real catalogues and art, a private user
// folder, and a frame clock the test sets by hand.
class FlightFixture : public ::testing::Test {
protected:
    void SetUp() override {
        folder = std::filesystem::temp_directory_path() /
                 ("vantrell-flight-" + std::to_string(::getpid()) + "-" +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
        GameOptions options;
        options.userFolder = folder.string();
        options.seed = 12345;
        options.appFolder = std::string(VANTRELL_APP_DIR) + "/";
        game = std::make_unique<Game>(kit, options);
        ASSERT_TRUE(game->startGraphics());
        game->startInput();
        game->startSound();
        ASSERT_TRUE(game->setUpWorld());
        game->timing.gameFrameSeconds = 0.02;
        game->timing.frameSeconds = 0.02;
        game->timing.gameClock = 100000.0;
    }
    void TearDown() override {
        game.reset();
        std::filesystem::remove_all(folder);
    }

    Ship& player() { return *game->space->playerShip(); }
    Ship& addShip(int classIndex, int government, double x, double y) {
        return game->space->addShip(std::make_unique<Ship>(*game, classIndex, government, "Test", x, y));
    }
    int weaponIndex(const std::string& name) const {
        for (int i = 0; i < game->weapons->count(); ++i) {
            if (game->weapons->weapon(i).name == name) return i;
        }
        ADD_FAILURE() << "no weapon " << name;
        return 0;
    }
    int classIndex(const std::string& name) const {
        for (int i = 0; i < game->shipClasses->count(); ++i) {
            if (game->shipClasses->shipClass(i).name == name) return i;
        }
        ADD_FAILURE() << "no ship class " << name;
        return 0;
    }
    // Advances the game clock and runs fn once per simulated frame of dt seconds.
    template <typename Fn>
    void runFor(double seconds, double dt, Fn fn) {
        game->timing.gameFrameSeconds = dt * game->timing.gameSpeed;
        for (double t = 0; t < seconds - 1e-9; t += dt) {
            game->timing.gameClock += dt * 1000.0;
            fn();
        }
    }

    HeadlessKit kit;
    std::filesystem::path folder;
    std::unique_ptr<Game> game;
};

}  // namespace vantrell
