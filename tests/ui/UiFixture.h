#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

#include "media/HeadlessKit.h"
#include "media/InputManager.h"
#include "shell/Game.h"
#include "support/GameFixture.h"

namespace vantrell {

// A whole game on the headless kit, parked on a state with no screen so that a test's own
// panel is the only thing reading the input. Each frame() is one pass of the frame loop
// followed by the widget's update.
class UiFixture : public GameFixture {
protected:
    static constexpr int kNoScreenState = 8;

    void SetUp() override {
        GameFixture::SetUp();
        if (HasFatalFailure()) return;
        game->setGameState(kNoScreenState);
    }

    void mouse(int x, int y, bool down) {
        kit.setMousePosition(x, y);
        kit.setMouseButton(0, down);
    }
    void frame() { game->runFrame(); }
    double clock() const { return game->timing.gameClock; }
};

}  // namespace vantrell
