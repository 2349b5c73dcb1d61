#pragma once

#include <string>

#include "media/Colour.h"

namespace vantrell {

struct UiContext;
class Font;

// Screen furniture that panels, widgets and screens share.

// A black-bordered recess with the skin's rounded inset corners.
void drawInsetFrame(UiContext& game, int left, int top, int right, int bottom, bool fill);
// A small black box of text in smallFont with a coloured border, its text at (x, y).
void drawTooltip(UiContext& game, const std::string& text, int x, int y, Colour border);
// A horizontal bar on a navy ground, filled from the left to the given fraction; answers the
// x where the fill ends, so a second segment can follow it.
int drawGaugeBar(UiContext& game, int x, int y, int width, int height, double fraction, Colour colour);
// Text whose right end is at the given x, fully opaque.
void drawTextEndingAt(Font& font, int right, int y, const std::string& text);

}  // namespace vantrell
