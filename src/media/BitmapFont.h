#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "media/GlyphTable.h"
#include "media/Kit.h"

namespace vantrell {

// A font picture cut into glyphs by its table. Each glyph is blitted with its top-left at
// the pen and the pen moves on by the glyph's width plus the spacing; characters the table
// lacks are skipped.
class BitmapFont {
public:
    static constexpr int kNoCut = 1 << 30;

    BitmapFont(Kit& kit, std::unique_ptr<KitImage> image, const std::vector<Glyph>& glyphs);

    void setColour(const KitColour& colour);
    // Glyphs reaching past cutX are cut off there; the rest of the text is not drawn.
    void draw(double x, double y, const std::string& text, int spacing, int cutX = kNoCut);
    // Sum of the glyph widths plus the spacing between characters.
    int width(const std::string& text, int spacing) const;
    bool valid() const { return image_ != nullptr; }

private:
    const Glyph* find(char c) const;

    Kit* kit_;
    std::unique_ptr<KitImage> image_;
    std::array<Glyph, 256> glyphs_{};
};

}  // namespace vantrell
