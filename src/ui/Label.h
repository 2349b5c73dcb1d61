#pragma once

#include <string>

#include "media/Colour.h"

namespace vantrell {

class Font;

// One line of text at a fixed place; a right-aligned label ends at its x.
class Label {
public:
    // x, y absolute.
    Label(int x, int y, Font& font, const std::string& text, bool rightAligned)
        : x_(x), y_(y), font_(&font), text_(text), rightAligned_(rightAligned) {}

    void setText(const std::string& text) { text_ = text; }
    void setNumber(int value);
    // White unless told otherwise (a figure that compares better or worse, for example).
    void setColour(Colour colour) { colour_ = colour; }
    // A text that may run long (a name the player or the generator chose) is cut at x = cutX.
    Label& cutAt(int cutX) {
        cutX_ = cutX;
        return *this;
    }
    // The x just past the text's last pixel.
    int right() const;
    void draw();
    const std::string& text() const { return text_; }
    Colour colour() const { return colour_; }

private:
    int x_;
    int y_;
    Font* font_;
    std::string text_;
    bool rightAligned_;
    int cutX_ = 0;
    Colour colour_ = colourWhite;
};

}  // namespace vantrell
