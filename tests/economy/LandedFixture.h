#pragma once

#include <gtest/gtest.h>

#include <cctype>
#include <string>

#include "../flight/FlightFixture.h"
#include "galaxy/Galaxy.h"
#include "media/InputManager.h"

namespace vantrell {

// The real game landed at the start system's first port, Cassidarius Prime, with helpers
// that click and type as a player would.
class LandedFixture : public FlightFixture {
protected:
    static constexpr int kStartSystem = 23;

    void SetUp() override {
        FlightFixture::SetUp();
        if (HasFatalFailure()) return;
        game->galaxy->enterSystem(*game, kStartSystem);
        game->space->landingCandidate = 0;
    }
    Planet& port() { return *game->galaxy->current().planets.front(); }
    void open(int state) {
        game->setGameState(state);
        game->runFrame();
    }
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
    // One key press and release per character; capitals with Shift.
    void type(const std::string& text) {
        for (char c : text) {
            const bool capital = std::isupper(static_cast<unsigned char>(c)) != 0;
            const int key = game->input->kitKeyFor(std::tolower(static_cast<unsigned char>(c)));
            const int shift = game->input->kitKeyFor(kKeyShiftLeft);
            if (capital) kit.setKey(shift, true);
            kit.setKey(key, true);
            game->runFrame();
            kit.setKey(key, false);
            kit.setKey(shift, false);
            game->runFrame();
        }
    }
};

}  // namespace vantrell
