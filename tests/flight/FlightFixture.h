#pragma once

#include "catalog/ShipCatalog.h"
#include "catalog/UpgradeCatalog.h"
#include "catalog/WeaponCatalog.h"
#include "galaxy/Galaxy.h"
#include "galaxy/Planet.h"
#include "flight/SpaceScene.h"
#include "pilot/Pilot.h"
#include "shell/Game.h"
#include "support/GameData.h"
#include "support/GameFixture.h"

namespace vantrell {

// A started game on the headless kit with its real catalogues and art, a private user
// folder, and a frame clock the test sets by hand.
class FlightFixture : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        if (HasFatalFailure()) return;
        game->timing.gameFrameSeconds = 0.02;
        game->timing.frameSeconds = 0.02;
        game->timing.gameClock = 100000.0;
    }

    // The start system with its ports replaced by one placed by hand, "Test Port", 100 px across.
    void enterStartSystemWithOnePort() {
        game->moves.enterSystem(kStartSystem);
        auto& planets = game->galaxy->current().planets;
        planets.clear();
        auto port = std::make_unique<Planet>();
        port->name = "Test Port";
        port->width = port->height = 100;
        planets.push_back(std::move(port));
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
    int upgradeIndex(const std::string& name) const {
        for (int i = 0; i < game->upgrades->count(); ++i) {
            if (game->upgrades->upgrade(i).name == name) return i;
        }
        ADD_FAILURE() << "no upgrade " << name;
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
};

}  // namespace vantrell
