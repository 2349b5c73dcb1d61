#pragma once

#include "shell/Screen.h"

namespace vantrell {

class Ship;

// Flight in the current star system: the player's controls, targeting, collisions, the
// scene and the way out of space (death, Escape). Landing, leaping, the HUD, computer
// pilots, traffic and missions hook in at the named steps below.
class SpaceScreen : public Screen {
public:
    void build(Game& game) override;
    void frame(Game& game) override;
    void tearDown(Game& game) override;

    double deathTimer() const { return deathTimer_; }

private:
    bool active(Game& game) const;
    void playerControls(Game& game, Ship& player);
    void mouseInSpace(Game& game, Ship& player);
    double aimAngle(const Ship& player) const;
    void targetingCommands(Game& game);
    void leaveSpace(Game& game);

    // Steps that later parts of the flight fill in.
    void markLandingCandidate(Game&) {}
    void updateHud(Game&) {}
    void drawTargetMarkers(Game&) {}
    void drawHud(Game&) {}
    void hudButtons(Game&) {}
    void missionsStep(Game&) {}
    void startLeap(Game&) {}
    void tryLand(Game&) {}
    void useTransporter(Game&, Ship*) {}
    void reloadLastPilot(Game&) {}

    double deathTimer_ = 0.0;
    bool previousLeftDown_ = false;
};

}  // namespace vantrell
