#pragma once

#include <memory>

#include "flight/SpaceScene.h"
#include "galaxy/Galaxy.h"
#include "missions/DialogueManager.h"
#include "missions/Mission.h"
#include "missions/MissionManager.h"
#include "pilot/Pilot.h"
#include "shell/Game.h"
#include "support/GameData.h"
#include "support/GameFixture.h"

namespace vantrell {

// A started game standing in system 23 with nothing around the player's ship, the mission
// manager emptied of the plot and its progress and no dialogue queued, so each test builds only
// the missions it needs.
class MissionsFixture : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        if (HasFatalFailure()) return;
        game->moves.enterSystem(kStartSystem);
        game->space->clearSystem();
        manager().plot.clear();  // the built plot would answer for the ids tests reuse
        manager().restorePlot({}, {});
        manager().removeAllCivilian();
        game->dialogues->reset();
        player().x = 0;
        player().y = 0;
    }

    MissionManager& manager() { return static_cast<MissionManager&>(*game->missions); }
    Ship& player() { return *game->space->playerShip(); }
    std::unique_ptr<Mission> mission(int id) { return std::make_unique<Mission>(id, game->random); }
    // A plot mission handed to the manager, answered for its parts to be added.
    Mission& plotMission(int id) {
        manager().addPlotMission(mission(id));
        return *manager().plot.back();
    }
    Ship& addShip(double x, double y) {
        return game->space->addShip(std::make_unique<Ship>(*game, 0, 0, "Test", x, y));
    }
    // A ship the mission owns with that ship id.
    Ship& addMissionShip(const Mission& owner, int shipId, double x, double y) {
        Ship& ship = addShip(x, y);
        ship.mission.owner = owner.shipOwner;
        ship.mission.shipId = shipId;
        return ship;
    }
    // Landed on the planet of the current system, as the planet screen stands.
    void landOn(int planet) {
        game->space->landingCandidate = planet;
        game->setGameState(kStatePlanet);
    }
};

}  // namespace vantrell
