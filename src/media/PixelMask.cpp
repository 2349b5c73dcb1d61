/*
 * Turns a picture's pixels into one byte per pixel, 1 where solid, and tests two placed rectangles
 * for a solid pixel they share.
 */
#include "media/PixelMask.h"

#include <algorithm>

namespace vantrell {

bool PixelMask::load(Kit& kit, const std::string& path, std::optional<Colour> colourKey) {
    std::vector<uint32_t> pixels;
    int w = 0;
    int h = 0;
    if (!kit.loadPixels(path, pixels, w, h)) return false;
    // 0xffffffff never equals a 24-bit colour, so without a key only alpha decides.
    uint32_t key = 0xffffffff;
    if (colourKey) {
        const ColourBytes b = unpackBytes(*colourKey);
        key = (static_cast<uint32_t>(b.r) << 16) | (static_cast<uint32_t>(b.g) << 8) | b.b;
    }
    width_ = w;
    height_ = h;
    solid_.resize(pixels.size());
    std::transform(pixels.begin(), pixels.end(), solid_.begin(), [key](uint32_t p) {
        // Example: with key 0xff00ff, pixel 0xffff00ff is clear and 0x80ff0000 is solid.
        return static_cast<uint8_t>((p >> 24) != 0 && (p & 0xffffff) != key);
    });
    return true;
}

bool PixelMask::overlaps(const KitRect& a, int ax, int ay, const PixelMask& other, const KitRect& b, int bx,
                         int by) const {
    // The intersection in screen space; when it is empty, the loops do not run.
    const int left = std::max(ax, bx);
    const int top = std::max(ay, by);
    const int right = std::min(ax + a.w, bx + b.w);
    const int bottom = std::min(ay + a.h, by + b.h);
    for (int y = top; y < bottom; ++y) {
        for (int x = left; x < right; ++x) {
            // Each screen pixel maps back into its mask through the rectangle's origin; solid
            // answers false outside a mask.
            if (solid(a.x + x - ax, a.y + y - ay) && other.solid(b.x + x - bx, b.y + y - by)) return true;
        }
    }
    return false;
}

}  // namespace vantrell
