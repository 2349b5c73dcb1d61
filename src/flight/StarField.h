#pragma once

#include <array>
#include <cstddef>

#include "media/Colour.h"

namespace vantrell {

class Game;
class GameRandom;

// Colour ranges of one star layer: a base brightness plus extra red, green and blue.
struct StarPalette {
    double baseMin, baseMax;
    double redMin, redMax;
    double greenMin, greenMax;
    double blueMin, blueMax;
};

// One layer of background stars in screen space. The view's movement scrolls the stars
// (wrapping them around the flight view), and the main layer also carries the quantum
// leap: its streaks, its timing and the ship's speed while it runs.
class StarField {
public:
    static constexpr int kMaxStars = 200;
    static constexpr int kMaxStreaks = 50;

    StarField(int count, const StarPalette& palette, GameRandom& random);

    // Scrolls by the anchor's movement since the last frame and draws the stars (and the
    // leap streaks while leaping).
    void scrollAndDraw(Game& game, double anchorX, double anchorY);

    int count() const { return count_; }
    int starX(int i) const { return x_[static_cast<std::size_t>(i)]; }
    int starY(int i) const { return y_[static_cast<std::size_t>(i)]; }
    Colour starColour(int i) const { return colour_[static_cast<std::size_t>(i)]; }

    // Leap state, read and set by landing and leaping.
    bool leaping = false;
    bool accelerating = false;
    double streakLength = 0.0;
    double leapHeading = 0.0;
    double leapStart = 0.0;

private:
    void scroll(double anchorX, double anchorY);
    void drawStreaks(Game& game);

    int count_;
    std::array<int, kMaxStars> x_{};
    std::array<int, kMaxStars> y_{};
    std::array<Colour, kMaxStars> colour_{};
    double remainderX_ = 0.0;
    double remainderY_ = 0.0;
    double lastAnchorX_ = 0.0;
    double lastAnchorY_ = 0.0;
};

}  // namespace vantrell
