#pragma once

#include "flight/Hud.h"
#include "ui/Screen.h"

namespace vantrell {

class Game;

class Ship;

// Flight in the current star system: the player's controls, targeting, collisions, the
// scene and the way out of space (death, Escape). Landing, leaping, the HUD, computer
// pilots, traffic and missions hook in at the named steps below.
class SpaceScreen : public ContextScreen<Game> {
public:
    explicit SpaceScreen(Game& game);

    void build(Game& game) override;
    void frame(Game& game) override;
    void tearDown(Game& game) override;

    double deathTimer() const { return deathTimer_; }
    // Missions count their payments up on the HUD's credits ticker.
    Hud& hud() { return hud_; }

private:
    bool active(Game& game) const;
    bool pauseKeyPressed(const Game& game) const;
    void drawPaused(Game& game);
    void drawDeathCause(Game& game, const Ship& player);
    void playerControls(Game& game, Ship& player);
    void mouseInSpace(Game& game, Ship& player);
    void tellWhyNoMissile(Game& game, const Ship& player) const;
    double aimAngle(const Game& game, const Ship& player) const;
    void targetingCommands(Game& game);
    void leaveSpace(Game& game);
    bool planKeyReleased(const Game& game) const;
    void reloadLastPilot(Game& game);

    // Steps that later parts of the flight fill in.
    void markLandingCandidate(Game& game);
    void hudButtons(Game& game, Ship& player);
    bool pressedOnPlanet(Game& game, double worldX, double worldY);
    void releasedOnPlanet(Game& game, double worldX, double worldY);
    void useTransporter(Game& game, const Ship* ship);

    Hud hud_;
    double deathTimer_ = 0.0;
    int pressedPlanet_ = -1;
    bool previousLeftDown_ = false;
};

}  // namespace vantrell
