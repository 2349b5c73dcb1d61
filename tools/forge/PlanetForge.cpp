/*
 * Paints the planet and station pictures, the galaxy backdrop and the map arrows. Each entry of
 * the planetKinds table turns a variant number and seed into a Surface, which is a colour function
 * on the unit sphere plus atmosphere and cloud settings. paintPlanetPicture seeds that Surface
 * with planetSeed, poses it with planetPose, and lets paintPlanet light it onto a disc with a
 * halo; the ringed kind paints rings behind, then the planet, then rings in front. forgePlanets
 * asks the data manifest for each kind's variant count, file name and size, and writes all outputs
 * through Output. The table's order matters: seeds come from each kind's index, and
 * paintPlanetInto picks kinds by fixed index.
 */
#include <array>
#include <cmath>
#include <functional>
#include <string>

#include "Forges.h"
#include "Output.h"
#include "ShipModel.h"
#include "shell/DataManifest.h"

namespace forge {

namespace {

// Holds everything paintPlanet needs for one world. Each factory below fills one in, and surfaceAt
// and paintPlanet read it.
struct Surface {
    // Colour of the surface at a point of the unit sphere in the planet's own frame (y along
    // the axis, north at y = -1); an alpha above 1 is light the surface gives off (lava).
    std::function<Rgba(double, double, double)> colour;
    // Tint for both the halo outside the disc and the haze mixed in towards the limb.
    Rgba atmosphere;
    // Scales both the halo and the limb haze; the haze mix is capped at 0.8 however large this is.
    double atmosphereStrength;
    // Zero skips the cloud pass in surfaceAt. Larger values lower both cloud thresholds: at 0.6
    // the cover ramps over noise 0.47..0.68 instead of 0.62..0.8.
    double clouds;  // 0 none .. 1 heavy
};

// How the globe sits in the picture: the axis leans by tilt (radians, in the picture plane)
// and nods towards the viewer by nod; spin turns the globe about its axis.
struct Pose {
    double tilt = 0;
    // paintPlanetInto passes Pose{}, so scene planets use these defaults: no tilt or spin and a
    // 0.35 radian nod.
    double nod = 0.35;
    double spin = 0;
};

// Solid noise sampled on the sphere: no seam at the poles or anywhere round the globe.
double sphereNoise(double x, double y, double z, uint32_t seed, double scale, int octaves) {
    // The coordinates are multiplied by scale before sampling, so crater cells at scale 7 vary far
    // more across the globe than continents at 2.2.
    return fractalNoise3(x * scale + 10, y * scale + 20, z * scale + 30, seed, octaves);
}

struct P3 {
    double x, y, z;
};

// A point of the visible disc (x right, y down, z towards the viewer) in the planet's frame.
P3 toPlanetFrame(P3 v, const Pose& pose) {
    // Rotations apply in a fixed order: tilt about the view axis, then nod about x, then spin
    // about the planet's y axis. Reordering them moves features.
    const double ct = std::cos(pose.tilt), st = std::sin(pose.tilt);
    const P3 a{v.x * ct - v.y * st, v.x * st + v.y * ct, v.z};
    const double cn = std::cos(pose.nod), sn = std::sin(pose.nod);
    // Worked example: the disc centre (0, 0, 1) with nod 0.35 becomes y ≈ -0.34, z ≈ 0.94, so the
    // view looks slightly onto the northern hemisphere.
    const P3 b{a.x, a.y * cn - a.z * sn, a.y * sn + a.z * cn};
    const double cs = std::cos(pose.spin), ss = std::sin(pose.spin);
    return {b.x * cs - b.z * ss, b.y, b.x * ss + b.z * cs};
}

// The surface colour with its cloud cover, before lighting.
Rgba surfaceAt(const Surface& s, P3 p, uint32_t seed) {
    Rgba c = s.colour(p.x, p.y, p.z);
    if (s.clouds > 0) {
        // Seed + 99 keeps the cloud pattern apart from the terrain noise, which the factories
        // sample with the plain seed.
        const double cl = sphereNoise(p.x, p.y, p.z, seed + 99, 3.2, 5);
        const double cover = smoothstep(0.62 - s.clouds * 0.25, 0.8 - s.clouds * 0.2, cl);
        // Glow is read before the cloud mix so it can be rebuilt afterwards.
        const float glowAmount = c.a > 1 ? c.a - 1 : 0;
        // Even full cover lets 10% of the surface colour through.
        c = mix(c, rgb(0.95f, 0.96f, 1.0f), static_cast<float>(cover * 0.9));
        // Clouds dim glow in proportion to their cover: lava alpha 1.9 under cover 0.5 gives 1.45,
        // and full cover leaves plain 1.
        c.a = 1 + glowAmount * static_cast<float>(1 - cover);
    }
    return c;
}

// Stops must be non-empty and sorted by position. Because t is always strictly above the lower
// stop of the bracket, the denominator is never zero, even with duplicate positions.
Rgba ramp(const std::vector<std::pair<double, Rgba>>& stops, double t) {
    if (t <= stops.front().first) return stops.front().second;
    for (size_t i = 1; i < stops.size(); ++i)
        if (t <= stops[i].first) {
            // Worked example: stops at 0.4 and 0.7 with t = 0.55 give k = 0.5, halfway between
            // those two colours.
            const double k = (t - stops[i - 1].first) / (stops[i].first - stops[i - 1].first);
            return mix(stops[i - 1].second, stops[i].second, static_cast<float>(k));
        }
    return stops.back().second;
}

// Like shade with 2 x 2 sub-samples over the disc, but one sample for a pixel wholly inside
// it: the surface is smooth there, and only the limb needs its edge smoothed.
template <class F>
void shadeDisc(Image& img, double cx, double cy, double r, F&& f) {
    // The box covers the disc plus a pixel of margin on each side, clipped to the image.
    const int y0 = std::max(0, static_cast<int>(cy - r) - 1);
    const int y1 = std::min(img.height(), static_cast<int>(cy + r) + 2);
    const int x0 = std::max(0, static_cast<int>(cx - r) - 1);
    const int x1 = std::min(img.width(), static_cast<int>(cx + r) + 2);
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) {
            const double d = std::hypot(x + 0.5 - cx, y + 0.5 - cy);
            // A pixel centre more than a pixel outside the radius cannot touch the disc.
            if (d > r + 1) continue;
            // A pixel centre more than a pixel inside the radius is fully covered, so one centre
            // sample is enough.
            if (d < r - 1) {
                img.blend(x, y, f(x + 0.5, y + 0.5));
                continue;
            }
            // Only this two-pixel band around the limb pays for sub-sampling.
            shade(img, 2, f, x, y, x + 1, y + 1);
        }
}

// The halo is painted first and the disc second, so the disc sits on top of the halo.
void paintPlanet(Image& img, double cx, double cy, double r, const Surface& s, uint32_t seed,
                 const Pose& pose) {
    const Light l = defaultLight();
    // Atmosphere halo outside the disc.
    glow(img, [&](double x, double y) {
        // d is in planet radii, and the halo occupies the band from 1 to 1.12.
        const double d = std::hypot(x - cx, y - cy) / r;
        if (d < 1 || d > 1.12) return Rgba{};
        // Strength falls quadratically from the limb outwards: at d = 1.06 it is 0.25 ×
        // atmosphereStrength × 0.8.
        const double k = std::pow(1 - (d - 1) / 0.12, 2) * s.atmosphereStrength * 0.8;
        // Where the offset points along (l.x, l.y), lit drops from 0.3 and clamps at 0. On the
        // opposite side it rises, up to 1.3.
        const double lit = std::clamp(0.3 - ((x - cx) * l.x + (y - cy) * l.y) / r, 0.0, 1.3);
        return Rgba{static_cast<float>(s.atmosphere.r * k * lit), static_cast<float>(s.atmosphere.g * k * lit),
                    static_cast<float>(s.atmosphere.b * k * lit), 1};
    });
    shadeDisc(img, cx, cy, r, [&](double x, double y) {
        // Coordinates are normalised so the limb is at distance 1. Limb sub-samples can fall
        // outside it, and those return transparent.
        const double nx = (x - cx) / r, ny = (y - cy) / r;
        const double d2 = nx * nx + ny * ny;
        if (d2 > 1) return Rgba{};
        // nz is the depth of the front hemisphere: 1 at the centre and 0 at the limb.
        const double nz = std::sqrt(1 - d2);
        Rgba c = surfaceAt(s, toPlanetFrame({nx, ny, nz}, pose), seed);
        // The glow is split out and alpha forced to 1 before lighting, so the shading below works
        // on an opaque colour.
        const float glowAmount = c.a > 1 ? c.a - 1 : 0;
        c.a = 1;
        const double diff = nx * l.x + ny * l.y + nz * l.z;
        // The small offset and the 1.15 gain push the terminator a little past the geometric
        // half-way line.
        const double lit = std::clamp(diff * 1.15 + 0.05, 0.0, 1.0);
        // An ambient floor of 0.04 keeps the night side from going fully black.
        Rgba out = scaled(c, static_cast<float>(0.04 + 0.96 * lit));
        // Glow returns on the night side: lava with glow 0.9 at lit 0 gives mix(0.04c, c, 0.9) ≈
        // 0.9c.
        out = mix(out, c, glowAmount * static_cast<float>(1 - lit));
        // Atmosphere thickens towards the limb.
        const double limb = std::pow(1 - nz, 2.5) * s.atmosphereStrength;
        // The haze colour is scaled by 0.3 + lit, so the night-side haze stays dim.
        out = mix(out, scaled(s.atmosphere, static_cast<float>(0.3 + lit)), static_cast<float>(std::min(0.8, limb)));
        out.a = 1;
        return out;
    });
}

// landBias shifts the height noise. The jungle uses +0.14 for more land; the ocean uses −0.12 for
// more sea.
Surface terran(uint32_t seed, double landBias, Rgba land, Rgba sea, double clouds = 0.6) {
    return {[=](double x, double y, double z) {
                const double h = sphereNoise(x, y, z, seed, 2.2, 6) + landBias;
                Rgba c;
                // Below 0.5 is sea, darkening to 60% in the deeps. A thin 0.5–0.53 band is sand,
                // and land browns fully by h = 0.78.
                if (h < 0.5)
                    c = mix(scaled(sea, 0.6f), sea, static_cast<float>(h / 0.5));
                else if (h < 0.53)
                    c = hex(0xd8c890);
                else
                    c = mix(land, hex(0x8a7a5a), static_cast<float>(std::clamp((h - 0.53) * 4, 0.0, 1.0)));
                // Ice caps with ragged, softened edges: the limit wanders with the terrain and
                // high ground freezes first.
                const double capEdge = 0.8 - (sphereNoise(x, y, z, seed + 31, 4.0, 4) - 0.5) * 0.22 -
                                       std::max(0.0, h - 0.5) * 0.25;
                // Using |y| puts caps on both poles. Worked example: h = 0.7 with cap noise 0.5
                // gives capEdge 0.75, so ice ramps in over |y| 0.715–0.785.
                const double ice = smoothstep(capEdge - 0.035, capEdge + 0.035, std::abs(y));
                return mix(c, hex(0xf0f4ff), static_cast<float>(ice));
            },
            hex(0x6aa8ff), 0.9, clouds};
}

// Latitude bands stirred by turbulence, with one great storm somewhere in the south.
Surface banded(uint32_t seed, std::vector<std::pair<double, Rgba>> stops, Rgba storm = hex(0xc0502a),
               double bandCount = 13) {
    // The storm's place comes from the surface seed, so each variant keeps its own storm.
    Rng rng(seed);
    // Latitude stays positive, and +y is south, so the storm always lands in the southern
    // hemisphere.
    const double stormLon = rng.range(-0.9, 0.9), stormLat = rng.range(0.2, 0.45);
    const double sx = std::cos(stormLat) * std::sin(stormLon), sy = std::sin(stormLat),
                 sz = std::cos(stormLat) * std::cos(stormLon);
    return {[=](double x, double y, double z) {
                const double turb = sphereNoise(x, y, z, seed, 2.5, 4);
                // Turbulence warps the sine bands, and the result is mapped into 0..1.
                const double band = std::sin(y * bandCount + turb * 3.2) * 0.5 + 0.5;
                // The ramp position is 80% band and 20% raw turbulence.
                Rgba c = ramp(stops, band * 0.8 + turb * 0.2);
                // The storm is an ellipse 0.18 wide and 0.09 tall, measured on the sphere around
                // its centre.
                const double across = std::hypot(x - sx, z - sz) / 0.18, along = (y - sy) / 0.09;
                const double d = std::hypot(across, along);
                // The storm colour fades linearly from full strength at its centre to none at its
                // rim.
                if (d < 1) c = mix(c, storm, static_cast<float>(1 - d));
                return c;
            },
            stops.back().second, 0.5, 0};
}

Surface cratered(uint32_t seed, Rgba base, double craters) {
    return {[=](double x, double y, double z) {
                const double n = sphereNoise(x, y, z, seed, 3.0, 5);
                Rgba c = scaled(base, static_cast<float>(0.7 + 0.5 * n));
                const double cell = sphereNoise(x, y, z, seed + 3, 7.0, 1);
                // The crater threshold is 1 − craters × 0.25: 0.75 for rocky worlds and 0.625 for
                // moons, so moons get more dark cells.
                if (cell > 1 - craters * 0.25) c = scaled(c, 0.7f);
                return c;
            },
            scaled(base, 0.8f), 0.1, 0};
}

Surface lava(uint32_t seed, Rgba crust, Rgba hot, Rgba warm) {
    return {[=](double x, double y, double z) {
                const double n = sphereNoise(x, y, z, seed, 2.8, 5);
                // cracks measures how far a second noise sits from its midpoint, so the hot seams
                // follow the noise's 0.5 contour.
                const double cracks = std::abs(sphereNoise(x, y, z, seed + 5, 3.5, 4) - 0.5);
                Rgba c = scaled(crust, static_cast<float>(0.7 + 0.6 * n));
                // The 0.05 band fades from hot at the seam centre to warm at its edge.
                if (cracks < 0.05) {
                    c = mix(hot, warm, static_cast<float>(cracks / 0.05));
                    c.a = 1.9f;  // glows on the night side
                }
                return c;
            },
            warm, 0.5, 0};
}

Surface icy(uint32_t seed, Rgba dark, Rgba light, Rgba crack) {
    return {[=](double x, double y, double z) {
                const double n = sphereNoise(x, y, z, seed, 3.0, 5);
                // Ice cracks use a narrower 0.02 band and a flat colour, with no glow.
                const double cracks = std::abs(sphereNoise(x, y, z, seed + 7, 4.0, 3) - 0.5);
                Rgba c = mix(dark, light, static_cast<float>(n));
                if (cracks < 0.02) c = crack;
                return c;
            },
            mix(light, hex(0x80c0ff), 0.5f), 0.6, 0.15};
}

Surface desert(uint32_t seed, Rgba low, Rgba high) {
    return {[=](double x, double y, double z) {
                const double n = sphereNoise(x, y, z, seed, 2.5, 5);
                // The dunes are sine stripes along x, warped by the noise, and they add at most
                // 0.15 to the mix.
                const double dunes = std::sin((x + n) * 30) * 0.5 + 0.5;
                return mix(low, high, static_cast<float>(n * 0.7 + dunes * 0.15));
            },
            mix(high, hex(0xffc080), 0.5f), 0.5, 0.05};
}

Surface toxic(uint32_t seed, std::vector<std::pair<double, Rgba>> stops, Rgba air) {
    // Toxic worlds reuse banded with a green storm and 9 bands, then override the air. They are
    // the only banded surface with clouds.
    Surface s = banded(seed, std::move(stops), hex(0x6a8a20), 9);
    s.atmosphere = air;
    s.atmosphereStrength = 0.9;
    s.clouds = 0.4;
    return s;
}

struct Rings {
    // Vertical scale of the ring ellipse: 0.28 makes the rings 0.28 times as tall as they are
    // wide.
    double squash;
    Rgba inner, outer;
};

void paintRings(Image& img, double cx, double cy, double inner, double outer, bool front, double planetR,
                const Rings& look) {
    const Light l = defaultLight();
    shade(img, 3, [&](double x, double y) {
        // Dividing dy by squash turns the ellipse test back into a circle test against inner and
        // outer.
        const double dx = x - cx, dy = (y - cy) / look.squash;
        const double d = std::hypot(dx, dy);
        if (d < inner || d > outer) return Rgba{};
        // The ring passes in front of the planet on its lower half only.
        if (front != (y > cy)) return Rgba{};
        // On the back pass, pixels inside the planet's disc are left empty.
        if (!front && std::hypot(x - cx, y - cy) < planetR) return Rgba{};
        // t runs from 0 at the inner edge to 1 at the outer edge.
        const double t = (d - inner) / (outer - inner);
        // The product of two sines gives uneven ringlets, with brightness between 0.2 and 1.0.
        const double bands = 0.6 + 0.4 * std::sin(t * 40) * std::sin(t * 13 + 1);
        Rgba c = scaled(mix(look.inner, look.outer, static_cast<float>(t)), static_cast<float>(bands));
        // The planet's shadow on the back rings is a circle of 1.05 radii, shifted along x by 0.2
        // radii times l.x.
        const bool shadowed = !front && std::hypot(x - cx - l.x * planetR * 0.2, y - cy) < planetR * 1.05;
        if (shadowed) c = scaled(c, 0.3f);
        // Ring alpha follows the ringlets, from about 0.65 at the darkest to 0.85 at the
        // brightest.
        c.a = static_cast<float>(0.85 * (0.7 + 0.3 * bands));
        return c;
    });
}

// One kind of planet picture and its look in each variant; variant 1 keeps the file name the
// galaxy has always used, the others add their number.
struct PlanetKind {
    // Base file name for variant 1.
    const char* file;
    // Builds the Surface for a one-based variant and its seed.
    std::function<Surface(int variant, uint32_t seed)> surface;
    // Makes paintPlanetPicture take the three-pass ring path.
    bool ringed = false;
};

using Stops = std::vector<std::pair<double, Rgba>>;

template <class T>
const T& pick(const std::vector<T>& looks, int variant) {
    return looks[static_cast<size_t>(variant - 1) % looks.size()];
}

// Entry order is load-bearing: planetSeed uses each entry's index, and paintPlanetInto names
// entries by index.
std::vector<PlanetKind> planetKinds() {
    return {
        {"planetterran.png",
         [](int v, uint32_t seed) {
             const std::vector<std::pair<Rgba, Rgba>> looks = {{hex(0x3a8a3a), hex(0x2a5aa8)},
                                                               {hex(0x6a8a3a), hex(0x2a4a90)},
                                                               {hex(0x3a7a4a), hex(0x2a6ab0)},
                                                               {hex(0x8a7a3a), hex(0x30508a)}};
             return terran(seed, 0.0, pick(looks, v).first, pick(looks, v).second);
         }},
        {"planetocean.png",
         [](int v, uint32_t seed) {
             const std::vector<Rgba> seas = {hex(0x1a4a98), hex(0x1a5a8a), hex(0x223a9a), hex(0x1a6a98)};
             // Cloud cover cycles with the variant: variant 1 gets 0.6, variant 2 gets 0.7 and
             // variant 3 gets 0.5.
             return terran(seed, -0.12, hex(0x4a9a4a), pick(seas, v), 0.5 + 0.1 * (v % 3));
         }},
        {"planetdesert.png",
         [](int v, uint32_t seed) {
             const std::vector<std::pair<Rgba, Rgba>> looks = {{hex(0xc08040), hex(0xe8c080)},
                                                               {hex(0xa04a2a), hex(0xd8905a)},
                                                               {hex(0xb0a070), hex(0xf0e0b0)},
                                                               {hex(0x906040), hex(0xd0a070)}};
             return desert(seed, pick(looks, v).first, pick(looks, v).second);
         }},
        {"planetice.png",
         [](int v, uint32_t seed) {
             const std::vector<std::pair<Rgba, Rgba>> looks = {{hex(0xa8c8e8), hex(0x6a90c0)},
                                                               {hex(0xa8e0d8), hex(0x5aa0a0)},
                                                               {hex(0xc8c0e8), hex(0x8070b0)}};
             // Each pair is the dark tone and the crack colour; the light tone is the same for all
             // variants.
             return icy(seed, pick(looks, v).first, hex(0xf4f8ff), pick(looks, v).second);
         }},
        {"planetlava.png",
         [](int v, uint32_t seed) {
             // Each entry is crust, hot and warm, in that order.
             const std::vector<std::array<Rgba, 3>> looks = {{hex(0x3a2a26), hex(0xffc040), hex(0xff4010)},
                                                             {hex(0x2a2a2e), hex(0xfff080), hex(0xffa020)},
                                                             {hex(0x402018), hex(0xff8040), hex(0xd01010)},
                                                             {hex(0x302a20), hex(0xffe0a0), hex(0xff6020)}};
             const auto& l = pick(looks, v);
             return lava(seed, l[0], l[1], l[2]);
         }},
        {"planetgas.png",
         [](int v, uint32_t seed) {
             const std::vector<Stops> looks = {
                 {{0, hex(0x9a5a2a)}, {0.4, hex(0xe0b080)}, {0.7, hex(0xf0e0c0)}, {1, hex(0xb07040)}},
                 {{0, hex(0x8a3a2a)}, {0.4, hex(0xd08060)}, {0.7, hex(0xf0c8a0)}, {1, hex(0xa05040)}},
                 {{0, hex(0x7a6a3a)}, {0.4, hex(0xc8b070)}, {0.7, hex(0xe8e0b0)}, {1, hex(0x9a8050)}}};
             // Gas giants use the default rust storm and 13 bands.
             return banded(seed, pick(looks, v));
         }},
        {"planetrocky.png",
         [](int v, uint32_t seed) {
             const std::vector<Rgba> looks = {hex(0x9a7a6a), hex(0x8a6a5a), hex(0x7a7a6a)};
             return cratered(seed, pick(looks, v), 1.0);
         }},
        {"planetjungle.png",
         [](int v, uint32_t seed) {
             const std::vector<std::pair<Rgba, Rgba>> looks = {{hex(0x2a7a2a), hex(0x2a6a8a)},
                                                               {hex(0x3a6a1a), hex(0x2a5a7a)},
                                                               {hex(0x1a7a4a), hex(0x3a6a9a)}};
             // The land bias of +0.14 makes jungle worlds mostly land.
             return terran(seed, 0.14, pick(looks, v).first, pick(looks, v).second);
         }},
        {"planettoxic.png",
         [](int v, uint32_t seed) {
             const std::vector<std::pair<Stops, Rgba>> looks = {
                 {{{0, hex(0x6a7a20)}, {0.5, hex(0xb0c040)}, {1, hex(0xd8e070)}}, hex(0xc0ff60)},
                 {{{0, hex(0x7a6a20)}, {0.5, hex(0xc0b040)}, {1, hex(0xe8d880)}}, hex(0xf0e060)},
                 {{{0, hex(0x3a7a50)}, {0.5, hex(0x70c080)}, {1, hex(0xb0e8b0)}}, hex(0x80ffb0)}};
             // Each pair is the band stops and the atmosphere colour.
             return toxic(seed, pick(looks, v).first, pick(looks, v).second);
         }},
        {"planetmoon.png",
         [](int v, uint32_t seed) {
             const std::vector<Rgba> looks = {hex(0xa0a0a8), hex(0xb0a898), hex(0x9098a8), hex(0xa89890),
                                              hex(0xc0c0c0)};
             // More craters than the rocky worlds' 1.0.
             return cratered(seed, pick(looks, v), 1.5);
         }},
        {"planetbluegas.png",
         [](int v, uint32_t seed) {
             const std::vector<Stops> looks = {
                 {{0, hex(0x1a3a8a)}, {0.5, hex(0x4a8ad8)}, {1, hex(0x90c8f0)}},
                 {{0, hex(0x1a5a7a)}, {0.5, hex(0x40a0c0)}, {1, hex(0xa0e0f0)}},
                 {{0, hex(0x3a2a8a)}, {0.5, hex(0x7a6ad8)}, {1, hex(0xc0b0f0)}}};
             // The blue giants get a pale storm instead of the default rust one.
             return banded(seed, pick(looks, v), hex(0xe0f0ff));
         }},
        {"planetringed.png",
         [](int v, uint32_t seed) {
             const std::vector<Stops> looks = {
                 {{0, hex(0xb0a070)}, {0.5, hex(0xe8dcb0)}, {1, hex(0xc8b080)}},
                 {{0, hex(0x9a7a5a)}, {0.5, hex(0xd8b090)}, {1, hex(0xb08a6a)}},
                 {{0, hex(0x6a8a9a)}, {0.5, hex(0xb0d0d8)}, {1, hex(0x8aa8b0)}},
                 {{0, hex(0xa08a9a)}, {0.5, hex(0xe0c8d0)}, {1, hex(0xb89aa8)}},
                 {{0, hex(0x8a9a6a)}, {0.5, hex(0xd0d8a0)}, {1, hex(0xa8b080)}}};
             // The true below is what makes this the ringed kind.
             return banded(seed, pick(looks, v));
         },
         true},
    };
}

// These are picked by the same variant number as the ringed planet's five stops, so each band look
// keeps its own ring look.
std::vector<Rings> ringLooks() {
    return {{0.28, hex(0xd8c8a0), hex(0x9a8a70)},
            {0.36, hex(0xc8b8b0), hex(0x7a6a68)},
            {0.22, hex(0xb8d0e0), hex(0x708890)},
            {0.32, hex(0xe0d0c8), hex(0xa08878)},
            {0.25, hex(0xd8d0a0), hex(0x8a8a60)}};
}

// Each picture has its own seed, so its continents, bands and storms are its own.
uint32_t planetSeed(size_t kind, int variant) {
    // Worked example: kind 2, variant 3 gives 601 + 2 + 74 = 677. While there are fewer than 37
    // kinds, no two kind and variant pairs share a seed.
    return 601 + static_cast<uint32_t>(kind) + 37u * static_cast<uint32_t>(variant - 1);
}

Pose planetPose(uint32_t seed) {
    // The seed is mixed first so these draws differ from the Rng(seed) that banded uses for its
    // storm.
    Rng rng(seed * 7 + 3);
    Pose p;
    // Tilt stays within ±0.4 radians, nod within 0.2–0.45, and spin covers a full turn.
    p.tilt = rng.range(-0.4, 0.4);
    p.nod = rng.range(0.2, 0.45);
    p.spin = rng.range(0, 2 * kPi);
    return p;
}

Image paintPlanetPicture(size_t kind, int variant, int w, int h) {
    const uint32_t seed = planetSeed(kind, variant);
    // The table is rebuilt on each call, and the entry is copied out of it.
    const PlanetKind look = planetKinds()[kind];
    const Surface surface = look.surface(variant, seed);
    Image img(w, h);
    if (!look.ringed) {
        // The globe is centred and fills 88% of the smaller dimension.
        paintPlanet(img, w / 2.0, h / 2.0, std::min(w, h) / 2.0 * 0.88, surface, seed, planetPose(seed));
        return img;
    }
    // The ringed giant: rings behind, planet, rings in front.
    const Rings rings = pick(ringLooks(), variant);
    // The outer ring reaches 1.95r = 0.78h either side of centre, so a picture narrower than 1.56h
    // crops the rings.
    const double r = h * 0.4, cx = w / 2.0, cy = h / 2.0;
    Pose pose = planetPose(seed);
    // The ring ellipse is never tilted, so the planet's tilt is cut to 30% to keep its bands close
    // to the rings.
    pose.tilt *= 0.3;
    // Back rings first, then the planet over them, then the front rings over the planet.
    paintRings(img, cx, cy, r * 1.3, r * 1.95, false, r, rings);
    paintPlanet(img, cx, cy, r, surface, seed, pose);
    paintRings(img, cx, cy, r * 1.3, r * 1.95, true, r, rings);
    return img;
}

ShipModel ringStation() {
    ShipModel m;
    ShipPart ring = ellipsePart({0, 0}, {0.95, 0.95}, hex(0x9aa4b0), false);
    ring.bevel = 0.12;
    ring.plating = true;
    m.parts.push_back(ring);
    // An ellipse of radius 0.72 inside the ring's 0.95 leaves a band 0.23 wide.
    ShipPart hole = ellipsePart({0, 0}, {0.72, 0.72}, rgb(0, 0, 0), false);
    m.parts.push_back(hole);
    for (int i = 0; i < 4; ++i) {
        const double a = i * kPi / 2;
        // Four boxes sit at 0.45 from the centre, each 0.35 long along its own axis and 0.05
        // across.
        m.parts.push_back(boxPart({std::cos(a) * 0.45, std::sin(a) * 0.45}, {std::abs(std::cos(a)) * 0.3 + 0.05, std::abs(std::sin(a)) * 0.3 + 0.05},
                                  hex(0x6a7480), 0.01, 0.03));
    }
    m.parts.push_back(ellipsePart({0, 0}, {0.25, 0.25}, hex(0xb8c0c8)));
    // Twelve lamps sit 30° apart on radius 0.84, alternating between blue at even i and yellow at
    // odd i.
    for (int i = 0; i < 12; ++i) m.lamps.push_back({{0.84 * std::cos(i * kPi / 6), 0.84 * std::sin(i * kPi / 6)}, 0.04, i % 2 ? hex(0xffe080) : hex(0x80c0ff)});
    return m;
}

ShipModel spireStation() {
    ShipModel m;
    // Two blue boxes sit at y = ±0.6, pushed before the crossbeams.
    for (double y : {-0.6, 0.6}) m.parts.push_back(boxPart({0, y}, {0.22, 0.3}, hex(0x2a3a70), 0.01, 0.03));
    m.parts.push_back(boxPart({0, 0}, {0.9, 0.1}, hex(0x9aa4b0), 0.03, 0.06));
    m.parts.push_back(boxPart({0, 0}, {0.1, 0.9}, hex(0x8a949e), 0.03, 0.06));
    m.parts.push_back(ellipsePart({0, 0}, {0.28, 0.28}, hex(0xc0c8d0)));
    // The red lamp is on +x and the green lamp on −x.
    m.lamps.push_back({{0.9, 0}, 0.06, hex(0xff5050)});
    m.lamps.push_back({{-0.9, 0}, 0.06, hex(0x50ff50)});
    return m;
}

ShipModel bigStation() {
    ShipModel m;
    std::vector<V2> oct;
    // The octagon is turned by π/8 so that a flat edge faces each axis.
    for (int i = 0; i < 8; ++i) oct.push_back({0.62 * std::cos(i * kPi / 4 + kPi / 8), 0.62 * std::sin(i * kPi / 4 + kPi / 8)});
    for (int i = 0; i < 4; ++i) {
        const double a = i * kPi / 2 + kPi / 4;
        // Four dark boxes on the diagonals are pushed before the hull.
        m.parts.push_back(boxPart({std::cos(a) * 0.75, std::sin(a) * 0.75}, {0.2, 0.2}, hex(0x2a3a6a), 0.02, 0.04));
    }
    m.parts.push_back(polygonPart(oct, hex(0x8e98a4), 0.12));
    for (int i = 0; i < 4; ++i) {
        const double a = i * kPi / 2;
        // Four arms sit on the axes, each longer along its own axis.
        m.parts.push_back(boxPart({std::cos(a) * 0.7, std::sin(a) * 0.7}, {0.12 + std::abs(std::cos(a)) * 0.2, 0.12 + std::abs(std::sin(a)) * 0.2},
                                  hex(0xa8b0ba), 0.02, 0.05));
    }
    m.parts.push_back(ellipsePart({0, 0}, {0.3, 0.3}, hex(0xc8ccd4)));
    m.parts.push_back(boxPart({0, 0}, {0.14, 0.03}, hex(0x202830), 0, 0.01));
    m.lamps.push_back({{0, 0}, 0.1, hex(0x80d0ff)});
    for (int i = 0; i < 4; ++i) m.lamps.push_back({{0.9 * std::cos(i * kPi / 2), 0.9 * std::sin(i * kPi / 2)}, 0.05, hex(0xffd060)});
    return m;
}

Image stationPicture(const ShipModel& model, int size, double heading) {
    Image img(size, size);
    ShipView v;
    v.heading = heading;
    // The scale leaves a 3-pixel margin around the model.
    v.scale = size / 2.0 - 3;
    v.cx = size / 2.0;
    v.cy = size / 2.0;
    renderShip(model, img, v);
    return img;
}

// Star field with faint nebulae, shared by the map and title backgrounds.
Image starfield(int w, int h, uint32_t seed, Rgba nebulaA, Rgba nebulaB, double density) {
    // Starts from opaque black, and every pixel is overwritten below.
    Image img(w, h, rgb(0, 0, 0));
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            // Two noise layers use different scales and seeds, so the two nebula colours don't
            // line up.
            const double n1 = fractalNoise(x / 90.0, y / 90.0, seed, 5);
            const double n2 = fractalNoise(x / 60.0 + 40, y / 60.0, seed + 1, 5);
            // Only noise above 0.45 contributes: n1 = 0.7 gives 0.25^1.5 × 2.2 ≈ 0.275 of nebulaA.
            Rgba c = scaled(nebulaA, static_cast<float>(std::pow(std::max(0.0, n1 - 0.45), 1.5) * 2.2));
            const Rgba b = scaled(nebulaB, static_cast<float>(std::pow(std::max(0.0, n2 - 0.5), 1.5) * 2.2));
            // A constant faint blue floor is added under both nebulae.
            c.r += b.r + 0.01f;
            c.g += b.g + 0.01f;
            c.b += b.b + 0.025f;
            c.a = 1;
            img.at(x, y) = c;
        }
    Rng rng(seed + 7);
    // Star count is area times density: the galaxy backdrop gets 600 × 600 × 0.004 = 1440 stars.
    const int stars = static_cast<int>(w * h * density);
    for (int i = 0; i < stars; ++i) {
        const double sx = rng.range(0, w), sy = rng.range(0, h);
        // Cubing skews brightness towards the 0.1 floor, so most stars are faint.
        const double b = std::pow(rng.unit(), 3) * 0.9 + 0.1;
        const Rgba tint = mix(hex(0xa0c0ff), hex(0xffe0c0), static_cast<float>(rng.unit()));
        // Stars brighter than 0.7 get a wider falloff.
        const double spread = b > 0.7 ? 1.1 : 0.55;
        glow(
            img,
            [&](double x, double y) {
                // The falloff is Gaussian in squared distance from the star.
                const double d2 = (x - sx) * (x - sx) + (y - sy) * (y - sy);
                const double k = std::exp(-d2 / spread) * b;
                return Rgba{static_cast<float>(tint.r * k), static_cast<float>(tint.g * k), static_cast<float>(tint.b * k), 1};
            },
            static_cast<int>(sx) - 3, static_cast<int>(sy) - 3, static_cast<int>(sx) + 4, static_cast<int>(sy) + 4);
    }
    return img;
}

}  // namespace

