#pragma once

#include "flight/FlightContext.h"
#include "flight/Hud.h"
#include "ui/Screen.h"

namespace vantrell {

class Ship;

// Flight in the current star system: the player's controls, targeting, collisions, the
// scene and the way out of space (death, Escape). Landing, leaping, the HUD, computer
// pilots, traffic and missions hook in at the named steps below.
class FlightScreen : public ContextScreen<FlightContext> {
public:
    explicit FlightScreen(FlightContext& game) : ContextScreen(game), hud_(game) {}

    void build(FlightContext& game) override;
    void frame(FlightContext& game) override;
    void tearDown(FlightContext& game) override;

    double deathTimer() const { return deathTimer_; }
    // Missions count their payments up on the HUD's credits ticker.
    Hud& hud() { return hud_; }

private:
    bool active(FlightContext& game) const;
    bool pauseKeyPressed(const FlightContext& game) const;
    void drawPaused(FlightContext& game);
    void drawDeathCause(FlightContext& game, const Ship& player);
    void playerControls(FlightContext& game, Ship& player);
    void mouseInSpace(FlightContext& game, Ship& player);
    void tellWhyNoMissile(FlightContext& game, const Ship& player) const;
    double aimAngle(const FlightContext& game, const Ship& player) const;
    void targetingCommands(FlightContext& game);
    void leaveSpace(FlightContext& game);
    bool planKeyReleased(const FlightContext& game) const;
    void reloadLastPilot(FlightContext& game);

    // Steps that later parts of the flight fill in.
    void markLandingCandidate(FlightContext& game);
    void hudButtons(FlightContext& game, Ship& player);
    bool pressedOnPlanet(FlightContext& game, double worldX, double worldY);
    void releasedOnPlanet(FlightContext& game, double worldX, double worldY);
    void useTransporter(FlightContext& game, const Ship* ship);

    Hud hud_;
    double deathTimer_ = 0.0;
    int pressedPlanet_ = -1;
    bool previousLeftDown_ = false;
};

}  // namespace vantrell
