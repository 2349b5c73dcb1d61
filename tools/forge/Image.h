#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace forge {

// Straight (not premultiplied) colour with components in 0..1.
struct Rgba {
    float r = 0, g = 0, b = 0, a = 0;
};

inline Rgba rgb(float r, float g, float b, float a = 1.0f) { return Rgba{r, g, b, a}; }
inline Rgba hex(uint32_t rrggbb, float a = 1.0f) {
    return Rgba{((rrggbb >> 16) & 0xff) / 255.0f, ((rrggbb >> 8) & 0xff) / 255.0f, (rrggbb & 0xff) / 255.0f, a};
}
Rgba mix(const Rgba& a, const Rgba& b, float t);
Rgba scaled(const Rgba& c, float k);  // brightness only, alpha kept

// A picture being painted: every generator draws into one of these and a writer turns it
// into the file format the game expects.
class Image {
public:
    Image() = default;
    Image(int w, int h, Rgba fill = {});

    int width() const { return w_; }
    int height() const { return h_; }
    Rgba& at(int x, int y) { return px_[static_cast<size_t>(y) * w_ + x]; }
    const Rgba& at(int x, int y) const { return px_[static_cast<size_t>(y) * w_ + x]; }
    bool inside(int x, int y) const { return x >= 0 && y >= 0 && x < w_ && y < h_; }

    // Porter-Duff "over" with a straight-alpha source.
    void blend(int x, int y, const Rgba& c);
    // Adds light: colour × alpha is added, alpha grows towards 1.
    void add(int x, int y, const Rgba& c);
    void fill(const Rgba& c);
    void fillRect(int x0, int y0, int x1, int y1, const Rgba& c);  // inclusive corners
    // Copies src with its top-left at (dx, dy), blending over what is there.
    void paste(const Image& src, int dx, int dy, bool overwrite = false);
    Image crop(int x, int y, int w, int h) const;
    // Box-filtered reduction by an integer factor (used after supersampled painting).
    Image downsample(int factor) const;
    // Bilinear resize to an arbitrary size (for thumbnails).
    Image resized(int w, int h) const;

private:
    int w_ = 0, h_ = 0;
    std::vector<Rgba> px_;
};

}  // namespace forge
