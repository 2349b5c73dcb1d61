/*
 * Paints the monster sprites procedurally and hands each picture to an Output as a colour-keyed
 * BMP or a JPEG. Each painter is a per-pixel function run through shade() with sub-samples: it
 * returns a transparent Rgba{} outside its shape and a litSphere-shaded colour inside. framesOf
 * lays animation frames out on a sheet whose row width comes from DataManifest::framesPerRow.
 * forgeMonsters is the one entry point and works through slimes, squids, the Creator's parts, the
 * drill and target close-ups. Fixed seeds keep every noise pattern the same from run to run.
 */
#include <cmath>
#include <functional>

#include "Forges.h"
#include "Output.h"
#include "ShipModel.h"
#include "shell/DataManifest.h"

namespace forge {

namespace {

// Calls paint once per frame index on a fresh, transparent fw × fh cell and places the cells left
// to right, perRow to a row, rounding the row count up. With 4 frames at 32 wide and perRow 4 the
// sheet is one row of 128 × 32. With perRow 3 it would be 96 × 64, with one cell left empty.
Image framesOf(int fw, int fh, int frames, const std::function<void(Image&, int)>& paint) {
    const int perRow = vantrell::DataManifest::framesPerRow(fw, frames);
    Image sheet(fw * perRow, fh * ((frames + perRow - 1) / perRow));
    for (int k = 0; k < frames; ++k) {
        Image cell(fw, fh);
        paint(cell, k);
        // Pasted with overwrite set rather than blended, so each cell's pixels go onto the sheet
        // as painted.
        sheet.paste(cell, (k % perRow) * fw, (k / perRow) * fh, true);
    }
    return sheet;
}

// Monster skin: darker in shadow, with a tight wet highlight.
Rgba shadeSphere(Rgba base, double nx, double ny, double gloss) {
    // Ambient 0.3 and diffuse 0.8 keep the shadow side dark, and shininess 28 narrows the
    // highlight to a small spot.
    return litSphere(base, nx, ny, gloss, SphereLook{0.3, 0.8, 28});
}

// A jelly blob: wobbling outline, glossy skin, a darker nucleus inside.
void paintJelly(Image& img, double cx, double cy, double radius, double phase, double squash, Rgba skin, Rgba nucleus, uint32_t seed) {
    // Four by four sub-samples per pixel. Positive squash divides x by (1 + squash) and y by (1 −
    // squash), making the blob wider and flatter. Squash must stay strictly between −1 and 1.
    shade(img, 4, [&](double x, double y) {
        const double dx = (x - cx) / (1 + squash), dy = (y - cy) / (1 - squash);
        const double a = std::atan2(dy, dx);
        // Two sine lobes (3 and 5 around the rim) move the outline by up to 7% and 4%, so the
        // radius ranges over ±11%. Phase shifts both lobes, which makes each frame's rim differ.
        const double r = radius * (1 + 0.07 * std::sin(3 * a + phase) + 0.04 * std::sin(5 * a - phase * 1.7));
        const double d = std::hypot(dx, dy);
        if (d > r) return Rgba{};
        // The normal is taken relative to the wobbling radius, so every rim pixel sits near the
        // edge of the shaded sphere.
        const double nx = dx / r, ny = dy / r;
        // Distance from a point 0.1 r left of and 0.05 r above the centre, in units of 45% of the
        // radius. Spots noise jitters it by up to ±0.25, and smoothstep from 0.5 to 1.2 fades the
        // nucleus into the skin.
        const double core = std::hypot(dx + radius * 0.1, dy + radius * 0.05) / (radius * 0.45);
        const double spots = fractalNoise(dx / 5 + 3, dy / 5 + 7, seed, 2);
        Rgba base = mix(nucleus, skin, static_cast<float>(smoothstep(0.5, 1.2, core + (spots - 0.5) * 0.5)));
        // Scaling the normal by 0.95 keeps rim pixels short of edge-on shading.
        return shadeSphere(base, nx * 0.95, ny * 0.95, 0.9);
    });
}

// Draws an eyeball of radius r at (cx, cy); open runs from 0 (shut) to 1. lookX shifts the iris
// sideways by 0.3 r per unit.
void paintEye(Image& img, double cx, double cy, double r, double open, Rgba iris, Rgba lid, double lookX = 0) {
    shade(img, 4, [&](double x, double y) {
        const double dx = x - cx, dy = y - cy, d = std::hypot(dx, dy);
        if (d > r) return Rgba{};
        // The lids close from top and bottom; open = 1 fully open.
        const double lidEdge = r * open * std::sqrt(std::max(0.0, 1 - (dx / r) * (dx / r)));
        if (std::abs(dy) > lidEdge) return shadeSphere(lid, dx / r, dy / r, 0.3);
        const double id = std::hypot(dx - lookX * r * 0.3, dy) / r;
        Rgba c = hex(0xf2ecd8);
        // Inside 55% of the radius the iris darkens outwards, from full colour at the centre to
        // half brightness at its edge. The pupil then covers the inner 25%.
        if (id < 0.55) c = mix(iris, scaled(iris, 0.5f), static_cast<float>(id / 0.55));
        if (id < 0.25) c = hex(0x050505);
        Rgba out = shadeSphere(c, dx / r * 0.8, dy / r * 0.8, 1.0);
        // A band 0.8 px either side of the lid edge is darkened to 40%, outlining the lid line.
        if (std::abs(std::abs(dy) - lidEdge) < 0.8) out = scaled(out, 0.4f);
        return out;
    });
}

// Root (t 0) gets the skin colour; t 1 gets 60% brightness.
Rgba tentacleColour(Rgba skin, double t) { return mix(skin, scaled(skin, 0.6f), static_cast<float>(t)); }

// A tapered tentacle hanging from (x0, y0), swaying by `sway` radians.
void paintTentacle(Image& img, double x0, double y0, double length, double width, double sway, Rgba skin) {
    // The spine has 21 points joined by 20 steps of length / 20. It starts straight down (π/2 with
    // y pointing down), and step i turns by sway / 20 × (1 + i / 10), so the tip curls most.
    std::vector<V2> spine;
    V2 p{x0, y0};
    double a = kPi / 2;
    for (int i = 0; i <= 20; ++i) {
        spine.push_back(p);
        a += sway / 20 * (1 + i / 10.0);
        p = p + V2{std::cos(a), std::sin(a)} * (length / 20);
    }
    shade(img, 4, [&](double x, double y) {
        // The nearest of the 20 segments gives the distance best and t = segment index / 20, which
        // runs from 0 at the root to 0.95 on the last segment.
        double best = 1e9, t = 0;
        for (size_t i = 0; i + 1 < spine.size(); ++i) {
            const double d = sdSegment({x, y}, spine[i], spine[i + 1]);
            if (d < best) {
                best = d;
                t = i / 20.0;
            }
        }
        // Width tapers linearly; on the last segment (t 0.95) it is 24% of the root width.
        const double w = width * (1 - t * 0.8);
        if (best > w) return Rgba{};
        // t moves by 0.05 per segment, so t × 12 moves by 0.6 and its fraction falls below 0.3 on
        // two segments in every five (0, 2, 5, 7, …). Those segments are dimmed to 70% only within
        // 35% of the width from the spine.
        const double suckers = (std::fmod(t * 12, 1.0) < 0.3 && best < w * 0.35) ? 0.7 : 1.0;
        // The normal varies only across the width, so the tentacle shades like a cylinder. best is
        // unsigned, so both sides shade alike.
        return shadeSphere(scaled(tentacleColour(skin, t), static_cast<float>(suckers)), 0, best / w * 0.9, 0.4);
    });
}

// Builds the drill in model units with +x towards the bit's tip at x 0.98, and the hexagonal body
// centred at x −0.25.
ShipModel drillModel() {
    ShipModel m;
    std::vector<V2> hexagon;
    // Corners lie at 30° + k × 60° on radius 0.62, which puts corners at the top and bottom and
    // flat vertical sides on the left and right.
    for (int i = 0; i < 6; ++i) hexagon.push_back({0.62 * std::cos(i * kPi / 3 + kPi / 6) - 0.25, 0.62 * std::sin(i * kPi / 3 + kPi / 6)});
    m.parts.push_back(polygonPart(hexagon, hex(0x8a7a50), 0.12));
    for (double y : {-0.5, 0.5}) m.parts.push_back(boxPart({-0.3, y}, {0.35, 0.1}, hex(0x50545a), 0.02, 0.05));
    m.parts.push_back(polygonPart({{0.98, 0}, {0.2, -0.3}, {0.2, 0.3}}, hex(0xb0b6bc), 0.2));
    // Rib half-heights shrink roughly as the bit's triangle narrows, e.g. 0.169 at x 0.55 against
    // the triangle's 0.165 there.
    for (double x : {0.35, 0.55, 0.75}) m.parts.push_back(boxPart({x, 0}, {0.015, 0.3 * (1 - (x - 0.2) / 0.8)}, hex(0x606468), 0, 0.01));
    m.parts.push_back(ellipsePart({-0.28, 0}, {0.22, 0.22}, hex(0xe0c040)));
    m.lamps.push_back({{-0.28, 0}, 0.1, hex(0xff5020)});
    // Six lamps at the hexagon's corner angles on radius 0.55, just inside the corners.
    for (int i = 0; i < 6; ++i) m.lamps.push_back({{0.55 * std::cos(i * kPi / 3 + kPi / 6) - 0.25, 0.55 * std::sin(i * kPi / 3 + kPi / 6)}, 0.05, hex(0xffd040)});
    return m;
}

// The creator's face, head-on: a golden mask with deep eye sockets.
Rgba creatorFace(double x, double y, bool cracked, uint32_t seed) {
    // Works in the pixel space of the 256 × 256 face. The mask is an ellipse centred at (128, 130)
    // with radii 112 and 122. nx and ny start as the ellipse coordinates, so the whole mask shades
    // as one dome; features then recolour it or bend the normal.
    const double dx = (x - 128) / 112, dy = (y - 130) / 122;
    const double d = std::hypot(dx, dy);
    if (d > 1) return Rgba{};
    double nx = dx, ny = dy;
    Rgba base = hex(0xc8a050);
    const double eyeL = std::hypot((x - 90) / 30, (y - 140) / 20), eyeR = std::hypot((x - 168) / 30, (y - 140) / 20);
    if (eyeL < 1 || eyeR < 1) base = hex(0x201008);
    // Zero along y = 112 − 0.002 (x − 128)², which rises by 12.8 px at 80 px from the centre. The
    // 12 px band is tilted by ny −0.3 towards the light's upward direction.
    const double brow = std::abs(y - 112 + 0.002 * (x - 128) * (x - 128));
    if (brow < 6 && std::abs(x - 128) < 80) {
        base = hex(0xa07838);
        ny -= 0.3;
    }
    // Nose ellipse (14 × 30 at y 178). Shifting nx by (x − 128) / 30 turns each half away from the
    // centre, forming a ridge.
    if (std::hypot((x - 128) / 14, (y - 178) / 30) < 1) {
        nx += (x - 128) / 30;
        base = hex(0xd0aa5a);
    }
    const double mouth = std::abs(y - 222 - 0.004 * (x - 128) * (x - 128));
    if (mouth < 4 && std::abs(x - 128) < 50) base = hex(0x3a1a08);
    // Noise varies brightness between 0.85 and 1.15.
    base = scaled(base, static_cast<float>(0.85 + 0.3 * fractalNoise(x / 18, y / 18, seed, 3)));
    if (cracked) {
        // Cracks lie where the noise is within 0.025 of 0.5. The whole cracked mask is then dimmed
        // to 75%.
        const double crack = std::abs(fractalNoise(x / 30, y / 30, seed + 40, 4) - 0.5);
        if (crack < 0.025) base = hex(0xff6020);
        base = scaled(base, 0.75f);
    }
    return shadeSphere(base, nx * 0.8, ny * 0.8, 0.5);
}

// The Creator's body behind its masks: a lit, veined orb of dark flesh whose outline swells
// in slow lobes. The veins are solid noise on the sphere, so they run unbroken over the poles.
void paintCreatorCore(Image& img) {
    // Three by three sub-samples. Two lobes of 3.5% and 2% move the outline between about 111 and
    // 125 px, which stays inside the 256 px image around the centre at 128.
    const double cx = 128, cy = 128, radius = 118;
    shade(img, 3, [&](double x, double y) {
        const double dx = x - cx, dy = y - cy;
        const double a = std::atan2(dy, dx);
        const double edge = radius * (1 + 0.035 * std::sin(5 * a + 0.7) + 0.02 * std::sin(9 * a - 1.3));
        const double d = std::hypot(dx, dy);
        if (d > edge) return Rgba{};
        // nz places the sample on the unit sphere, and the 3D noise is read at that point.
        const double nx = dx / edge, ny = dy / edge, nz = std::sqrt(std::max(0.0, 1 - nx * nx - ny * ny));
        const double flesh = fractalNoise3(nx * 2.5, ny * 2.5, nz * 2.5, 560, 4);
        // A different seed and the +7 x offset keep the veins independent of the flesh pattern.
        // Veins are where the noise is within 0.03 of 0.5, fully coloured at their centre line.
        const double veins = std::abs(fractalNoise3(nx * 3.5 + 7, ny * 3.5, nz * 3.5, 561, 4) - 0.5);
        Rgba base = mix(hex(0x3a0c3a), hex(0x8a2a6a), static_cast<float>(flesh));
        if (veins < 0.03) base = mix(hex(0xe04a3a), base, static_cast<float>(veins / 0.03));
        // A dark rim keeps the body apart from space, as on the other monsters.
        if (edge - d < 1.5) base = scaled(base, 0.4f);
        return shadeSphere(base, nx * 0.95, ny * 0.95, 0.7);
    });
}

Rgba creatorSkull(double x, double y, bool broken, uint32_t seed) {
    // Skull ellipse centred at (128, 118) with radii 100 × 105, plus a 124 px wide jaw from y 180
    // to 238 that reaches below the ellipse's bottom at 223.
    const double dx = (x - 128) / 100, dy = (y - 118) / 105;
    const bool jaw = std::abs(x - 128) < 62 && y > 180 && y < 238;
    if (std::hypot(dx, dy) > 1 && !jaw) return Rgba{};
    Rgba base = hex(0xe6dcc4);
    if (std::hypot((x - 92) / 26, (y - 140) / 24) < 1 || std::hypot((x - 164) / 26, (y - 140) / 24) < 1) base = hex(0x120806);
    // Nose hole: a triangle with its point at y 165. Its half-width grows by 0.5 px per row,
    // capped at 10, down to y 190.
    if (std::abs(x - 128) < 10 && y > 165 && y < 190 && std::abs(x - 128) < (y - 165) * 0.5) base = hex(0x120806);
    // Below y 205 the jaw gets a 2 px gap every 14 px either side of the centre, marking the
    // teeth.
    if (jaw && y > 205 && std::fmod(std::abs(x - 128), 14) < 2) base = hex(0x5a4a38);
    base = scaled(base, static_cast<float>(0.85 + 0.25 * fractalNoise(x / 12, y / 12, seed, 3)));
    if (broken) {
        const double crack = std::abs(fractalNoise(x / 25, y / 25, seed + 3, 4) - 0.5);
        if (crack < 0.03) base = hex(0x201010);
    }
    return shadeSphere(base, dx * 0.7, dy * 0.7, 0.6);
}

Rgba monkey(double x, double y, double cx, double cy, double angle) {
    const double c = std::cos(angle), s = std::sin(angle);
    // Rotates the sample by −angle into the monkey's own frame, so the drawn head turns by angle.
    // The head has radius 36, and the ears radius 13 at (±38, −4).
    const double lx = (x - cx) * c + (y - cy) * s, ly = -(x - cx) * s + (y - cy) * c;
    const double head = std::hypot(lx, ly) / 36;
    const double earL = std::hypot(lx + 38, ly + 4) / 13, earR = std::hypot(lx - 38, ly + 4) / 13;
    if (head > 1 && earL > 1 && earR > 1) return Rgba{};
    Rgba fur = hex(0x8a5a2a);
    double nx = lx / 36, ny = ly / 36;
    if (head > 1) {
        // Ear pixels: the inner 60% of each ear takes the lighter colour, and the normal comes
        // from whichever ear holds the point.
        fur = earL < 0.6 || earR < 0.6 ? hex(0xe0b080) : fur;
        nx = earL < 1 ? (lx + 38) / 13 : (lx - 38) / 13;
        ny = (ly + 4) / 13;
    } else {
        const double face = std::hypot(lx / 26, (ly - 8) / 22);
        if (face < 1) fur = hex(0xe8c090);
        // Eye whites of radius 6 at ±11, and pupils of radius 3 at ±10, one pixel nearer the
        // centre.
        if (std::hypot(lx + 11, ly + 4) < 6 || std::hypot(lx - 11, ly + 4) < 6) fur = hex(0xffffff);
        if (std::hypot(lx + 10, ly + 4) < 3 || std::hypot(lx - 10, ly + 4) < 3) fur = hex(0x101010);
        if (std::abs(ly - 18 - 0.02 * lx * lx) < 1.6 && std::abs(lx) < 12) fur = hex(0x502010);
    }
    return shadeSphere(fur, nx * 0.7, ny * 0.7, 0.3);
}

}  // namespace

void forgeMonsters(Output& out) {
    // Slimes pulse: four frames played back and forth.
    const struct {
        const char* file;
        Rgba skin, nucleus;
    } slimes[] = {{"redslime.bmp", hex(0xe04838), hex(0x701010)},
                  {"greenslime2.bmp", hex(0x58d048), hex(0x1a6a20)},
                  {"yellowslime2.bmp", hex(0xe8d040), hex(0x8a6a10)}};
    // Seeds 500, 501 and 502 give each slime its own spot pattern.
    uint32_t seed = 500;
    for (const auto& s : slimes) {
        // Squash (k − 1.5) × 0.035 runs −0.0525, −0.0175, 0.0175, 0.0525, so the pulse goes from
        // tall and narrow to wide and flat. The largest radius, 12.5 × 1.11 × 1.0525 ≈ 14.6, still
        // fits the 16 px half-cell.
        out.bmp(s.file, framesOf(32, 32, 4, [&](Image& img, int k) { paintJelly(img, 16, 16.5, 12.5, k * 0.9, (k - 1.5) * 0.035, s.skin, s.nucleus, seed); }),
                kKeyBlack);
        ++seed;
    }

    // King Slime: four quadrant parts that break away one by one over a darker core.
    const Rgba kingSkin = hex(0xb050d8), kingCore = hex(0x401060);
    Image kingCoreImg(64, 64);
    paintJelly(kingCoreImg, 32, 32, 22, 0.4, 0, hex(0x7a2a9a), kingCore, 520);
    paintEye(kingCoreImg, 32, 30, 8, 1.0, hex(0xe0c020), hex(0x7a2a9a));
    out.bmp("largeslimemiddle.bmp", kingCoreImg, kKeyBlack);
    const char* quarters[] = {"largeslimetl.bmp", "largeslimetr.bmp", "largeslimebl.bmp", "largeslimebr.bmp"};
    // Each frame paints the whole 64 × 64 blob, then keeps quadrant q: q % 2 picks the column and
    // q / 2 the row, so q 0 is (0, 0) and q 3 is (32, 32). The shared seed 521 keeps the spots
    // matching across quarters, while the + q phase gives each quarter its own wobble.
    for (int q = 0; q < 4; ++q) {
        out.bmp(quarters[q], framesOf(32, 32, 4, [&](Image& img, int k) {
                    Image whole(64, 64);
                    paintJelly(whole, 32, 32, 29, k * 0.8 + q, (k - 1.5) * 0.02, kingSkin, kingCore, 521);
                    img.paste(whole.crop((q % 2) * 32, (q / 2) * 32, 32, 32), 0, 0, true);
                }),
                kKeyBlack);
    }

    // Phantom Slime: a pale ghost with two eye sockets where its blinking eyes sit.
    out.bmp("phantomslime.bmp", framesOf(64, 64, 4, [&](Image& img, int k) {
                shade(img, 3, [&](double x, double y) {
                    const double wave = std::sin(x / 6 + k * 1.2) * 3;
                    // A dome ellipse at (32, 30) joined to a skirt reaching y 56. The wave (±3 px,
                    // shifted by 1.2 rad per frame) ripples the hem.
                    const double top = std::hypot((x - 32) / 26, (y - 30) / 24);
                    const bool skirt = y >= 30 && y < 56 + wave && std::abs(x - 32) < 26;
                    if (top > 1 && !skirt) return Rgba{};
                    // Below y 30 the normal's ny is fixed at 0.1, so the skirt shades like an
                    // upright cylinder.
                    const double nx = (x - 32) / 28, ny = y < 30 ? (y - 30) / 26 : 0.1;
                    Rgba base = mix(hex(0xd8e8f8), hex(0x8aa0d0), static_cast<float>(std::clamp((y - 10) / 50, 0.0, 1.0)));
                    if (std::hypot(x - 22, y - 32) < 8.5 || std::hypot(x - 48, y - 32) < 8.5) base = hex(0x202838);
                    return shadeSphere(base, nx, ny, 0.5);
                });
            }),
            kKeyBlack);
    out.bmp("eyeblink.bmp", framesOf(16, 16, 8, [&](Image& img, int k) {
                // Frames 0 to 3 close the lids (1, 0.75, 0.5, 0.25), and frames 4 to 7 reopen them
                // (0, 0.33, 0.67, 1). The 0.05 floor keeps frame 4 a thin slit.
                const double open = k < 4 ? 1.0 - k / 4.0 : (k - 4) / 3.0;
                paintEye(img, 8, 8, 7.5, std::max(0.05, open), hex(0xd03040), hex(0xb8c8e8));
            }),
            kKeyBlack);

    // Squids: mantle up, tentacles hanging below; the giant one's tentacles are parts.
    const Rgba squidSkin = hex(0xd06a7a);
    // t runs from 0 at top to 1 at top + h. The half-width rises along a sine to w / 2 by t 0.6,
    // then narrows linearly to 0.76 × w / 2 at the bottom.
    auto squidBody = [&](Image& img, double cx, double top, double w, double h, bool fins) {
        shade(img, 3, [&](double x, double y) {
            const double t = (y - top) / h;
            if (t < 0 || t > 1) return Rgba{};
            const double half = w * 0.5 * (t < 0.6 ? std::sin(t / 0.6 * kPi / 2) : 1 - (t - 0.6) * 0.6);
            double ex = std::abs(x - cx);
            Rgba base = mix(squidSkin, hex(0xf0a0a8), static_cast<float>(fractalNoise(x / 6, y / 6, 540, 2) * 0.5));
            if (fins && t < 0.35) {
                // Fins reach out to w / 2 × (1.2 − 1.5 t): 1.2 × at the top, 0.675 × at t 0.35.
                // Pixels between the body edge and that reach are painted as fin.
                const double fin = w * 0.5 * (1.2 - t * 1.5);
                if (ex > half && ex < fin) return shadeSphere(scaled(squidSkin, 0.8f), (x - cx) / fin, -0.3, 0.2);
            }
            if (ex > half) return Rgba{};
            if (fractalNoise(x / 3, y / 3, 541, 1) > 0.78) base = scaled(base, 0.7f);
            // half is 0 at t 0, and the + 1 keeps the division finite there.
            return shadeSphere(base, (x - cx) / (half + 1) * 0.9, (t - 0.5) * 0.6, 0.6);
        });
    };
    Image giant(128, 128);
    squidBody(giant, 64, 2, 92, 120, true);
    out.bmp("largesquid3.bmp", giant, kKeyBlack);
    // Eight frames sway from −0.9 to 0.85 rad in 0.25 steps.
    out.bmp("squidtentacle2.bmp", framesOf(32, 32, 8, [&](Image& img, int k) {
                paintTentacle(img, 16, 1, 29, 5.5, -0.9 + k * 0.25, squidSkin);
            }),
            kKeyBlack);
    out.bmp("squideye.bmp", framesOf(64, 64, 4, [&](Image& img, int k) {
                const double open[] = {1.0, 0.55, 0.08, 0.55};
                paintEye(img, 32, 32, 27, open[k], hex(0xf0b020), squidSkin);
            }),
            kKeyBlack);
    out.bmp("babysquid.bmp", framesOf(32, 32, 4, [&](Image& img, int k) {
                // Four tentacles rooted at x 10 to 22, fanned by (i − 1.5) × 0.35 plus a swing
                // offset per tentacle. They are painted first, so the body blended after them
                // covers the roots.
                for (int i = 0; i < 4; ++i) paintTentacle(img, 10 + i * 4, 17, 13, 2.2, (i - 1.5) * 0.35 + std::sin(k * 1.6 + i) * 0.4, squidSkin);
                squidBody(img, 16, 1, 18, 20, true);
            }),
            kKeyBlack);
    out.bmp("babysquideye.bmp", framesOf(16, 16, 4, [&](Image& img, int k) {
                const double open[] = {1.0, 0.5, 0.08, 0.5};
                paintEye(img, 8, 8, 6, open[k], hex(0xf0b020), squidSkin);
            }),
            kKeyBlack);

    // The Creator: a dark core behind a golden mask that cracks, then a skull, then a
    // shielded monkey, the true face behind it all.
    Image core(256, 256);
    paintCreatorCore(core);
    out.bmp("256red2.bmp", core, kKeyRed);
    const char* corners[] = {"tl", "tr", "bl", "br"};
    // Paints a 256 × 256 picture at two by two sub-samples and writes its four 128 × 128 crops as
    // stem + tl, tr, bl and br.
    auto quadrants = [&](const std::string& stem, const std::function<Rgba(double, double)>& f) {
        Image whole(256, 256);
        shade(whole, 2, [&](double x, double y) { return f(x, y); });
        for (int q = 0; q < 4; ++q) out.bmp(stem + corners[q] + ".bmp", whole.crop((q % 2) * 128, (q / 2) * 128, 128, 128), kKeyRed);
    };
    quadrants("creatorface", [](double x, double y) { return creatorFace(x, y, false, 570); });
    quadrants("creatordef", [](double x, double y) { return creatorFace(x, y, true, 570); });
    quadrants("skull", [](double x, double y) { return creatorSkull(x, y, false, 580); });
    quadrants("skullbroke", [](double x, double y) { return creatorSkull(x, y, true, 580); });
    out.bmp("creatoreyes.bmp", framesOf(83, 83, 4, [&](Image& img, int k) {
                // Pulse over the four frames: 1.0, 0.6, 0.2, 0.6.
                const double pulse = 0.6 + 0.4 * std::cos(k * kPi / 2);
                glow(img, [&](double x, double y) {
                    // Two elliptical glows centred at (19, 41) and (64, 41) with falloff exp(−2
                    // a²). glow() divides by the largest channel, so the 1 : 0.8 : 0.2 ratio stays
                    // fixed and the strength becomes alpha.
                    const double a = std::hypot((x - 19) / 14, (y - 41) / 10), b = std::hypot((x - 64) / 14, (y - 41) / 10);
                    const double g = (std::exp(-a * a * 2) + std::exp(-b * b * 2)) * pulse * 1.4;
                    return Rgba{static_cast<float>(g), static_cast<float>(g * 0.8), static_cast<float>(g * 0.2), 1};
                });
            }),
            kKeyRed);
    Image shield(150, 150);
    shade(shield, 2, [&](double x, double y) {
        const double d = std::hypot(x - 75, y - 75) / 73;
        if (d > 1) return Rgba{};
        // d⁶ stays small until near the edge (0.53 at d 0.9), brightening only the rim. Where the
        // sine product exceeds 0.95, 0.3 is added for the pattern.
        const double rim = std::pow(d, 6);
        const double hexes = std::abs(std::sin(x / 6) * std::sin(y / 6 + x / 12));
        Rgba c = mix(hex(0x102850), hex(0x70d0ff), static_cast<float>(rim * 0.9 + (hexes > 0.95 ? 0.3 : 0)));
        c.a = 1;
        return c;
    });
    {
        Image face(150, 150);
        // The monkey is painted on its own image and then pasted without overwrite, so it blends
        // over the shield.
        shade(face, 3, [&](double x, double y) { return monkey(x, y, 75, 75, 0); });
        shield.paste(face, 0, 0);
    }
    out.bmp("monkeyshieldsmallred.bmp", shield, kKeyRed);
    out.bmp("128monkeyspin3.bmp", framesOf(128, 128, 16, [&](Image& img, int k) {
                // Sixteen frames turn the head a full circle in 22.5° steps.
                shade(img, 3, [&](double x, double y) { return monkey(x, y, 64, 64, k * 2 * kPi / 16); });
            }),
            kKeyRed);

    // The Drill: a mining rig with its bit.
    Image drill(128, 128);
    ShipView v;
    v.heading = -kPi / 2;  // bit pointing down
    v.scale = 62;
    v.cx = 64;
    v.cy = 60;
    renderShip(drillModel(), drill, v);
    out.bmp("drillred.bmp", drill, kKeyRed);

    // Target panel close-ups on black.
    Image squidTarget(96, 96, rgb(0, 0, 0, 1));
    paintEye(squidTarget, 48, 48, 40, 1.0, hex(0xf0b020), squidSkin);
    out.jpeg("largesquidtarget.jpg", squidTarget);
    Image creatorTarget(96, 96, rgb(0, 0, 0, 1));
    {
        Image face(256, 256);
        // A single sample per pixel, since the face is reduced to 96 × 96 afterwards.
        shade(face, 1, [](double x, double y) { return creatorFace(x, y, false, 570); });
        creatorTarget.paste(face.resized(96, 96), 0, 0);
    }
    out.jpeg("creatortarget.jpg", creatorTarget);
    Image drillTarget(96, 96, rgb(0, 0, 0, 1));
    // Reuses the drill already rendered above, so this must come after renderShip.
    drillTarget.paste(drill.resized(96, 96), 0, 0);
    out.jpeg("drilltarget.jpg", drillTarget);
}

}  // namespace forge
