#include "media/Picture.h"

#include <algorithm>
#include <cmath>

#include "media/Angles.h"
#include "media/NumberFormat.h"

namespace vantrell {

namespace {

constexpr int kScreenHeight = 600;

// Shapes always draw fully opaque; alpha is fixed at 1.
KitColour kitColour(Colour c) {
    const ColourFractions f = unpackFractions(c);
    return KitColour{f.r, f.g, f.b, 1.0};
}

// Rounds halves upward, so -2.5 becomes -2, unlike roundHalfAway.
int roundHalfUp(double v) {
    return static_cast<int>(std::floor(v + 0.5));
}

}  // namespace

bool Picture::load(const std::string& path) {
    // The key set before this load picks the keyed loader; without a key the plain loader runs.
    if (colourKey_) {
        const ColourBytes key = unpackBytes(*colourKey_);
        image_ = kit_->loadImageKeyed(path, key.r, key.g, key.b);
    } else {
        image_ = kit_->loadImage(path);
    }
    return image_ != nullptr;
}

int Picture::width() const {
    return image_ ? image_->width() : 0;
}
int Picture::height() const {
    return image_ ? image_->height() : 0;
}

void Picture::draw(int x, int y) {
    if (image_) kit_->blit(*image_, KitRect{0, 0, width(), height()}, x, y, true);
}

void Picture::drawOpaque(int x, int y) {
    drawOpaque(x, y, KitRect{0, 0, width(), height()});
}

void Picture::drawOpaque(int x, int y, const KitRect& source) {
    if (image_) kit_->blit(*image_, source, x, y, false);
}

bool Picture::copyFrame(double brightness) {
    image_ = kit_->copyFrame(brightness);
    return loaded();
}

void Picture::drawWithOpacity(int x, int y, int opacity) {
    if (!image_) return;
    // Example: opacity 128 gives alpha about 0.502, and a negative opacity gives 0.
    const double alpha = std::clamp(opacity, 0, 255) / 255.0;
    kit_->blitRotated(*image_, KitRect{0, 0, width(), height()}, x, y, 0.0, 1.0, alpha);
}

void Picture::drawScaled(double centreX, double centreY, double zoom) {
    if (!image_) return;
    // The top-left is placed half the unscaled size from the centre point, with rotation 0 and
    // full alpha.
    kit_->blitRotated(*image_, KitRect{0, 0, width(), height()}, centreX - width() / 2.0,
                      centreY - height() / 2.0, 0.0, zoom, 1.0);
}

void Picture::fillRect(double x1, double y1, double x2, double y2, Colour colour) {
    kit_->fillRect(x1 + 1, y1, x2 + 1, y2, kitColour(colour));
}

void Picture::line(double x1, double y1, double x2, double y2, Colour colour) {
    kit_->drawLine(x1 + 1, y1, x2 + 1, y2, kitColour(colour));
}

void Picture::rectangle(double x1, double y1, double x2, double y2, Colour colour) {
    line(x1, y1, x2, y1, colour);
    line(x1, y2, x2, y2, colour);
    line(x1, y1, x1, y2, colour);
    line(x2, y1, x2, y2 + 1, colour);
}

void Picture::point(double x, double y, Colour colour) {
    kit_->drawPoint(x + 1, y, kitColour(colour));
}

void Picture::circle(int cx, int cy, int r, Colour colour) {
    const int c = cy + 1;
    int x = 0;
    int y = r;
    // Walks one octant from the top and mirrors each point eight ways, taking y from the circle
    // equation until y drops below x. For r = 3 it plots x 0, 1, 2 with y 3, 3, 2, then stops at x
    // 3 where y is 0.
    do {
        point(cx + x, c + y, colour);
        point(cx - x, c + y, colour);
        point(cx + x, c - y, colour);
        point(cx - x, c - y, colour);
        point(cx + y, c + x, colour);
        point(cx - y, c + x, colour);
        point(cx + y, c - x, colour);
        point(cx - y, c - x, colour);
        x += 1;
        y = roundHalfUp(std::sqrt(std::max(0.0, static_cast<double>(r) * r - static_cast<double>(x) * x)));
    } while (y >= x);
}

void Picture::filledCircle(int cx, int cy, int r, Colour colour) {
    // Skips circles wholly off the 600-row screen and draws only rows 0 to 599, each as a span of
    // half-width sqrt(r² - dy²). For r = 2 and cy = 10, rows 8 to 11 get half-widths 0, 2, 2, 2.
    if (cy - r > kScreenHeight || cy + r < 0) return;
    const int last = std::min(cy + r, kScreenHeight);
    for (int i = std::max(cy - r, 0); i < last; ++i) {
        const double dy = static_cast<double>(cy - i);
        const int half = roundHalfUp(std::sqrt(std::max(0.0, static_cast<double>(r) * r - dy * dy)));
        line(cx - half, i, cx + half, i, colour);
    }
}

void Picture::clearScreen(Colour colour) {
    // Fills the whole 800x600 screen, shifted right one pixel like the other shape calls.
    kit_->fillRect(1, 0, 801, 600, kitColour(colour));
}

void Picture::arrowHead(double x, double y, double angle, Colour colour) {
    line(x, y, x - 6 * std::cos(angle + kArrowHeadSpread), y - 6 * std::sin(angle + kArrowHeadSpread),
         colour);
    line(x, y, x - 6 * std::cos(angle - kArrowHeadSpread), y - 6 * std::sin(angle - kArrowHeadSpread),
         colour);
}

}  // namespace vantrell