Image paintStarfield(int w, int h, uint32_t seed, Rgba a, Rgba b, double density) { return starfield(w, h, seed, a, b, density); }

void paintPlanetInto(Image& img, double cx, double cy, double r, int kind, uint32_t seed) {
    // Scene kinds: terran, gas, lava, ice, desert, rocky.
    static constexpr size_t kSceneKinds[6] = {0, 5, 4, 3, 2, 6};
    // kind is taken modulo 6, and each entry is an index into planetKinds. Scene planets always
    // use the variant 1 look with the caller's seed and the default pose.
    paintPlanet(img, cx, cy, r, planetKinds()[kSceneKinds[kind % 6]].surface(1, seed), seed, Pose{});
}

std::vector<std::string> planetKindFiles() {
    std::vector<std::string> files;
    // Names come out in table order, as the variant 1 names.
    for (const PlanetKind& k : planetKinds()) files.push_back(k.file);
    return files;
}

Image planetSurfaceMap(const std::string& file, int variant, int w, int h) {
    // If no kind matches the file, the map is returned as constructed.
    Image map(w, h);
    const std::vector<PlanetKind> kinds = planetKinds();
    for (size_t k = 0; k < kinds.size(); ++k) {
        if (file != kinds[k].file) continue;
        const uint32_t seed = planetSeed(k, variant);
        const Surface surface = kinds[k].surface(variant, seed);
        for (int j = 0; j < h; ++j) {
            // Since sin(lat) is the y coordinate, the rows run from north at the top to south at
            // the bottom.
            const double lat = kPi * ((j + 0.5) / h - 0.5);  // north (y = -1) on the top row
            for (int i = 0; i < w; ++i) {
                // Longitude covers one full turn across the width.
                const double lon = 2 * kPi * (i + 0.5) / w;
                // Sampled without lighting or pose, clouds included.
                Rgba c = surfaceAt(
                    surface, {std::cos(lat) * std::cos(lon), std::sin(lat), std::cos(lat) * std::sin(lon)},
                    seed);
                // Alpha is set to 1, which drops any lava glow.
                c.a = 1;
                map.at(i, j) = c;
            }
        }
    }
    return map;
}

