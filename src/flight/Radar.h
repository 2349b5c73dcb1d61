#pragma once

#include <cmath>

#include "media/Sprite.h"

namespace vantrell {

struct FlightContext;
class Ship;
struct FileLocations;

// The scanner in the HUD's top corner: a 5000 px square of space around the player,
// planets as discs coloured by their owner's attitude and ships as dots by theirs.
class Radar {
public:
    static constexpr int kLeft = 8;
    static constexpr int kTop = 4;
    static constexpr int kCentreX = 8 + 177 / 2;
    static constexpr int kCentreY = 4 + 180 / 2;
    static constexpr double kHalfWindow = 2500.0;

    // A planet's colour for its system's relation to the player (also the edge markers').
    static Colour relationColour(int relation);
    static constexpr double kScaleX = 177.0 / 5000.0;
    static constexpr double kScaleY = 180.0 / 5000.0;

    Radar(Kit& kit, const FileLocations& paths);

    void draw(FlightContext& game);
    static bool mouseOverRadar(int x, int y) { return 8 < x && x < 185 && 4 < y && y < 184; }
    // The ship whose dot is nearest the mouse, within 30 px; nullptr when none.
    Ship* shipUnderRadarMouse(const FlightContext& game, int mouseX, int mouseY) const;
    // Mission marks on the radar and the planets' labels blink together.
    bool blinkOn() const { return blink_; }
    static bool inWindow(double dx, double dy) {
        return std::abs(dx) < kHalfWindow && std::abs(dy) < kHalfWindow;
    }

private:
    void stepBlink(double frameSeconds);
    void drawPlanets(FlightContext& game);
    void drawShips(FlightContext& game);
    void drawBorder(FlightContext& game);

    Sprite dots_;
    double blinkTimer_ = 0.0;
    bool blink_ = false;
};

}  // namespace vantrell
