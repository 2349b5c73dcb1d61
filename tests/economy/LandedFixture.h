#pragma once

#include <gtest/gtest.h>

#include "../flight/FlightFixture.h"
#include "galaxy/Galaxy.h"
#include "support/GameData.h"

namespace vantrell {

// The real game landed at the start system's first port, Cassidarius Prime.
class LandedFixture : public FlightFixture {
protected:
    void SetUp() override {
        FlightFixture::SetUp();
        if (HasFatalFailure()) return;
        game->moves.enterSystem(kStartSystem);
        game->space->landingCandidate = 0;
    }
    Planet& port() { return *game->galaxy->current().planets.front(); }
    void open(int state) {
        game->setGameState(state);
        game->runFrame();
    }
};

}  // namespace vantrell
