/*
 * Wraps an optional bitmap font with a line height and spacing. Every draw and measure goes to it,
 * and when loading failed draws do nothing and kitWidth is 0. Left-aligned and plain drawing adds
 * the placement offset; centred and right-aligned text is placed from the span width instead.
 * drawTinted sets a tint for one call and resets it to opaque white, so later plain draws are
 * untinted.
 */
#include "media/Font.h"

#include "media/Picture.h"

namespace vantrell {

bool Font::load(Kit& kit, const std::string& picturePath, const std::string& glyphPath, int lineHeight, int spacing) {
    lineHeight_ = lineHeight;
    spacing_ = spacing;
    std::vector<Glyph> glyphs;
    std::unique_ptr<KitImage> image = kit.loadImage(picturePath);
    // The glyph table is read only when the picture loaded; either failing leaves bitmap_ empty.
    const bool ok = image && GlyphTable::read(glyphPath, glyphs);
    bitmap_ = ok ? std::make_unique<BitmapFont>(kit, std::move(image), glyphs) : nullptr;
    return ok;
}

void Font::drawText(double x, double y, const std::string& text) {
    if (bitmap_) bitmap_->draw(x + 1, y + 3, text, spacing_);
}

void Font::drawTextCut(double x, double y, const std::string& text, int cutX) {
    if (bitmap_) bitmap_->draw(x + 1, y + 3, text, spacing_, cutX);
}

void Font::drawTextOnBlack(Picture& canvas, double x, double y, const std::string& text) {
    // At (10, 20) with a kit width of 12 and line height 10, the box runs from (9, 19) to (23,
    // 30).
    canvas.fillRect(x - 1, y - 1, x + width(text), y + lineHeight_, colourBlack);
    drawText(x, y, text);
}

void Font::drawTextAligned(double x, double y, double spanWidth, const std::string& text, TextAlign align,
                           double opacity) {
    drawTinted(x, y, spanWidth, text, align, KitColour{1, 1, 1, opacity});
}

void Font::drawTextColoured(double x, double y, double spanWidth, const std::string& text, TextAlign align,
                            Colour colour) {
    const ColourFractions f = unpackFractions(colour);
    drawTinted(x, y, spanWidth, text, align, KitColour{f.r, f.g, f.b, 1.0});
}

void Font::drawTinted(double x, double y, double spanWidth, const std::string& text, TextAlign align,
                      const KitColour& tint) {
    if (!bitmap_) return;
    bitmap_->setColour(tint);
    const int w = kitWidth(text);
    switch (align) {
        case TextAlign::Left:
            bitmap_->draw(x + 1, y + 3, text, spacing_);
            break;
        case TextAlign::Centre:
            // A 40-pixel text in a 100-pixel span starts 30 pixels in, with no placement pixel
            // added.
            bitmap_->draw(x + (spanWidth - w) / 2.0, y + 3, text, spacing_);
            break;
        case TextAlign::Right:
            // A 40-pixel text in a 100-pixel span starts at x + 59, leaving one pixel at the
            // right.
            bitmap_->draw(x + spanWidth - 1 - w, y + 3, text, spacing_);
            break;
    }
    bitmap_->setColour(KitColour{1, 1, 1, 1});
}

int Font::kitWidth(const std::string& text) const { return bitmap_ ? bitmap_->width(text, spacing_) : 0; }

int Font::width(const std::string& text) const { return kitWidth(text) + 1; }

// Measured as a one-character string.
int Font::charWidth(char c) const { return kitWidth(std::string(1, c)); }

}  // namespace vantrell
