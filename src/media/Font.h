#pragma once

#include <memory>
#include <string>

#include "media/BitmapFont.h"
#include "media/Colour.h"

namespace vantrell {

class Picture;

enum class TextAlign { Centre = 1, Left = 2, Right = 3 };

// A bitmap font with the game's line height and character spacing. Text drawn through it
// lands 1 pixel right and 3 down from the given point, and widths include that pixel.
class Font {
public:
    // Loads the picture and the glyph table file beside it; a missing file leaves a font
    // that draws nothing and measures 1.
    bool load(Kit& kit, const std::string& picturePath, const std::string& glyphPath, int lineHeight,
              int spacing);

    void drawText(double x, double y, const std::string& text);
    // As drawText, with the text cut off at x = cutX: names of any length stay inside their box.
    void drawTextCut(double x, double y, const std::string& text, int cutX);
    void drawTextOnBlack(Picture& canvas, double x, double y, const std::string& text);
    void drawTextAligned(double x, double y, double spanWidth, const std::string& text, TextAlign align,
                         double opacity);
    // As drawTextAligned, fully opaque, every glyph tinted with the colour.
    void drawTextColoured(double x, double y, double spanWidth, const std::string& text, TextAlign align,
                          Colour colour);
    int width(const std::string& text) const;
    int charWidth(char c) const;
    // Width without the placement pixel: what the kit measures.
    int kitWidth(const std::string& text) const;
    int lineHeight() const { return lineHeight_; }
    int spacing() const { return spacing_; }
    BitmapFont* bitmap() { return bitmap_.get(); }

private:
    void drawTinted(double x, double y, double spanWidth, const std::string& text, TextAlign align,
                    const KitColour& tint);

    std::unique_ptr<BitmapFont> bitmap_;
    int lineHeight_ = 10;
    int spacing_ = 0;
};

// The game's five fonts.
struct Fonts {
    Font textFont;
    Font mediumFont;
    Font smallFont;
    Font smallBlueFont;
    Font buttonFont;
};

}  // namespace vantrell
