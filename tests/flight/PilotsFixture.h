#pragma once

#include "flight/ComputerPilots.h"
#include "FlightFixture.h"
#include "flight/Traffic.h"
#include "galaxy/Galaxy.h"

namespace vantrell {

// A flight fixture in the galaxy's current system, with computer ships placed from templates.
class PilotsFixture : public FlightFixture {
protected:
    void SetUp() override {
        FlightFixture::SetUp();
        ASSERT_TRUE(game->galaxy) << "the galaxy file was not loaded";
    }

    StarSystem& system() { return game->galaxy->current(); }

    // A template's ship at rest at a chosen spot, in the given behaviour.
    Ship& spawnAt(int templateIndex, double x, double y, int behaviour) {
        Ship& ship = traffic::spawnFromTemplate(*game, templateIndex);
        ship.x = x;
        ship.y = y;
        ship.vx = 0.0;
        ship.vy = 0.0;
        computer_pilots::setBehaviour(*game, ship, behaviour);
        return ship;
    }

    // Thinking and moving, frame by frame, as the space screen does.
    void flyFor(double seconds) {
        runFor(seconds, 0.02, [&] {
            computer_pilots::driveAll(*game);
            for (size_t i = 1; i < game->space->ships().size(); ++i) game->space->ships()[i]->step(*game);
        });
    }

    static constexpr int kWeakTrader = 0;
    static constexpr int kBountyHunter = 7;
    static constexpr int kWeakPirate = 18;
    static constexpr int kSyndicateElite = 48;  // flees below 35 %
};

}  // namespace vantrell
