/*
 * Draws text by copying each character's glyph rectangle from one font image. A 256-slot table
 * indexed by character code holds the glyphs, with code 0 marking an empty slot, so unknown
 * characters are skipped in both drawing and measuring.
 */
#include "media/BitmapFont.h"

#include <algorithm>

namespace vantrell {

BitmapFont::BitmapFont(Kit& kit, std::unique_ptr<KitImage> image, const std::vector<Glyph>& glyphs)
    : kit_(&kit), image_(std::move(image)) {
    for (const Glyph& g : glyphs) {
        // Code 0 marks an empty slot and codes outside 1..255 cannot be indexed, so both are
        // dropped.
        if (g.code > 0 && g.code < 256) glyphs_[static_cast<size_t>(g.code)] = g;
    }
}

const Glyph* BitmapFont::find(char c) const {
    const Glyph& g = glyphs_[static_cast<unsigned char>(c)];
    return g.code != 0 ? &g : nullptr;
}

void BitmapFont::setColour(const KitColour& colour) {
    if (image_) image_->setTint(colour);
}

void BitmapFont::draw(double x, double y, const std::string& text, int spacing, int cutX) {
    if (!image_) return;
    double pen = x;
    for (char c : text) {
        const Glyph* g = find(c);
        if (!g) continue;
        const int left = static_cast<int>(pen);
        // cutX is a right edge: a glyph crossing it is clipped, and the first glyph starting at or
        // past it ends the drawing.
        const int visible = std::min<int>(g->width, cutX - left);
        if (visible <= 0) return;
        kit_->blit(*image_, KitRect{g->left, g->top, visible, g->height}, left, static_cast<int>(y), true);
        pen += g->width + spacing;
    }
}

int BitmapFont::width(const std::string& text, int spacing) const {
    int total = 0;
    int count = 0;
    for (char c : text) {
        if (const Glyph* g = find(c)) {
            total += g->width;
            ++count;
        }
    }
    return count > 0 ? total + spacing * (count - 1) : 0;
}

}  // namespace vantrell
