/*
 * Moves the fraction to where the held pointer sits across the rectangle, and draws that fraction
 * as a gauge bar shifted by the owner's origin.
 */
#include "ui/Slider.h"

#include <algorithm>

#include "ui/UiDrawing.h"

namespace vantrell {

void Slider::update(const PointerInput& pointer) {
    const bool inside = x < pointer.x && pointer.x < x + width && y < pointer.y && pointer.y < y + height;
    if (pointer.down && inside) fraction = std::clamp(static_cast<double>(pointer.x - x) / width, 0.0, 1.0);
}

void Slider::draw(UiContext& game, int ownerX, int ownerY) const {
    drawGaugeBar(game, ownerX + x, ownerY + y, width, height, fraction, colour);
}

}  // namespace vantrell
