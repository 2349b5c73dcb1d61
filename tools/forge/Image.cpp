/*
 * Implements the forge's floating-point RGBA image: colour helpers, per-pixel compositing, and
 * whole-image copies and resampling. Pixels are stored unpremultiplied; blend and add premultiply
 * while combining, and downsample and resized weight colour by alpha, so transparent pixels never
 * tint their neighbours. blend, add, fillRect and paste skip pixels outside the image.
 */
#include "Image.h"

#include <algorithm>
#include <cmath>

namespace forge {

// Linear interpolation of all four channels, alpha included; t = 0 gives a, t = 1 gives b.
Rgba mix(const Rgba& a, const Rgba& b, float t) {
    return Rgba{a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

// Scales the colour channels but leaves alpha.
Rgba scaled(const Rgba& c, float k) { return Rgba{c.r * k, c.g * k, c.b * k, c.a}; }

Image::Image(int w, int h, Rgba fill) : w_(w), h_(h), px_(static_cast<size_t>(w) * h, fill) {}

void Image::blend(int x, int y, const Rgba& c) {
    if (!inside(x, y) || c.a <= 0) return;
    Rgba& d = at(x, y);
    // Porter-Duff over on unpremultiplied colour: premultiply, add the destination weighted by 1 -
    // c.a, then divide back by the new alpha.
    const float outA = c.a + d.a * (1 - c.a);
    if (outA <= 0) {
        d = Rgba{};
        return;
    }
    d.r = (c.r * c.a + d.r * d.a * (1 - c.a)) / outA;
    d.g = (c.g * c.a + d.g * d.a * (1 - c.a)) / outA;
    d.b = (c.b * c.a + d.b * d.a * (1 - c.a)) / outA;
    d.a = outA;
}

void Image::add(int x, int y, const Rgba& c) {
    if (!inside(x, y) || c.a <= 0) return;
    Rgba& d = at(x, y);
    // Work premultiplied so adding light to a transparent pixel gives that light.
    float pr = d.r * d.a + c.r * c.a, pg = d.g * d.a + c.g * c.a, pb = d.b * d.a + c.b * c.a;
    // Alpha is raised to at least the largest premultiplied channel so dividing back stays at most
    // 1 until light saturates. Adding (1, 0, 0, 0.5) to a clear pixel gives pr = 0.5 and outA =
    // 0.5, so the pixel becomes red at half alpha.
    const float outA = std::min(1.0f, std::max({d.a + c.a * (1 - d.a), pr, pg, pb}));
    if (outA <= 0) return;
    d.r = std::min(1.0f, pr / outA);
    d.g = std::min(1.0f, pg / outA);
    d.b = std::min(1.0f, pb / outA);
    d.a = outA;
}

void Image::fill(const Rgba& c) { std::fill(px_.begin(), px_.end(), c); }

// Both corners inclusive, clipped to the image.
void Image::fillRect(int x0, int y0, int x1, int y1, const Rgba& c) {
    for (int y = std::max(0, y0); y <= std::min(h_ - 1, y1); ++y)
        for (int x = std::max(0, x0); x <= std::min(w_ - 1, x1); ++x) at(x, y) = c;
}

// overwrite copies source pixels alpha and all; otherwise each is composited with blend.
void Image::paste(const Image& src, int dx, int dy, bool overwrite) {
    for (int y = 0; y < src.height(); ++y)
        for (int x = 0; x < src.width(); ++x) {
            if (!inside(dx + x, dy + y)) continue;
            if (overwrite)
                at(dx + x, dy + y) = src.at(x, y);
            else
                blend(dx + x, dy + y, src.at(x, y));
        }
}

// Parts of the crop outside the source keep the new image's initial fill.
Image Image::crop(int x, int y, int w, int h) const {
    Image out(w, h);
    for (int j = 0; j < h; ++j)
        for (int i = 0; i < w; ++i)
            if (inside(x + i, y + j)) out.at(i, j) = at(x + i, y + j);
    return out;
}

Image Image::downsample(int f) const {
    // Integer division drops rows and columns beyond a multiple of f. Alpha is the block's total
    // alpha over all f * f samples, so with f = 4 a half-covered block gives alpha 0.5.
    Image out(w_ / f, h_ / f);
    const float n = static_cast<float>(f * f);
    for (int y = 0; y < out.height(); ++y)
        for (int x = 0; x < out.width(); ++x) {
            float r = 0, g = 0, b = 0, a = 0;
            for (int j = 0; j < f; ++j)
                for (int i = 0; i < f; ++i) {
                    const Rgba& c = at(x * f + i, y * f + j);
                    r += c.r * c.a;
                    g += c.g * c.a;
                    b += c.b * c.a;
                    a += c.a;
                }
            out.at(x, y) = a > 0 ? Rgba{r / a, g / a, b / a, a / n} : Rgba{};
        }
    return out;
}

Image Image::resized(int w, int h) const {
    Image out(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            // Average the source area for reductions so thumbnails do not alias.
            const float sx0 = x * static_cast<float>(w_) / w, sx1 = (x + 1) * static_cast<float>(w_) / w;
            const float sy0 = y * static_cast<float>(h_) / h, sy1 = (y + 1) * static_cast<float>(h_) / h;
            float r = 0, g = 0, b = 0, a = 0, n = 0;
            for (int j = static_cast<int>(sy0); j < std::max(static_cast<int>(sy0) + 1, static_cast<int>(std::ceil(sy1))); ++j)
                for (int i = static_cast<int>(sx0); i < std::max(static_cast<int>(sx0) + 1, static_cast<int>(std::ceil(sx1))); ++i) {
                    if (!inside(i, j)) continue;
                    const Rgba& c = at(i, j);
                    r += c.r * c.a;
                    g += c.g * c.a;
                    b += c.b * c.a;
                    a += c.a;
                    n += 1;
                }
            // Alpha is averaged over the source pixels actually read, so clipped samples do not
            // thin it.
            out.at(x, y) = a > 0 ? Rgba{r / a, g / a, b / a, a / n} : Rgba{};
        }
    return out;
}

}  // namespace forge
