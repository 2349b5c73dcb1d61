#include "Forges.h"
#include "Output.h"
#include "Paint.h"

namespace forge {

// The mouse pointer: the hot spot is the picture's top-left pixel, so the tip sits there.
Image paintCursor() {
    Image img(16, 24);
    const std::vector<V2> arrow = {{0.35, 0.35}, {0.35, 17.6}, {4.6, 13.6}, {7.7, 20.9}, {10.6, 19.7}, {7.6, 12.6}, {12.9, 12.6}};
    shade(img, 4, [&](double x, double y) {
        const double d = sdPolygon(arrow, {x, y});
        if (d > 0) return Rgba{};
        if (d > -1.15) return rgb(0.02f, 0.02f, 0.06f);
        // A faint vertical fall-off gives the face some depth without losing crispness.
        const float t = static_cast<float>(y / 22.0);
        return mix(rgb(1, 1, 1), rgb(0.78f, 0.84f, 0.95f), t);
    });
    return img;
}

void forgeCursor(Output& out) { out.bmp("arrow.bmp", paintCursor(), kKeyBlue); }

}  // namespace forge
