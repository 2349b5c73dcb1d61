/*
 * Builds one layer of stars with random positions and capped random colours. Each frame it shifts
 * every star by the whole-pixel movement of the view anchor and wraps it back into the view band,
 * then draws the stars as points, or as streaks during a leap.
 */
#include "flight/StarField.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "media/GameRandom.h"
#include "media/Picture.h"

namespace vantrell {

StarField::StarField(int count, const StarPalette& p, GameRandom& random)
    : count_(std::min(count, kMaxStars)) {
    for (size_t i = 0; i < static_cast<size_t>(count_); ++i) {
        x_[i] = random.draw() % 600;
        y_[i] = random.draw() % 600;
        const double base = random.between(p.baseMin, p.baseMax);
        const double r = random.between(p.redMin, p.redMax);
        const double g = random.between(p.greenMin, p.greenMax);
        const double b = random.between(p.blueMin, p.blueMax);
        // Each channel is the shared base plus its own extra, capped at 1: base 0.3 with a red
        // extra of 0.8 gives red 1.0.
        colour_[i] = packColour(std::min(base + r, 1.0), std::min(base + g, 1.0), std::min(base + b, 1.0));
    }
}

void StarField::scroll(double anchorX, double anchorY) {
    const int c = static_cast<int>(anchorX) + 300;
    const int e = static_cast<int>(anchorY) + 300;
    // A jump of the view (a new system, a loaded pilot) must not sweep the stars across.
    if (std::abs(c - lastAnchorX_) > 300) lastAnchorX_ = c;
    if (std::abs(e - lastAnchorY_) > 300) lastAnchorY_ = e;
    // Anchors are truncated before differencing, so sub-pixel motion builds up in the anchor
    // itself: anchors 0.4, 0.8 and 1.2 give shifts of 0, 0 and -1. Stars move against the anchor.
    remainderX_ += lastAnchorX_ - c;
    remainderY_ += lastAnchorY_ - e;
    const int l = static_cast<int>(remainderX_);
    const int m = static_cast<int>(remainderY_);
    remainderX_ -= l;
    remainderY_ -= m;
    for (size_t i = 0; i < static_cast<size_t>(count_); ++i) {
        x_[i] += l;
        y_[i] += m;
        // The reset above keeps a shift within 300 px, so one wrap per frame brings each star
        // back; for example, 803 becomes 204.
        if (x_[i] > 800) {
            x_[i] -= 599;
        } else if (x_[i] < 200) {
            x_[i] += 599;
        }
        if (y_[i] > 600) {
            y_[i] -= 599;
        } else if (y_[i] < 0) {
            y_[i] += 599;
        }
    }
    // Stored after the shift, so the next frame measures only the movement since this one.
    lastAnchorX_ = c;
    lastAnchorY_ = e;
}

void StarField::scrollAndDraw(Picture& canvas, double anchorX, double anchorY) {
    scroll(anchorX, anchorY);
    for (size_t i = 0; i < static_cast<size_t>(count_); ++i) canvas.point(x_[i], y_[i], colour_[i]);
}

void StarField::drawStreaks(Picture& canvas, int dx, int dy) const {
    // Only the first 50 stars streak, or all of them when the layer has fewer.
    const int n = std::min(count_, kMaxStreaks);
    for (size_t i = 0; i < static_cast<size_t>(n); ++i)
        canvas.line(x_[i], y_[i], x_[i] + dx, y_[i] + dy, colour_[i]);
}

}  // namespace vantrell