void forgePlanets(Output& out) {
    const std::vector<PlanetKind> kinds = planetKinds();
    for (size_t k = 0; k < kinds.size(); ++k) {
        // The manifest decides how many variants of each kind to paint.
        const int variants = vantrell::DataManifest::planetVariantCount(kinds[k].file);
        for (int v = 1; v <= variants; ++v) {
            const std::string file = vantrell::DataManifest::planetVariantName(kinds[k].file, v);
            const vantrell::DataEntry* e =
                vantrell::DataManifest::find(vantrell::DataManifest::artPath(file));
            // Sizes come from the manifest entry, falling back to 128 × 128 when the file is not
            // listed.
            out.png(file, paintPlanetPicture(k, v, e ? e->width : 128, e ? e->height : 128));
        }
    }
    out.png("stationring.png", stationPicture(ringStation(), 120, 0.3));
    out.png("stationspire.png", stationPicture(spireStation(), 100, 0.5));
    // The large station is written as a black-keyed BMP rather than a PNG.
    out.bmp("largespacestation.bmp", stationPicture(bigStation(), 160, 0.2), kKeyBlack);

    // The galaxy map backdrop (systems and links are drawn over it by the game).
    out.jpeg("galaxy.jpg", starfield(600, 600, 620, hex(0x402060), hex(0x103050), 0.004));
    // Map arrows point down-left at the system they mark.
    for (int i = 0; i < 2; ++i) {
        Image arrow(16, 16);
        const Rgba c = i == 0 ? hex(0xff3030) : hex(0x3a7aff);
        // The tip sits at (1, 15), the bottom-left corner of the 16 × 16 picture.
        const std::vector<V2> shape = {{1, 15}, {2.5, 6.5}, {5.2, 9.2}, {12.5, 1.5}, {14.5, 3.5}, {7, 10.8}, {9.5, 13.5}};
        shade(arrow, 4, [&](double x, double y) {
            const double d = sdPolygon(shape, {x, y});
            if (d > 0) return Rgba{};
            // Within 0.9 pixels of the edge the arrow is a 45% dark rim. Inside, it brightens
            // towards white by 0.4 − y/30: 0.3 at y = 3 and none from y = 12 down.
            return d > -0.9 ? scaled(c, 0.45f) : mix(c, rgb(1, 1, 1), static_cast<float>(std::max(0.0, 0.4 - y / 30)));
        });
        out.bmp(i == 0 ? "redarrow5.bmp" : "bluearrow5.bmp", arrow, kKeyBlack);
    }
}

}  // namespace forge
