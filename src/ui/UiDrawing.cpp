/*
 * Paints shared widget pieces straight onto the context's canvas: a blue-lined frame with corner
 * art, a bordered tooltip, a gauge bar and right-aligned text.
 */
#include "ui/UiDrawing.h"

#include "media/Font.h"
#include "media/Picture.h"
#include "ui/GuiArt.h"
#include "ui/UiContext.h"

namespace vantrell {

namespace {

constexpr int kInsetCorner = 11;

}  // namespace

void drawInsetFrame(UiContext& game, int left, int top, int right, int bottom, bool fill) {
    Picture& canvas = *game.canvas;
    if (fill) canvas.fillRect(left, top, right, bottom, colourBlack);
    canvas.line(left, top, right, top, colourPanelBlue);
    canvas.line(left, bottom, right, bottom, colourPanelBlue);
    canvas.line(left, top, left, bottom, colourPanelBlue);
    canvas.line(right, top, right, bottom, colourPanelBlue);
    GuiArt& art = *game.guiArt;
    art[GuiArt::InsetTopLeft].draw(left, top);
    // The corner pictures are placed as kInsetCorner pixels square, so the right and bottom ones
    // are pulled in by that much.
    art[GuiArt::InsetTopRight].draw(right - kInsetCorner, top);
    art[GuiArt::InsetBottomLeft].draw(left, bottom - kInsetCorner);
    art[GuiArt::InsetBottomRight].draw(right - kInsetCorner, bottom - kInsetCorner);
}

void drawTooltip(UiContext& game, const std::string& text, int x, int y, Colour border) {
    Font& font = game.fonts->smallFont;
    const int w = font.width(text);
    // The box runs from one pixel left of and above the text to 13 pixels below y.
    game.canvas->fillRect(x - 1, y - 1, x + w, y + 13, colourBlack);
    font.drawText(x, y, text);
    game.canvas->rectangle(x - 1, y - 1, x + w, y + 13, border);
}

int drawGaugeBar(UiContext& game, int x, int y, int width, int height, double fraction, Colour colour) {
    game.canvas->fillRect(x - 1, y - 1, x + width + 1, y + height + 1, colourNavy1);
    // The end is truncated toward x. Width 100 at fraction 0.257 ends at x + 25, and a zero fill
    // draws only the navy ground.
    const int end = x + static_cast<int>(width * fraction);
    if (end > x) game.canvas->fillRect(x, y, end, y + height, colour);
    return end;
}

void drawTextEndingAt(Font& font, int right, int y, const std::string& text) {
    // A left edge of 0 with right alignment puts the text's right end at right.
    font.drawTextAligned(0, y, right, text, TextAlign::Right, 1.0);
}

}  // namespace vantrell
