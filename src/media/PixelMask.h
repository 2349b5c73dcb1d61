#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "media/Colour.h"
#include "media/Kit.h"

namespace vantrell {

// Which pixels of a picture are solid: not transparent and not the colour key. Built once
// when a sheet loads, so hit tests compare real shapes instead of boxes.
class PixelMask {
public:
    bool load(Kit& kit, const std::string& path, std::optional<Colour> colourKey);
    bool empty() const { return solid_.empty(); }
    int width() const { return width_; }
    int height() const { return height_; }
    bool solid(int x, int y) const {
        return x >= 0 && y >= 0 && x < width_ && y < height_ &&
               solid_[static_cast<size_t>(y) * static_cast<size_t>(width_) + static_cast<size_t>(x)] != 0;
    }

    // Whether a solid pixel of rectangle a (placed with its top-left at ax, ay) lies on a
    // solid pixel of rectangle b of other (placed at bx, by).
    bool overlaps(const KitRect& a, int ax, int ay, const PixelMask& other, const KitRect& b, int bx, int by) const;

private:
    int width_ = 0;
    int height_ = 0;
    std::vector<uint8_t> solid_;
};

}  // namespace vantrell
