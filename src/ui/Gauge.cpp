/*
 * Draws a gauge bar at an owner-relative position, then an optional second segment that starts at
 * the x drawGaugeBar returns.
 */
#include "ui/Gauge.h"

#include "media/Picture.h"
#include "ui/UiContext.h"
#include "ui/UiDrawing.h"

namespace vantrell {

void Gauge::draw(UiContext& game, int ownerX, int ownerY) const {
    const int left = ownerX + x;
    const int top = ownerY + y;
    const int middle = drawGaugeBar(game, left, top, width, height, fraction, colour);
    if (!secondEnabled) return;
    // The width is truncated: 100 × 0.25 gives 25 px.
    const int end = middle + static_cast<int>(width * secondFraction);
    // Skipped when the segment rounds to zero pixels.
    if (end > middle) game.canvas->fillRect(middle, top, end, top + height, secondColour);
}

}  // namespace vantrell
