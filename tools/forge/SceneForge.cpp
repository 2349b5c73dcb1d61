/*
 * Paints the scene pictures procedurally and writes each one through Output as a JPEG or as a BMP
 * keyed on kKeyBlack: trade goods, planet hub views, dialogue portraits, awards, a blueprint and
 * title art. Every shape is a signed-distance Field, negative inside. Small factories build these
 * fields, unite (min) and cut (max with the negated field) combine them, and flat (solid fill) or
 * blob (a bulge shaded from the field's gradient) paints them. A picture starts from a backdrop
 * and is then layered back to front, so the order of the calls decides what covers what. Portraits
 * pass one Face record through paintPerson around a fixed centre x of 128. Every random layout
 * comes from an Rng seeded with a fixed constant.
 */
#include <cmath>
#include <functional>

#include "FontForge.h"
#include "Forges.h"
#include "Output.h"
#include "Paint.h"
#include "ShipModel.h"
#include "shell/DataManifest.h"

namespace forge {

namespace {

using Field = std::function<double(V2)>;  // signed distance in pixels

// Wraps litSphere with one fixed SphereLook so every blob shares the same lighting. nx and ny are
// the in-plane parts of the surface normal; blob keeps their length below 1.
Rgba sphereLit(Rgba base, double nx, double ny, double gloss) {
    return litSphere(base, nx, ny, gloss, SphereLook{0.35, 0.75, 30});
}

// Fills a shape with a colour, shaded as a soft bulge (the normal follows the distance).
void blob(Image& img, const Field& f, Rgba colour, double depth = 8, double gloss = 0.25, bool outline = true) {
    // The callback gives a colour for each sample point and returns an empty Rgba outside the
    // shape.
    shade(img, 3, [&](double x, double y) {
        const double d = f({x, y});
        if (d > 0) return Rgba{};
        // With outline on, the band from 1.2 px inside up to the edge gets a dark rim. A point 0.5
        // px inside gets the rim colour, not the shading.
        if (outline && d > -1.2) return mix(scaled(colour, 0.3f), rgb(0, 0, 0), 0.3f);
        const double e = 0.7;
        // Central differences with a 0.7 px step estimate the field's gradient, which points
        // outward. It becomes the direction of the tilted normal.
        const double gx = f({x + e, y}) - f({x - e, y}), gy = f({x, y + e}) - f({x, y - e});
        // The tiny offset keeps the division finite where the gradient vanishes, such as the exact
        // centre of a circle.
        const double gl = std::hypot(gx, gy) + 1e-9;
        // The tilt is largest at the edge and fades to zero at depth pixels inside. With depth 8:
        // at d = 0, k = 0.85; at d = -4, k = 0.425; at d = -8 or deeper, k = 0 and the surface
        // faces the viewer. A larger depth gives a broader, softer bulge.
        const double k = std::clamp(1 + d / depth, 0.0, 1.0) * 0.85;
        return sphereLit(colour, gx / gl * k, gy / gl * k, gloss);
    });
}

// Hard-edged fill with no shading. Points on the boundary (d = 0) count as inside.
void flat(Image& img, const Field& f, Rgba colour) {
    shade(img, 3, [&](double x, double y) { return f({x, y}) <= 0 ? colour : Rgba{}; });
}

// Each factory returns a closure that captures its parameters by value, so the Field stays valid
// after the arguments are gone.
Field circle(double cx, double cy, double r) {
    return [=](V2 p) { return sdCircle(p, {cx, cy}, r); };
}
Field ellipse(double cx, double cy, double rx, double ry) {
    return [=](V2 p) { return sdEllipse(p, {cx, cy}, {rx, ry}); };
}
Field box(double cx, double cy, double hw, double hh, double r = 0) {
    return [=](V2 p) { return sdBox(p, {cx, cy}, {hw, hh}, r); };
}
Field poly(std::vector<V2> pts) {
    return [=](V2 p) { return sdPolygon(pts, p); };
}
// Subtracting w from the segment distance gives a capsule, so w is half the stroke's thickness,
// not its full width.
Field line(double x0, double y0, double x1, double y1, double w) {
    return [=](V2 p) { return sdSegment(p, {x0, y0}, {x1, y1}) - w; };
}
// The minimum of two distances is the union of the shapes. cut below takes max(a, -b), which keeps
// a and removes b.
Field unite(Field a, Field b) {
    return [=](V2 p) { return std::min(a(p), b(p)); };
}
// Many small dots as one shape, so they are painted in a single pass.
Field dots(std::vector<V2> centres, double r) {
    // Starting from 1e9 means an empty centre list yields a huge positive distance, so nothing is
    // painted. Each sample costs one length per centre.
    return [=](V2 p) {
        double d = 1e9;
        for (const V2& c : centres) d = std::min(d, length(p - c));
        return d - r;
    };
}
Field cut(Field a, Field b) {
    return [=](V2 p) { return std::max(a(p), -b(p)); };
}

Image gradient(int w, int h, Rgba top, Rgba bottom) {
    Image img(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            // Row 0 gets top and the last row gets bottom. The colour is linear in y, and alpha is
            // forced to 1 so the backdrop is opaque.
            Rgba c = mix(top, bottom, static_cast<float>(y) / (h - 1));
            c.a = 1;
            img.at(x, y) = c;
        }
    return img;
}

// A product shot: a spotlight on a dark backdrop with a floor shadow.
Image studio(int w, int h, Rgba tint) {
    Image img(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            // Distance from the spotlight centre at half width and 40% height, with each axis
            // divided by the picture's size so the falloff follows its aspect. Brightness is 0.9 -
            // 1.6·d, floored at 0.15. On a 128 picture the corner (0,0) has d ≈ 0.64, which gives
            // -0.12 before the floor, so 0.15.
            const double d = std::hypot((x - w * 0.5) / w, (y - h * 0.4) / h);
            Rgba c = scaled(tint, static_cast<float>(std::max(0.15, 0.9 - d * 1.6)));
            c.a = 1;
            img.at(x, y) = c;
        }
    shade(img, 2, [&](double x, double y) {
        // Floor shadow ellipse centred at 86% of the height, with radii of 34% of the width and 6%
        // of the height. Its alpha falls linearly from 0.45 at the centre to 0 at the rim.
        const double d = std::hypot((x - w * 0.5) / (w * 0.34), (y - h * 0.86) / (h * 0.06));
        return d < 1 ? rgb(0, 0, 0, static_cast<float>(0.45 * (1 - d))) : Rgba{};
    });
    return img;
}

// Interiors behind portraits.
Image bridgeBackdrop(int w, int h, Rgba light, uint32_t seed) {
    Image img = gradient(w, h, hex(0x10162a), hex(0x1c2438));
    // Windows onto space across the top, consoles below.
    Image stars = paintStarfield(w, h / 2, seed, hex(0x302050), hex(0x102040), 0.006);
    // Rows 10 to h/2-10 show stars, except where x modulo a third of the width is 8 or less. Those
    // strips stay wall, which splits the band into three windows; for w = 256 they start at x = 0,
    // 85.3 and 170.7.
    for (int y = 10; y < h / 2 - 10; ++y)
        for (int x = 0; x < w; ++x)
            if (std::fmod(x, w / 3.0) > 8) img.at(x, y) = stars.at(x, y);
    // The half-width of w covers the full width. A half-height of 16% of h centred at 86% fills
    // from 70% of the height down past the bottom edge, which makes the console band.
    flat(img, box(w / 2.0, h * 0.86, w, h * 0.16), hex(0x2a3040));
    Rng rng(seed);
    // Fourteen lamps at random spots inside the console band, each a Gaussian glow exp(-d²/6) in
    // the light colour. The lamp spread varies with the seed, so each bridge looks different.
    for (int i = 0; i < 14; ++i) {
        const double x = rng.range(10, w - 10), y = rng.range(h * 0.74, h * 0.95);
        glow(img, [&](double px, double py) {
            const double d = std::hypot(px - x, py - y);
            return Rgba{static_cast<float>(light.r * std::exp(-d * d / 6)), static_cast<float>(light.g * std::exp(-d * d / 6)),
                        static_cast<float>(light.b * std::exp(-d * d / 6)), 1};
        });
    }
    return img;
}

Image libraryBackdrop(int w, int h) {
    Image img = gradient(w, h, hex(0x2a1a10), hex(0x3a2414));
    // The fixed seed gives the same shelves in every run.
    Rng rng(77);
    for (int shelf = 0; shelf < 4; ++shelf) {
        // Four shelves 62 px apart, starting at y 10. Each plank sits 56 px below its shelf's top.
        const double y0 = 10 + shelf * 62;
        flat(img, box(w / 2.0, y0 + 56, w, 3), hex(0x5a3a20));
        double x = 2;
        // Books are laid left to right, each 6–14 px wide with a 1 px gap, until x passes w. The
        // last book can run past the right edge.
        while (x < w) {
            const double bw = rng.range(6, 14), bh = rng.range(36, 52);
            // Two random draws blend among three base hues: the second two first, then that result
            // with the first.
            const Rgba c = mix(hex(0x6a1a1a), mix(hex(0x1a3a6a), hex(0x2a5a2a), static_cast<float>(rng.unit())), static_cast<float>(rng.unit()));
            // The box is centred at y0+54-bh/2, so every book stands on y0+54 and only its height
            // varies. The 0.5 trim leaves a thin seam between books.
            flat(img, box(x + bw / 2, y0 + 54 - bh / 2, bw / 2 - 0.5, bh / 2), c);
            // A thin gold band placed 70% of the book's height above its base.
            flat(img, box(x + bw / 2, y0 + 54 - bh * 0.7, bw / 2 - 0.5, 1.2), hex(0xd0b060));
            x += bw + 1;
        }
    }
    return img;
}

// What the person wears below the neck.
enum class Clothing { Uniform, Cardigan, FlightSuit, Tunic };

// Everything one portrait needs, in pixels on a 256-wide canvas, with the head centred at y 122.
// Left at their defaults, the fields draw a plain uniformed person; paintClothing, paintHead,
// paintFeatures and paintHeadgear each read their own part.
struct Face {
    Rgba skin = hex(0xe0b090);
    Rgba hair = hex(0x4a3020);
    Rgba uniform = hex(0x2a4a8a);
    Rgba eyes = hex(0x3a6a9a);
    // A negative value also slants the brows in paintFeatures.
    double mouthCurve = 0.3;  // positive smiles
    // Head and build: half-width and half-height of the skull, how square the jaw is (0 an
    // egg, 1 a block), the eyes' distance from the middle, and the shoulders' half-width.
    double headW = 50, headH = 62, jaw = 0, eyeSpread = 20, eyeSize = 1, shoulders = 112, neck = 20;
    double noseLength = 22, noseWidth = 1.3, mouthWidth = 17;
    Clothing clothing = Clothing::Uniform;
    // helmet suppresses both hair layers. silly only changes the helmet's style when helmet is
    // set. eyepatch removes the right eye (side > 0) and its brow.
    bool glasses = false, eyepatch = false, beard = false, bald = false, helmet = false, silly = false,
         scar = false, hat = false;
    bool bun = false, freckles = false, stubble = false, wrinkles = false;
};

void paintClothing(Image& img, const Face& f, double cx) {
    const double sw = f.shoulders;
    // The body ellipse is centred below the bottom edge (262 on a 256 canvas), so only its top
    // shows, as shoulders. The neck box drawn next sits on top of it in a darker skin tone.
    blob(img, unite(ellipse(cx, 262, sw, 70), box(cx, 250, sw * 0.45, 40, 10)), f.uniform, 30, 0.15);
    blob(img, box(cx, 200, f.neck, 24, 8), scaled(f.skin, 0.85f), 10, 0.05);
    switch (f.clothing) {
        case Clothing::Uniform:
            // A V-shaped collar band in a lighter shade of the uniform colour.
            flat(img,
                 poly({{cx - 34, 200}, {cx, 232}, {cx + 34, 200}, {cx + 26, 214}, {cx, 240}, {cx - 26, 214}}),
                 scaled(f.uniform, 1.35f));
            break;
        case Clothing::Cardigan:
            // A high-necked jumper under an open cardigan, with a brooch.
            blob(img, ellipse(cx, 210, f.neck + 14, 11), hex(0xd8c8a8), 8, 0.1);
            // Seven ribbing strokes for i from -3 to 3. Their lower ends are spaced 6.5 px against
            // 6 at the top, so they fan out slightly.
            for (int i = -3; i <= 3; ++i)
                flat(img, line(cx + i * 6, 202, cx + i * 6.5, 218, 0.6), hex(0xb8a888));
            // The cardigan fronts are two triangles running from each shoulder to the neck
            // opening, darker than the uniform.
            blob(img,
                 unite(poly({{cx - sw, 256}, {cx - 30, 212}, {cx - 10, 256}}),
                       poly({{cx + sw, 256}, {cx + 30, 212}, {cx + 10, 256}})),
                 scaled(f.uniform, 0.7f), 12, 0.1);
            for (int i = 0; i < 3; ++i) blob(img, circle(cx - 16, 228 + i * 12, 2.6), hex(0xe0d0a0), 2, 0.6);
            blob(img, circle(cx + 20, 232, 5), hex(0x40a0a0), 3, 0.9);
            break;
        case Clothing::FlightSuit:
            // Padded suit with harness straps, a buckle and a collar ring for the helmet.
            blob(img, box(cx, 208, f.neck + 16, 8, 6), hex(0x505860), 6, 0.5);
            // Each strap runs diagonally from the outer shoulder (±62) down to the chest (±18),
            // one on each side.
            for (double side : {-1.0, 1.0})
                blob(img, line(cx + side * 62, 214, cx + side * 18, 256, 7), hex(0x2a2a2a), 5, 0.2);
            blob(img, box(cx, 244, 14, 10, 3), hex(0xb0b4b8), 4, 0.8);
            blob(img, circle(cx - 70, 238, 11), hex(0xe0c040), 5, 0.6);
            flat(img, poly({{cx - 76, 238}, {cx - 70, 230}, {cx - 64, 238}, {cx - 70, 246}}), hex(0x7a2a30));
            break;
        case Clothing::Tunic:
            // A bright tunic with a wide round collar and a comic-book star badge.
            blob(img, cut(ellipse(cx, 214, 50, 20), ellipse(cx, 206, 34, 14)), hex(0xf0f0e0), 6, 0.2);
            flat(
                img,
                [=](V2 p) {
                    // Polar distance from (cx+44, 240) minus 7+4·cos(5a), which makes five lobes
                    // whose radius swings between 3 and 11.
                    const double a = std::atan2(p.y - 240, p.x - cx - 44),
                                 r = std::hypot(p.y - 240, p.x - cx - 44);
                    return r - (7 + 4 * std::cos(5 * a));
                },
                hex(0xf0d040));
            break;
    }
}

void paintHead(Image& img, const Face& f, double cx) {
    const Field egg = ellipse(cx, 122, f.headW, f.headH);
    // A positive jaw adds a rounded box over the lower face. It widens and squares off as jaw
    // grows: jaw 1 gives a half-width of 0.95·headW and a corner radius of 6, against 18 as jaw
    // approaches 0.
    const Field head = f.jaw > 0 ? unite(egg, box(cx, 122 + f.headH * 0.4, f.headW * (0.55 + 0.4 * f.jaw),
                                                  f.headH * 0.45, 18 - 12 * f.jaw))
                                 : egg;
    // Back hair is drawn before the skin and is slightly larger and higher than the head, so only
    // a margin shows around it.
    if (!f.bald && !f.helmet) blob(img, ellipse(cx, 104, f.headW + 8, f.headH + 4), f.hair, 20, 0.2);
    // The bun is centred 10 px above the top of the skull.
    if (f.bun) blob(img, circle(cx, 122 - f.headH - 10, 22), f.hair, 12, 0.2);
    // Ears come before the head so the head's rim covers their inner edges.
    blob(img, unite(ellipse(cx - f.headW - 2, 124, 9, 14), ellipse(cx + f.headW + 2, 124, 9, 14)), f.skin, 6);
    blob(img, head, f.skin, 40, 0.15, true);
    // Stubble is limited to points inside the head and below y 146. The hash of the scaled
    // coordinates skips any sample under 0.6, so the speckle pattern is the same in every run.
    if (f.stubble)
        shade(img, 2, [&](double x, double y) {
            if (head({x, y}) > 0 || y < 146 ||
                hashUnit(static_cast<int>(x * 3), static_cast<int>(y * 3), 9) < 0.6)
                return Rgba{};
            return rgb(0.15f, 0.1f, 0.08f, 0.22f);
        });
    if (!f.bald && !f.helmet)
        blob(img, cut(ellipse(cx, 86, f.headW + 4, 36), ellipse(cx + 8, 104, f.headW, 24)), f.hair, 10, 0.2);
    // The beard is a lower-face ellipse with the mouth area cut out.
    if (f.beard) blob(img, cut(ellipse(cx, 150, f.headW - 2, 40), ellipse(cx, 140, 30, 18)), f.hair, 10, 0.1);
    if (f.freckles) {
        // The fixed seed keeps the freckles identical. Odd and even indices alternate sides,
        // giving 9 per cheek, and all the spots are painted in one pass as a single dots field.
        Rng rng(31);
        std::vector<V2> spots;
        for (int i = 0; i < 18; ++i) {
            const double side = i % 2 ? 1 : -1;
            const double x = cx + side * rng.range(16, 34);
            spots.push_back({x, rng.range(128, 142)});
        }
        flat(img, dots(spots, 1.2), scaled(f.skin, 0.72f));
    }
    if (f.wrinkles)
        for (double side : {-1.0, 1.0}) {
            // Two short crow's-feet strokes just outside each eye, then a longer crease from
            // beside the nose toward the mouth.
            flat(img, line(cx + side * (f.eyeSpread + 12), 114, cx + side * (f.eyeSpread + 17), 110, 0.7),
                 scaled(f.skin, 0.75f));
            flat(img, line(cx + side * (f.eyeSpread + 12), 122, cx + side * (f.eyeSpread + 17), 125, 0.7),
                 scaled(f.skin, 0.75f));
            flat(img, line(cx + side * 14, 142, cx + side * 22, 156, 0.8), scaled(f.skin, 0.78f));
        }
}

void paintFeatures(Image& img, const Face& f, double cx) {
    // Eyes and brows.
    for (double side : {-1.0, 1.0}) {
        // Eyes sit at y 118 and ±eyeSpread from the centre. eyeSize scales the white, the iris,
        // the pupil, the highlight radius and the brow height, but not the highlight's offset.
        const double ex = cx + side * f.eyeSpread, ey = 118, k = f.eyeSize;
        if (f.eyepatch && side > 0) continue;
        flat(img, ellipse(ex, ey, 9 * k, 6 * k), hex(0xf4f0e8));
        flat(img, circle(ex + 1, ey, 4.2 * k), f.eyes);
        flat(img, circle(ex + 1, ey, 2 * k), hex(0x0a0a0a));
        flat(img, circle(ex + 2.5, ey - 1.5, 1.1 * k), hex(0xffffff));
        // With a negative mouthCurve the brow ends move 3 px apart vertically in opposite
        // directions, mirrored between the two sides, for a 6 px slope. Otherwise the brows stay
        // level.
        const double tilt = side * (f.mouthCurve < 0 ? -3 : 0);
        flat(img, line(ex - 10, ey - 9 - 4 * k + tilt, ex + 10, ey - 9 - 4 * k - tilt, 2.2),
             scaled(f.hair, 0.8f));
    }
    if (f.eyepatch) {
        // The strap runs from the left temple at y 96 across to the right side at y 128, over the
        // covered eye.
        flat(img, line(cx - f.headW - 2, 96, cx + f.headW + 2, 128, 2), hex(0x101010));
        blob(img, ellipse(cx + f.eyeSpread + 1, 119, 13, 11), hex(0x181818), 6, 0.2);
    }
    if (f.glasses) {
        for (double side : {-1.0, 1.0})
            flat(
                img,
                [=](V2 p) {
                    // Taking the absolute distance to a circle of radius 13 and subtracting 1.5
                    // leaves a 3 px-wide ring, which is one lens rim.
                    return std::abs(sdCircle(p, {cx + side * f.eyeSpread, 118}, 13)) - 1.5;
                },
                hex(0x202020));
        // The bridge spans the gap between the inner edges of the two rims.
        flat(img, line(cx - f.eyeSpread + 13, 116, cx + f.eyeSpread - 13, 116, 1.5), hex(0x202020));
        // A chain from the frames' arms at the temples down to the collar.
        std::vector<V2> chain;
        for (double side : {-1.0, 1.0})
            for (int i = 0; i < 14; ++i)
                chain.push_back({cx + side * (f.headW + 3 + 6 * std::sin(i / 13.0 * kPi)), 122 + i / 13.0 * 84});
        flat(img, dots(chain, 1.1), hex(0xd0b050));
    }
    if (f.scar) flat(img, line(cx - 30, 100, cx - 12, 140, 1.6), hex(0xa04040));
    // Nose and mouth.
    flat(
        img,
        [=](V2 p) {
            // The nose is a stroke leaning right, from (cx+2, 120) to (cx+6, 120+noseLength), with
            // noseWidth as its half-width.
            return std::abs(sdSegment(p, {cx + 2, 120}, {cx + 6, 120 + f.noseLength})) - f.noseWidth;
        },
        scaled(f.skin, 0.7f));
    flat(
        img,
        [=](V2 p) {
            // The mouth follows a parabola, y = 152 - mouthCurve·0.0045·dx², so a positive curve
            // raises the corners. With mouthCurve 2 and dx 24 they rise by about 5.2 px; the
            // default 0.3 with dx 17 raises them only 0.39 px.
            const double curve = 152 + f.mouthCurve * 0.0045 * (p.x - cx) * (p.x - cx) * -1;
            // The band is 4 px thick. Past mouthWidth the extra horizontal distance is added, so
            // the line tapers to a point about 2 px beyond ±mouthWidth.
            return std::abs(p.y - curve) - 2.0 + std::max(0.0, std::abs(p.x - cx) - f.mouthWidth);
        },
        hex(0x803838));
}

// Headgear is painted last so it covers the hair and the top of the head. hat is checked
// separately from helmet, so both can be drawn.
void paintHeadgear(Image& img, const Face& f, double cx) {
    if (f.helmet) {
        const Rgba shell = f.silly ? hex(0xf0c020) : hex(0x707880);
        if (f.silly) {
            // The contact's pride: a round plastic helmet with a fin and two lamps.
            blob(img, cut(ellipse(cx, 92, f.headW + 12, 58), box(cx, 150, 70, 42)), shell, 25, 0.7);
            blob(img, poly({{cx - 8, 40}, {cx - 4, 2}, {cx + 4, 2}, {cx + 8, 40}}), hex(0xe03030), 6, 0.6);
            blob(img, circle(cx - 44, 92, 9), hex(0x30a0e0), 6, 0.8);
            blob(img, circle(cx + 44, 92, 9), hex(0x30a0e0), 6, 0.8);
            flat(img, box(cx, 100, f.headW + 6, 3), scaled(shell, 0.6f));
        } else {
            // A pilot's hard helmet with its visor pushed up and ear guards.
            blob(img, cut(ellipse(cx, 96, f.headW + 14, 62), box(cx, 150, 80, 40)), shell, 25, 0.5);
            blob(img, cut(ellipse(cx, 80, f.headW + 10, 28), ellipse(cx, 98, f.headW + 6, 18)), hex(0x2a3a5a),
                 10, 0.9);
            for (double side : {-1.0, 1.0})
                blob(img, box(cx + side * (f.headW + 8), 122, 10, 20, 5), scaled(shell, 0.8f), 6, 0.4);
            flat(img, line(cx - 20, 44, cx + 20, 44, 2), hex(0xa02a30));
        }
    }
    if (f.hat) {
        blob(img, ellipse(cx, 64, 74, 14), hex(0x2a1a3a), 8, 0.2);
        blob(img, box(cx, 44, 40, 24, 8), hex(0x3a2a4a), 10, 0.2);
        flat(img, box(cx, 58, 40, 4), hex(0xc0a040));
    }
}

void paintPerson(Image& img, const Face& f) {
    // 128 is the middle of the 256 portrait. The four layers go clothing, head, features,
    // headgear, so each one covers the one before it.
    const double cx = 128;
    paintClothing(img, f, cx);
    paintHead(img, f, cx);
    paintFeatures(img, f, cx);
    paintHeadgear(img, f, cx);
}

void paintRobot(Image& img, bool angry, Rgba metal) {
    const double cx = 128;
    // The torso is centred below the bottom edge, like the human shoulders.
    blob(img, unite(ellipse(cx, 262, 110, 64), box(cx, 240, 60, 40, 8)), scaled(metal, 0.8f), 30, 0.4);
    blob(img, box(cx, 200, 16, 20, 2), hex(0x404448), 6, 0.3);
    blob(img, box(cx, 118, 62, 62, 12), metal, 24, 0.6);
    blob(img, line(cx + 30, 54, cx + 40, 20, 2.5), hex(0x909498), 3, 0.5);
    // The antenna tip glows orange at (cx+40, 18), just above the stroke's upper end at y 20.
    glow(img, [&](double x, double y) {
        const double d = std::hypot(x - cx - 40, y - 18);
        return Rgba{static_cast<float>(std::exp(-d * d / 20)), static_cast<float>(0.2 * std::exp(-d * d / 20)), 0, 1};
    });
    const Rgba eye = angry ? hex(0xff2a1a) : hex(0x40c0ff);
    for (double side : {-1.0, 1.0}) {
        const double ex = cx + side * 26, ey = 110;
        flat(img, box(ex, ey, 16, 12, 3), hex(0x101418));
        // Each eye is a quad with a flat lower edge. Angry eyes have a top edge sloping 12 px and
        // calm eyes one sloping 8 px the other way, mirrored between the left and right eye by
        // side.
        Field shape = angry ? poly({{ex - 13, ey - 8 - side * 6}, {ex + 13, ey - 8 + side * 6}, {ex + 12, ey + 8}, {ex - 12, ey + 8}})
                            : poly({{ex - 12, ey - 4 + side * 4}, {ex + 12, ey - 4 - side * 4}, {ex + 12, ey + 8}, {ex - 12, ey + 8}});
        flat(img, shape, eye);
        glow(img, [&](double x, double y) {
            const double d = std::hypot(x - ex, y - ey);
            return Rgba{static_cast<float>(eye.r * std::exp(-d * d / 200) * 0.7), static_cast<float>(eye.g * std::exp(-d * d / 200) * 0.7),
                        static_cast<float>(eye.b * std::exp(-d * d / 200) * 0.7), 1};
        });
    }
    // Mouth grille: bent down when sad, a jagged line when angry.
    for (int i = 0; i < 7; ++i) {
        const double x = cx - 30 + i * 10;
        // Angry: the seven bars alternate between y 152 and 158 as a zigzag. Otherwise y = 160 -
        // 0.02·dx², so the middle bar (dx 0) sits at 160 and the outer bars (dx ±30) at 142.
        const double y = angry ? 152 + (i % 2) * 6 : 150 + 0.02 * (x - cx) * (x - cx) * -1 + 10;
        flat(img, box(x, y, 3, 6, 1), angry ? hex(0xff6040) : hex(0x80d0ff));
    }
    // A chest panel whose small indicator takes the eye colour, so it follows the mood.
    flat(img, box(cx - 40, 240, 16, 10, 2), hex(0x2a2e34));
    flat(img, box(cx - 40, 240, 10, 4, 1), eye);
}

Image textPicture(const std::string& fontFolder, const std::string& ttf, float px, const std::string& text, int spacing) {
    RasterFont font;
    std::string error;
    std::string chars;
    // Only the distinct characters are rasterised, so repeated letters cost nothing extra.
    for (char c : text)
        if (chars.find(c) == std::string::npos) chars += c;
    // If rasterising fails, the error text is dropped and a 1×1 picture is returned.
    if (!rasteriseFont(fontFolder, FontStyle{ttf, px, spacing, rgb(1, 1, 1), false}, chars, font, error)) return Image(1, 1);
    int w = 0;
    // The width adds each character's glyph width plus spacing, so a negative spacing tightens the
    // word. A character with no matching glyph adds nothing, and std::max keeps the width at least
    // 1 for empty text.
    for (char c : text)
        for (const auto& g : font.glyphs)
            if (g.code == c) w += g.width + spacing;
    Image img(std::max(1, w), font.picture.height());
    drawText(img, font, spacing, 0, 0, text);
    return img;
}

// Metallic lettering: the glyph coverage becomes a bevelled, lit surface.
void paintLettering(Image& target, const Image& text, int ox, int oy, Rgba top, Rgba bottom, Rgba edge) {
    const int w = text.width(), h = text.height();
    // Reads outside the glyph picture return zero coverage, so the neighbourhood loops below need
    // no bounds checks.
    auto a = [&](int x, int y) { return (x < 0 || y < 0 || x >= w || y >= h) ? 0.0f : text.at(x, y).a; };
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const float cov = a(x, y);
            // Outline: coverage of the neighbourhood.
            float around = 0;
            // The maximum coverage over a 5×5 window dilates the glyph by 2 px. The edge colour is
            // blended with that alpha before the fill, so it shows only as a border.
            for (int j = -2; j <= 2; ++j)
                for (int i = -2; i <= 2; ++i) around = std::max(around, a(x + i, y + j));
            if (around > 0) target.blend(ox + x, oy + y, Rgba{edge.r, edge.g, edge.b, around});
            if (cov <= 0) continue;
            // The coverage gradient is non-zero only near glyph edges, so flat interiors keep the
            // plain top-to-bottom blend.
            const double gx = a(x + 1, y) - a(x - 1, y), gy = a(x, y + 1) - a(x, y - 1);
            Rgba c = mix(top, bottom, static_cast<float>(y) / h);
            // shine = 0.6·gx + 0.7·gy, clamped to ±1. Edges where coverage rises to the right or
            // downward (left and top edges) lighten, and opposite edges darken, each by up to half
            // strength.
            const double shine = std::clamp(-(gx * -0.6 + gy * -0.7), -1.0, 1.0);
            c = mix(c, shine > 0 ? rgb(1, 1, 1) : rgb(0, 0, 0), static_cast<float>(std::abs(shine) * 0.5));
            // Adds a thin highlight line across rows within 1 px of 48% of the height.
            if (std::abs(y - h * 0.48) < 1.0) c = mix(c, rgb(1, 1, 1), 0.35f);
            c.a = cov;
            target.blend(ox + x, oy + y, c);
        }
}

ShipModel heroShip() {
    // The player's kind of ship for scene pictures: a sleek independent fighter.
    ShipModel m;
    // Coordinates are in unit model space, with the nose at x 0.95 and the engine at x -0.82.
    m.parts.push_back(polygonPart(mirrored({{0.3, -0.1}, {0.05, -0.8}, {-0.2, -0.85}, {-0.35, -0.12}}), hex(0x4b86c8), 0.08));
    m.parts.push_back(polygonPart(mirrored({{0.95, 0}, {0.5, -0.14}, {-0.7, -0.16}, {-0.8, 0}}), hex(0xe8ecf0), 0.12));
    m.parts.push_back(glassPart({0.35, 0}, {0.2, 0.08}, hex(0x3a6fa8)));
    m.engines.push_back({{-0.82, 0}, 0.18, hex(0x5ab8ff)});
    return m;
}

// Converts the heading from degrees to radians and renders with 3 samples. A squash of 1.0 is
// passed where no flattening is wanted.
void placeShip(Image& img, const ShipModel& m, double x, double y, double scale, double headingDeg, double squash = 0.8) {
    ShipView v;
    v.heading = headingDeg * kPi / 180;
    v.scale = scale;
    v.cx = x;
    v.cy = y;
    v.squash = squash;
    v.samples = 3;
    renderShip(m, img, v);
}

}  // namespace

