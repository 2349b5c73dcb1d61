#pragma once

#include "events/WorldMoves.h"

namespace vantrell {

class Game;

// The one home of the moves that span subsystems: flight, galaxy and economy ask for them
// and never call each other to make them.
class GameMoves : public WorldMoves {
public:
    explicit GameMoves(Game& game) : game_(game) {}

    void enterSystem(int index) override;
    void leapToNextSystem() override;
    void stayAfterLeap() override;
    void takeOff() override;
    void deliverEvents() override;
    void showWaitingDialogue() override;
    void stepMissions() override;
    void reloadAfterDeath() override;

private:
    Game& game_;
};

}  // namespace vantrell
