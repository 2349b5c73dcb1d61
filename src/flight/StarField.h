#pragma once

#include <array>
#include <cstddef>

#include "media/Colour.h"

namespace vantrell {

class GameRandom;
class Picture;

// Colour ranges of one star layer: a base brightness plus extra red, green and blue.
struct StarPalette {
    double baseMin, baseMax;
    double redMin, redMax;
    double greenMin, greenMax;
    double blueMin, blueMax;
};

// One layer of background stars in screen space. The view's movement scrolls the stars
// (wrapping them around the flight view); the quantum leap draws its streaks from the main
// layer's stars.
class StarField {
public:
    static constexpr int kMaxStars = 200;
    static constexpr int kMaxStreaks = 50;

    StarField(int count, const StarPalette& palette, GameRandom& random);

    // Scrolls by the anchor's movement since the last frame and draws the stars.
    void scrollAndDraw(Picture& canvas, double anchorX, double anchorY);
    // A streak from each of the first stars, offset by (dx, dy).
    void drawStreaks(Picture& canvas, int dx, int dy) const;

    int count() const { return count_; }
    int starX(int i) const { return x_[static_cast<std::size_t>(i)]; }
    int starY(int i) const { return y_[static_cast<std::size_t>(i)]; }
    Colour starColour(int i) const { return colour_[static_cast<std::size_t>(i)]; }

private:
    void scroll(double anchorX, double anchorY);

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