// Each braced block paints one picture from scratch and writes it under its own file name, so the
// blocks do not depend on one another.
void forgeScenes(Output& out, const std::string& fontFolder) {
    // Trade goods.
    {
        Image img = studio(128, 128, hex(0x506080));
        blob(img, circle(64, 62, 36), hex(0xf4f0e6), 30, 0.3);
        for (double side : {-1.0, 1.0})
            for (int i = 0; i < 9; ++i) {
                // Stitches along two mirrored arcs, x = 64 ± (22 - 10t²), with t going from -0.9
                // to 0.9 in 9 steps. At t = 0 they are 22 px out; at the ends they are 13.9 px
                // out, at y 33.2 and 90.8.
                const double t = -0.9 + i * 0.225, x = 64 + side * (22 - 10 * t * t), y = 62 + t * 32;
                flat(img, line(x - 3, y - 2, x + 3, y + 2, 0.9), hex(0xc02020));
            }
        out.jpeg("baseball.jpg", img);
    }
    {
        Image img = studio(128, 128, hex(0x605070));
        blob(img, ellipse(70, 84, 46, 12), hex(0x1a3a8a), 8, 0.2);
        // The box removes everything below y 84 from the crown ellipse, leaving a dome above the
        // brim drawn before it.
        blob(img, cut(ellipse(58, 72, 36, 32), box(58, 100, 50, 16)), hex(0x2a4aa8), 22, 0.2);
        blob(img, circle(58, 41, 4), hex(0x1a3a8a), 3);
        flat(img, box(58, 64, 12, 9, 2), hex(0xf0f0f0));
        flat(img, box(58, 64, 7, 5), hex(0xd02020));
        out.jpeg("baseballhat.jpg", img);
    }
    {
        Image img = studio(128, 128, hex(0x504a40));
        // Each row is an x, y pair for the centre of one bar: three at y 86, two at y 62 and one
        // at y 40, stacked as a pyramid. Each bar is a trapezoid 40 px wide at the base and 28 at
        // the top.
        const double rows[][3] = {{42, 86, 0}, {86, 86, 0}, {64, 86, 1}, {53, 62, 0}, {75, 62, 0}, {64, 40, 0}};
        for (const auto& r : rows) blob(img, poly({{r[0] - 20, r[1] + 10}, {r[0] + 20, r[1] + 10}, {r[0] + 14, r[1] - 10}, {r[0] - 14, r[1] - 10}}), hex(0xe0b040), 6, 0.9);
        out.jpeg("latinum.jpg", img);
    }
    {
        Image img = studio(128, 128, hex(0x405a50));
        blob(img, box(64, 78, 36, 22, 4), hex(0x707a84), 10, 0.5);
        // Three glowing capsules, 24 px apart, stand on the grey base.
        for (int i = 0; i < 3; ++i) {
            blob(img, box(40 + i * 24, 44, 7, 18, 6), hex(0x40d0a0), 7, 0.9);
            glow(img, [&](double x, double y) {
                const double d = std::hypot(x - 40 - i * 24, y - 44);
                return Rgba{0.1f * static_cast<float>(std::exp(-d * d / 200)), 0.8f * static_cast<float>(std::exp(-d * d / 200)),
                            0.5f * static_cast<float>(std::exp(-d * d / 200)), 1};
            });
        }
        // Five rings, 15 px apart, made the same way as the lens rims.
        for (int i = 0; i < 5; ++i) flat(img, [=](V2 p) { return std::abs(sdCircle(p, {34 + i * 15.0, 80}, 5)) - 1.2; }, hex(0xd08a30));
        out.jpeg("moldeboog.jpg", img);
    }
    {
        Image img = studio(128, 128, hex(0x503a50));
        blob(img, poly({{30, 62}, {80, 52}, {92, 58}, {92, 70}, {80, 74}, {30, 72}}), hex(0xc0c8d0), 8, 0.8);
        for (int i = 0; i < 3; ++i) blob(img, ellipse(50 + i * 10, 62, 3, 12), hex(0xd04040), 4, 0.6);
        blob(img, poly({{34, 70}, {52, 70}, {46, 104}, {30, 100}}), hex(0x5a3a2a), 6, 0.2);
        blob(img, circle(98, 64, 7), hex(0x60f0ff), 5, 0.9);
        glow(img, [&](double x, double y) {
            const double d = std::hypot(x - 100, y - 64);
            return Rgba{0.2f * static_cast<float>(std::exp(-d * d / 120)), 0.9f * static_cast<float>(std::exp(-d * d / 120)),
                        static_cast<float>(std::exp(-d * d / 120)), 1};
        });
        out.jpeg("raygun.jpg", img);
    }
    {
        Image img = studio(128, 128, hex(0x404a60));
        blob(img, box(64, 90, 24, 22, 5), hex(0x9aa4ae), 10, 0.6);
        blob(img, box(64, 46, 22, 18, 6), hex(0xb0b8c0), 10, 0.6);
        for (double side : {-1.0, 1.0}) {
            blob(img, line(64 + side * 28, 76, 64 + side * 36, 104, 5), hex(0x8a929a), 5, 0.5);
            flat(img, circle(64 + side * 9, 44, 4.5), hex(0x40d0ff));
        }
        flat(img, box(64, 56, 10, 2), hex(0x303840));
        blob(img, line(64, 28, 64, 16, 1.5), hex(0x808890), 2);
        blob(img, circle(64, 15, 3), hex(0xff4040), 2, 0.8);
        out.jpeg("robot.jpg", img);
    }
    {
        Image img = studio(128, 128, hex(0x5a4030));
        blob(img, unite(box(52, 80, 18, 30, 6), box(52, 38, 6, 16, 2)), hex(0x8a4a10), 14, 0.9);
        blob(img, box(52, 78, 13, 12, 2), hex(0xf0e0b0), 4, 0.2);
        flat(img, box(52, 78, 8, 2), hex(0x803010));
        blob(img, box(90, 92, 14, 16, 3), hex(0xc0d0d8), 8, 0.9);
        blob(img, box(90, 98, 12, 9, 2), hex(0xc07a20), 6, 0.6);
        out.jpeg("whisky.jpg", img);
    }
    {
        Image img = studio(128, 128, hex(0x404858));
        blob(img, box(62, 70, 30, 14, 7), hex(0xa8b0b8), 10, 0.6);
        for (double x : {40.0, 52.0, 74.0, 86.0}) blob(img, box(x, 94, 4, 12, 2), hex(0x7a8288), 4, 0.5);
        blob(img, box(98, 52, 16, 13, 5), hex(0xb8c0c8), 8, 0.6);
        blob(img, poly({{92, 40}, {96, 26}, {102, 40}}), hex(0x8a929a), 3, 0.4);
        flat(img, circle(104, 50, 3), hex(0x40ff80));
        blob(img, line(32, 64, 22, 48, 2.5), hex(0x8a929a), 3, 0.4);
        out.jpeg("robodog.jpg", img);
    }
    {
        Image img = studio(128, 128, hex(0x4a4060));
        blob(img, ellipse(64, 70, 36, 32), hex(0xc0a8d0), 20, 0.6);
        blob(img, unite(poly({{32, 52}, {38, 18}, {56, 42}}), poly({{96, 52}, {90, 18}, {72, 42}})), hex(0xb098c0), 6, 0.5);
        for (double side : {-1.0, 1.0}) {
            flat(img, ellipse(64 + side * 14, 64, 7, 9), hex(0x40ff90));
            flat(img, ellipse(64 + side * 14, 64, 2, 7), hex(0x103020));
            for (int i = -1; i <= 1; ++i) flat(img, line(64 + side * 20, 82 + i * 4, 64 + side * 42, 80 + i * 8, 0.8), hex(0x404040));
        }
        flat(img, poly({{60, 76}, {68, 76}, {64, 81}}), hex(0xe06080));
        out.jpeg("robocat.jpg", img);
    }
    {
        Image img = studio(128, 128, hex(0x503030));
        Field body = unite(line(54, 18, 54, 84, 7), unite(circle(70, 92, 17), line(78, 88, 92, 54, 9)));
        blob(img, body, hex(0xd8a830), 10, 0.9);
        blob(img, ellipse(92, 50, 14, 9), hex(0xe8b840), 6, 0.9);
        for (int i = 0; i < 5; ++i) blob(img, circle(48, 30 + i * 11, 3.2), hex(0xf0e0a0), 2, 0.9);
        blob(img, line(54, 18, 40, 10, 2.5), hex(0x303030), 2, 0.5);
        out.jpeg("sax.jpg", img);
    }

    // Planet hub pictures.
    {
        // Three copies of the hero ship at shrinking scales and different headings over a planet
        // centred below the picture.
        Image img = paintStarfield(256, 128, 701, hex(0x302050), hex(0x103050), 0.004);
        paintPlanetInto(img, 128, 330, 240, 0, 702);
        placeShip(img, heroShip(), 70, 50, 30, 20);
        placeShip(img, heroShip(), 170, 70, 22, 160);
        placeShip(img, heroShip(), 215, 36, 14, 200);
        out.jpeg("planetships.jpg", img);
    }
    {
        Image img = gradient(256, 128, hex(0x402a20), hex(0x8a5a30));
        Rng rng(703);
        // Sixteen stalls whose colours cycle with i % 3, each with a darker line across its
        // middle. Four dark figures follow, each a head circle over a body box.
        for (int i = 0; i < 16; ++i) {
            const double x = rng.range(10, 246), y = rng.range(60, 110), s = rng.range(10, 18);
            const Rgba c = i % 3 == 0 ? hex(0x3a6a9a) : i % 3 == 1 ? hex(0x9a5a2a) : hex(0x6a8a4a);
            blob(img, box(x, y, s, s * 0.7, 1.5), c, 6, 0.2);
            flat(img, box(x, y, s, 1), scaled(c, 0.6f));
        }
        for (int i = 0; i < 4; ++i) blob(img, unite(circle(30 + i * 60, 88, 6), box(30 + i * 60, 106, 6, 14, 3)), hex(0x2a2020), 6, 0.1);
        out.jpeg("planettrade.jpg", img);
    }
    {
        Image img = gradient(256, 128, hex(0x0a1020), hex(0x142040));
        flat(img, box(128, 60, 112, 48, 4), hex(0x0a2a4a));
        // A board with five lines and five tabs. Only the second tab (i == 1) is highlighted.
        for (int i = 0; i < 5; ++i) flat(img, line(30, 24 + i * 18, 150, 24 + i * 18, 1.2), hex(0x40a0e0));
        for (int i = 0; i < 5; ++i) flat(img, box(180, 24 + i * 18, 20, 5, 1), i == 1 ? hex(0xf0c040) : hex(0x3a70a0));
        paintPlanetInto(img, 222, 60, 18, 4, 704);
        flat(img, box(128, 118, 128, 12), hex(0x2a3040));
        out.jpeg("planetmissions.jpg", img);
    }

    // Dialogue portraits and scenes.
    {
        // Faces are set up field by field from the defaults. Any field left alone keeps its Face
        // default.
        Image img = libraryBackdrop(256, 256);
        // The librarian: an older, narrow, long face with a silver bun, reading glasses on a
        // chain and a cardigan; slight of build.
        Face f;
        f.skin = hex(0xe8c0a0);
        f.hair = hex(0xd0d0d8);
        f.uniform = hex(0x6a2a4a);
        f.eyes = hex(0x4a7a5a);
        f.glasses = true;
        f.bun = true;
        f.wrinkles = true;
        f.mouthCurve = 0.5;
        f.headW = 42;
        f.headH = 64;
        f.eyeSpread = 17;
        f.eyeSize = 0.85;
        f.shoulders = 88;
        f.neck = 15;
        f.noseLength = 26;
        f.noseWidth = 1.0;
        f.mouthWidth = 12;
        f.clothing = Clothing::Cardigan;
        paintPerson(img, f);
        out.jpeg("librarian.jpg", img);
    }
    {
        Image img = bridgeBackdrop(256, 256, hex(0x40c0ff), 711);
        // The same painter gives both robot pictures; the angry flag and the metal colour are the
        // only differences.
        paintRobot(img, false, hex(0x8a96a2));
        out.jpeg("sadrobotbridge.jpg", img);
    }
    {
        Image img = bridgeBackdrop(256, 256, hex(0xff4020), 712);
        paintRobot(img, true, hex(0x5a6068));
        out.jpeg("angryrobotbridge.jpg", img);
    }
    {
        Image img = bridgeBackdrop(256, 256, hex(0xffa040), 713);
        // The Muterran pilot: broad and square-jawed, stubbled and scowling, in a padded
        // flight suit with a harness, helmet visor up, patch over one eye.
        Face f;
        f.skin = hex(0xb07a58);
        f.hair = hex(0x2a1a10);
        f.uniform = hex(0x4a5a3a);
        f.eyepatch = true;
        f.stubble = true;
        f.mouthCurve = -0.8;
        f.helmet = true;
        f.headW = 58;
        f.headH = 60;
        f.jaw = 1;
        f.eyeSpread = 22;
        f.eyeSize = 0.9;
        f.shoulders = 126;
        f.neck = 30;
        f.noseWidth = 2.2;
        f.mouthWidth = 20;
        f.clothing = Clothing::FlightSuit;
        paintPerson(img, f);
        out.jpeg("muterranpilot.jpg", img);
    }
    {
        Image img = paintStarfield(256, 256, 714, hex(0x203050), hex(0x402040), 0.004);
        paintPlanetInto(img, 128, 420, 260, 0, 715);
        // The ship is drawn before the flyers, so the flyers cover it.
        placeShip(img, heroShip(), 120, 80, 60, 10, 0.7);
        Rng rng(716);
        for (int i = 0; i < 60; ++i) {
            // Sixty small rhombi, each turned by a random angle a in [0, π). Their vertices lie 4
            // px out along a and 3 px out across it.
            const double x = rng.range(60, 200), y = rng.range(100, 200), a = rng.range(0, kPi);
            flat(img, poly({{x + 4 * std::cos(a), y + 4 * std::sin(a)}, {x - 3 * std::sin(a), y + 3 * std::cos(a)},
                            {x - 4 * std::cos(a), y - 4 * std::sin(a)}, {x + 3 * std::sin(a), y - 3 * std::cos(a)}}),
                 mix(hex(0xf0f0e0), hex(0xf0d080), static_cast<float>(rng.unit())));
        }
        out.jpeg("dropingflyers.jpg", img);
    }
    {
        Image img = bridgeBackdrop(256, 256, hex(0x60ff90), 717);
        // The contact: young, round-faced and freckled, big eyes and a wide grin, in a bright
        // tunic under the plastic helmet.
        Face f;
        f.skin = hex(0xf0c8a0);
        f.hair = hex(0xc06030);
        f.uniform = hex(0x2a8a5a);
        f.eyes = hex(0x6a4a2a);
        f.helmet = true;
        f.silly = true;
        f.freckles = true;
        f.mouthCurve = 2.0;
        f.headW = 54;
        f.headH = 56;
        f.eyeSpread = 21;
        f.eyeSize = 1.2;
        f.shoulders = 100;
        f.neck = 18;
        f.noseLength = 16;
        f.mouthWidth = 24;
        f.clothing = Clothing::Tunic;
        paintPerson(img, f);
        out.jpeg(vantrell::art::kContactPortrait, img);
    }
    {
        // Only colours and trait flags are set, so this face keeps the default proportions.
        Image img = bridgeBackdrop(256, 256, hex(0xc070ff), 718);
        Face f;
        f.skin = hex(0xb8c8b0);
        f.hair = hex(0x202020);
        f.uniform = hex(0x3a2a5a);
        f.beard = true;
        f.scar = true;
        f.hat = true;
        f.eyes = hex(0x9a2020);
        f.mouthCurve = -0.4;
        paintPerson(img, f);
        out.jpeg(vantrell::art::kRogueCaptainPortrait, img);
    }

    // Awards.
    {
        Image img = studio(128, 128, hex(0x3a3050));
        blob(img, box(64, 64, 40, 30, 3), hex(0xe8d8a8), 6, 0.1);
        for (double y : {34.0, 94.0}) blob(img, ellipse(64, y, 44, 7), hex(0xd0b880), 6, 0.2);
        for (int i = 0; i < 5; ++i) flat(img, line(36, 50 + i * 7, 92 - (i == 4) * 20, 50 + i * 7, 0.9), hex(0x6a5a40));
        blob(img, circle(86, 88, 8), hex(0xc02020), 5, 0.6);
        out.jpeg("scroll.jpg", img);
    }
    {
        Image img = studio(128, 128, hex(0x304050));
        blob(img, box(64, 64, 48, 30, 5), hex(0x2a5ab0), 5, 0.5);
        flat(img, box(64, 50, 48, 4), hex(0xf0c040));
        blob(img, box(38, 72, 12, 12, 2), hex(0xe0c0a0), 4, 0.1);
        for (int i = 0; i < 3; ++i) flat(img, line(58, 68 + i * 7, 100 - i * 8, 68 + i * 7, 1.0), hex(0xd0e0ff));
        out.jpeg("card.jpg", img);
    }
    {
        Image img = studio(128, 128, hex(0x403040));
        blob(img, poly({{46, 10}, {64, 10}, {70, 58}, {58, 62}}), hex(0xc02030), 4, 0.3);
        blob(img, poly({{82, 10}, {64, 10}, {58, 58}, {70, 62}}), hex(0x2040c0), 4, 0.3);
        std::vector<V2> star;
        for (int i = 0; i < 10; ++i) {
            // Ten points alternating between an outer radius of 26 and an inner radius of 11, 36°
            // apart, starting straight up at -π/2, which makes a five-pointed star.
            const double a = -kPi / 2 + i * kPi / 5, r = i % 2 ? 11 : 26;
            star.push_back({64 + r * std::cos(a), 84 + r * std::sin(a)});
        }
        blob(img, circle(64, 84, 30), hex(0xd0a030), 10, 0.9);
        blob(img, poly(star), hex(0xf0d060), 5, 0.9);
        out.jpeg("medal3.jpg", img);
    }
    {
        Image img = studio(128, 128, hex(0x305040));
        // A smaller copy of the round helmet from paintHeadgear, with the same fin and lamp
        // colours.
        blob(img, cut(ellipse(64, 74, 40, 38), box(64, 112, 50, 12)), hex(0xf0c020), 16, 0.8);
        blob(img, poly({{60, 38}, {62, 12}, {66, 12}, {68, 38}}), hex(0xe03030), 4, 0.6);
        blob(img, circle(28, 74, 7), hex(0x30a0e0), 4, 0.8);
        blob(img, circle(100, 74, 7), hex(0x30a0e0), 4, 0.8);
        flat(img, box(64, 82, 38, 2.5), hex(0xa07010));
        out.jpeg(vantrell::art::kHelmetAward, img);
    }

    // The generic ship picture: a blueprint.
    {
        Image img = gradient(128, 128, hex(0x0a2a5a), hex(0x103a70));
        // Grid lines every 16 px, from 0 to 128 inclusive, so 9 in each direction. A half-width of
        // 0.4 keeps them thin.
        for (int i = 0; i <= 128; i += 16) {
            flat(img, box(i, 64, 0.4, 64), hex(0x3a6aa0));
            flat(img, box(64, i, 64, 0.4), hex(0x3a6aa0));
        }
        const std::vector<V2> outline = {{110, 64}, {70, 48}, {52, 18}, {40, 18}, {44, 50}, {18, 54}, {18, 74}, {44, 78}, {40, 110}, {52, 110}, {70, 80}};
        // The absolute distance minus 1 turns the filled outline into a 2 px stroke.
        flat(img, [&](V2 p) { return std::abs(sdPolygon(outline, p)) - 1.0; }, hex(0xd8e8ff));
        flat(img, [&](V2 p) { return std::abs(sdCircle(p, {80, 64}, 8)) - 0.8; }, hex(0xd8e8ff));
        out.bmp("genericiso.bmp", img, kKeyBlack);
    }

    // Title pictures: the maker's logo, the title backdrop, the name and the intro.
    {
        Image logo = gradient(400, 228, hex(0x000000), hex(0x0a0a14));
        glow(logo, [&](double x, double y) {
            // Scaling y by 1.4 flattens the ring into an ellipse. exp(-(d-60)²/30) peaks where d
            // is 60.
            const double d = std::hypot(x - 200, (y - 90) * 1.4);
            const double ring = std::exp(-std::pow(d - 60, 2) / 30.0);
            return Rgba{static_cast<float>(ring * 1.0), static_cast<float>(ring * 0.55), static_cast<float>(ring * 0.15), 1};
        });
        placeShip(logo, heroShip(), 200, 90, 40, 45, 1.0);
        const Image words = textPicture(fontFolder, "DejaVuSans-Bold.ttf", 27, "EMBERLIGHT WORKS", 2);
        // The lettering is centred horizontally by offsetting half its width from x 200.
        paintLettering(logo, words, 200 - words.width() / 2, 168, hex(0xffe0a0), hex(0xd06020), hex(0x200800));
        out.jpeg("makerlogo400_228.jpg", logo);
    }
    {
        Image title = paintStarfield(800, 600, 720, hex(0x403080), hex(0x104060), 0.003);
        paintPlanetInto(title, 620, 700, 420, 0, 721);
        paintPlanetInto(title, 140, 420, 46, 5, 722);
        placeShip(title, heroShip(), 260, 300, 70, 20, 0.75);
        placeShip(title, heroShip(), 420, 360, 34, 15, 0.75);
        out.jpeg("titlescreen.jpg", title);
    }
    {
        const Image van = textPicture(fontFolder, "DejaVuSans-Bold.ttf", 100, "VAN", -2);
        const Image trell = textPicture(fontFolder, "DejaVuSans-Bold.ttf", 100, "TRELL", -2);
        Image w1(256, 96), w3(384, 96);
        // Both words share a baseline; VAN ends at its right edge, TRELL starts at its left.
        paintLettering(w1, van, std::max(3, 253 - van.width()), (96 - van.height()) / 2 + 2, hex(0xe8f0ff), hex(0x4a7ad8), hex(0x0a1430));
        paintLettering(w3, trell, 3, (96 - trell.height()) / 2 + 2, hex(0xe8f0ff), hex(0x4a7ad8), hex(0x0a1430));
        out.bmp(vantrell::art::kTitleWords[0], w1, kKeyBlack);
        out.bmp(vantrell::art::kTitleWords[2], w3, kKeyBlack);
        // The middle piece: a small ship streaking between the two words.
        Image w2(56, 52);
        // The middle piece is a small ship at heading 0 on a 56×52 canvas, scaled to fit between
        // the two words.
        ShipView v;
        v.heading = 0;
        v.scale = 22;
        v.cx = 30;
        v.cy = 24;
        renderShip(heroShip(), w2, v);
        out.bmp(vantrell::art::kTitleWords[1], w2, kKeyBlack);
    }
    {
        // Leaving Roboto space: a freed pilot's ship climbs away from a machine world.
        Image intro = paintStarfield(800, 600, 730, hex(0x503020), hex(0x203050), 0.003);
        paintPlanetInto(intro, 200, 760, 520, 1, 731);
        ShipModel robo;
        // A second ship model, with its own hull outline and a single lamp at the origin, drawn
        // twice at smaller scales than the hero ship.
        robo.parts.push_back(polygonPart(mirrored({{0.9, -0.2}, {0.6, -0.55}, {-0.6, -0.55}, {-0.85, -0.3}, {-0.85, 0}}), hex(0x4a5058), 0.1));
        robo.lamps.push_back({{0, 0}, 0.12, hex(0x38d8f0)});
        placeShip(intro, robo, 140, 200, 40, -20, 0.8);
        placeShip(intro, robo, 90, 300, 26, -25, 0.8);
        placeShip(intro, heroShip(), 520, 220, 90, 25, 0.75);
        out.jpeg("intro4.jpg", intro);
    }
}

}  // namespace forge
