#include <cmath>
#include <functional>

#include "Forges.h"
#include "Output.h"
#include "ShipModel.h"
#include "shell/DataManifest.h"

namespace forge {

namespace {

struct Surface {
    // Colour of the surface at a point of the unit sphere (x right, y down, z towards the
    // viewer), plus how much it glows by itself (lava).
    std::function<Rgba(double, double, double)> colour;
    Rgba atmosphere;
    double atmosphereStrength;
    double clouds;  // 0 none .. 1 heavy
};

double sphereNoise(double x, double y, double z, uint32_t seed, double scale, int octaves) {
    // Two projections blended by z keep the pattern from smearing towards the limb.
    return fractalNoise(x * scale + z * scale * 0.6 + 10, y * scale + 20, seed, octaves);
}

Rgba ramp(const std::vector<std::pair<double, Rgba>>& stops, double t) {
    if (t <= stops.front().first) return stops.front().second;
    for (size_t i = 1; i < stops.size(); ++i)
        if (t <= stops[i].first) {
            const double k = (t - stops[i - 1].first) / (stops[i].first - stops[i - 1].first);
            return mix(stops[i - 1].second, stops[i].second, static_cast<float>(k));
        }
    return stops.back().second;
}

void paintPlanet(Image& img, double cx, double cy, double r, const Surface& s, uint32_t seed, double tilt = 0) {
    const Light l = defaultLight();
    // Atmosphere halo outside the disc.
    glow(img, [&](double x, double y) {
        const double d = std::hypot(x - cx, y - cy) / r;
        if (d < 1 || d > 1.12) return Rgba{};
        const double k = std::pow(1 - (d - 1) / 0.12, 2) * s.atmosphereStrength * 0.8;
        const double lit = std::clamp(0.3 - ((x - cx) * l.x + (y - cy) * l.y) / r, 0.0, 1.3);
        return Rgba{static_cast<float>(s.atmosphere.r * k * lit), static_cast<float>(s.atmosphere.g * k * lit),
                    static_cast<float>(s.atmosphere.b * k * lit), 1};
    });
    shade(img, 2, [&](double x, double y) {
        double nx = (x - cx) / r, ny = (y - cy) / r;
        const double d2 = nx * nx + ny * ny;
        if (d2 > 1) return Rgba{};
        const double nz = std::sqrt(1 - d2);
        // Texture coordinates turn with the planet's tilt.
        const double tx = nx * std::cos(tilt) - ny * std::sin(tilt), ty = nx * std::sin(tilt) + ny * std::cos(tilt);
        Rgba c = s.colour(tx, ty, nz);
        const float glowAmount = c.a > 1 ? c.a - 1 : 0;  // emissive surfaces store extra in alpha
        c.a = 1;
        if (s.clouds > 0) {
            const double cl = sphereNoise(tx, ty, nz, seed + 99, 3.2, 5);
            const double cover = smoothstep(0.62 - s.clouds * 0.25, 0.8 - s.clouds * 0.2, cl);
            c = mix(c, rgb(0.95f, 0.96f, 1.0f), static_cast<float>(cover * 0.9));
        }
        const double diff = nx * l.x + ny * l.y + nz * l.z;
        const double lit = std::clamp(diff * 1.15 + 0.05, 0.0, 1.0);
        Rgba out = scaled(c, static_cast<float>(0.04 + 0.96 * lit));
        out = mix(out, c, glowAmount * static_cast<float>(1 - lit));
        // Atmosphere thickens towards the limb.
        const double limb = std::pow(1 - nz, 2.5) * s.atmosphereStrength;
        out = mix(out, scaled(s.atmosphere, static_cast<float>(0.3 + lit)), static_cast<float>(std::min(0.8, limb)));
        out.a = 1;
        return out;
    });
}

Surface terran(uint32_t seed, double landBias, Rgba land, Rgba sea) {
    return {[=](double x, double y, double z) {
                const double h = sphereNoise(x, y, z, seed, 2.2, 6) + landBias;
                const double polar = std::abs(y);
                if (polar > 0.86) return hex(0xf0f4ff);
                if (h < 0.5) return mix(scaled(sea, 0.6f), sea, static_cast<float>(h / 0.5));
                if (h < 0.53) return hex(0xd8c890);
                return mix(land, hex(0x8a7a5a), static_cast<float>(std::clamp((h - 0.53) * 4, 0.0, 1.0)));
            },
            hex(0x6aa8ff), 0.9, 0.6};
}

Surface banded(uint32_t seed, std::vector<std::pair<double, Rgba>> stops) {
    return {[=](double x, double y, double z) {
                const double turb = sphereNoise(x, y, z, seed, 2.5, 4);
                const double band = std::sin(y * 13 + turb * 3.2) * 0.5 + 0.5;
                Rgba c = ramp(stops, band * 0.8 + turb * 0.2);
                const double storm = std::hypot((x - 0.3) / 0.18, (y - 0.35) / 0.09);
                if (storm < 1) c = mix(c, hex(0xc0502a), static_cast<float>(1 - storm));
                return c;
            },
            stops.back().second, 0.5, 0};
}

Surface cratered(uint32_t seed, Rgba base, double craters) {
    return {[=](double x, double y, double z) {
                const double n = sphereNoise(x, y, z, seed, 3.0, 5);
                Rgba c = scaled(base, static_cast<float>(0.7 + 0.5 * n));
                const double cell = sphereNoise(x, y, z, seed + 3, 7.0, 1);
                if (cell > 1 - craters * 0.25) c = scaled(c, 0.7f);
                return c;
            },
            scaled(base, 0.8f), 0.1, 0};
}

Surface lava(uint32_t seed) {
    return {[=](double x, double y, double z) {
                const double n = sphereNoise(x, y, z, seed, 2.8, 5);
                const double cracks = std::abs(sphereNoise(x, y, z, seed + 5, 3.5, 4) - 0.5);
                Rgba c = scaled(hex(0x3a2a26), static_cast<float>(0.7 + 0.6 * n));
                if (cracks < 0.05) {
                    c = mix(hex(0xffc040), hex(0xff4010), static_cast<float>(cracks / 0.05));
                    c.a = 1.9f;  // glows on the night side
                }
                return c;
            },
            hex(0xff6030), 0.5, 0};
}

Surface icy(uint32_t seed) {
    return {[=](double x, double y, double z) {
                const double n = sphereNoise(x, y, z, seed, 3.0, 5);
                const double cracks = std::abs(sphereNoise(x, y, z, seed + 7, 4.0, 3) - 0.5);
                Rgba c = mix(hex(0xa8c8e8), hex(0xf4f8ff), static_cast<float>(n));
                if (cracks < 0.02) c = hex(0x6a90c0);
                return c;
            },
            hex(0xc0e0ff), 0.6, 0.15};
}

Surface desert(uint32_t seed) {
    return {[=](double x, double y, double z) {
                const double n = sphereNoise(x, y, z, seed, 2.5, 5);
                const double dunes = std::sin((x + n) * 30) * 0.5 + 0.5;
                return mix(hex(0xc08040), hex(0xe8c080), static_cast<float>(n * 0.7 + dunes * 0.15));
            },
            hex(0xffc080), 0.5, 0.05};
}

Surface toxic(uint32_t seed) {
    Surface s = banded(seed, {{0, hex(0x6a7a20)}, {0.5, hex(0xb0c040)}, {1, hex(0xd8e070)}});
    s.atmosphere = hex(0xc0ff60);
    s.atmosphereStrength = 0.9;
    s.clouds = 0.4;
    return s;
}

void paintRings(Image& img, double cx, double cy, double inner, double outer, bool front, double planetR) {
    const Light l = defaultLight();
    shade(img, 3, [&](double x, double y) {
        const double dx = x - cx, dy = (y - cy) / 0.28;
        const double d = std::hypot(dx, dy);
        if (d < inner || d > outer) return Rgba{};
        // The ring passes in front of the planet on its lower half only.
        if (front != (y > cy)) return Rgba{};
        if (!front && std::hypot(x - cx, y - cy) < planetR) return Rgba{};
        const double t = (d - inner) / (outer - inner);
        const double bands = 0.6 + 0.4 * std::sin(t * 40) * std::sin(t * 13 + 1);
        Rgba c = scaled(mix(hex(0xd8c8a0), hex(0x9a8a70), static_cast<float>(t)), static_cast<float>(bands));
        const bool shadowed = !front && std::hypot(x - cx - l.x * planetR * 0.2, y - cy) < planetR * 1.05;
        if (shadowed) c = scaled(c, 0.3f);
        c.a = static_cast<float>(0.85 * (0.7 + 0.3 * bands));
        return c;
    });
}

ShipModel ringStation() {
    ShipModel m;
    ShipPart ring = ellipsePart({0, 0}, {0.95, 0.95}, hex(0x9aa4b0), false);
    ring.bevel = 0.12;
    ring.plating = true;
    m.parts.push_back(ring);
    ShipPart hole = ellipsePart({0, 0}, {0.72, 0.72}, rgb(0, 0, 0), false);
    m.parts.push_back(hole);
    for (int i = 0; i < 4; ++i) {
        const double a = i * kPi / 2;
        m.parts.push_back(boxPart({std::cos(a) * 0.45, std::sin(a) * 0.45}, {std::abs(std::cos(a)) * 0.3 + 0.05, std::abs(std::sin(a)) * 0.3 + 0.05},
                                  hex(0x6a7480), 0.01, 0.03));
    }
    m.parts.push_back(ellipsePart({0, 0}, {0.25, 0.25}, hex(0xb8c0c8)));
    for (int i = 0; i < 12; ++i) m.lamps.push_back({{0.84 * std::cos(i * kPi / 6), 0.84 * std::sin(i * kPi / 6)}, 0.04, i % 2 ? hex(0xffe080) : hex(0x80c0ff)});
    return m;
}

ShipModel spireStation() {
    ShipModel m;
    for (double y : {-0.6, 0.6}) m.parts.push_back(boxPart({0, y}, {0.22, 0.3}, hex(0x2a3a70), 0.01, 0.03));
    m.parts.push_back(boxPart({0, 0}, {0.9, 0.1}, hex(0x9aa4b0), 0.03, 0.06));
    m.parts.push_back(boxPart({0, 0}, {0.1, 0.9}, hex(0x8a949e), 0.03, 0.06));
    m.parts.push_back(ellipsePart({0, 0}, {0.28, 0.28}, hex(0xc0c8d0)));
    m.lamps.push_back({{0.9, 0}, 0.06, hex(0xff5050)});
    m.lamps.push_back({{-0.9, 0}, 0.06, hex(0x50ff50)});
    return m;
}

ShipModel bigStation() {
    ShipModel m;
    std::vector<V2> oct;
    for (int i = 0; i < 8; ++i) oct.push_back({0.62 * std::cos(i * kPi / 4 + kPi / 8), 0.62 * std::sin(i * kPi / 4 + kPi / 8)});
    for (int i = 0; i < 4; ++i) {
        const double a = i * kPi / 2 + kPi / 4;
        m.parts.push_back(boxPart({std::cos(a) * 0.75, std::sin(a) * 0.75}, {0.2, 0.2}, hex(0x2a3a6a), 0.02, 0.04));
    }
    m.parts.push_back(polygonPart(oct, hex(0x8e98a4), 0.12));
    for (int i = 0; i < 4; ++i) {
        const double a = i * kPi / 2;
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
    v.scale = size / 2.0 - 3;
    v.cx = size / 2.0;
    v.cy = size / 2.0;
    renderShip(model, img, v);
    return img;
}

// Star field with faint nebulae, shared by the map and title backgrounds.
Image starfield(int w, int h, uint32_t seed, Rgba nebulaA, Rgba nebulaB, double density) {
    Image img(w, h, rgb(0, 0, 0));
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const double n1 = fractalNoise(x / 90.0, y / 90.0, seed, 5);
            const double n2 = fractalNoise(x / 60.0 + 40, y / 60.0, seed + 1, 5);
            Rgba c = scaled(nebulaA, static_cast<float>(std::pow(std::max(0.0, n1 - 0.45), 1.5) * 2.2));
            const Rgba b = scaled(nebulaB, static_cast<float>(std::pow(std::max(0.0, n2 - 0.5), 1.5) * 2.2));
            c.r += b.r + 0.01f;
            c.g += b.g + 0.01f;
            c.b += b.b + 0.025f;
            c.a = 1;
            img.at(x, y) = c;
        }
    Rng rng(seed + 7);
    const int stars = static_cast<int>(w * h * density);
    for (int i = 0; i < stars; ++i) {
        const double sx = rng.range(0, w), sy = rng.range(0, h);
        const double b = std::pow(rng.unit(), 3) * 0.9 + 0.1;
        const Rgba tint = mix(hex(0xa0c0ff), hex(0xffe0c0), static_cast<float>(rng.unit()));
        const double spread = b > 0.7 ? 1.1 : 0.55;
        glow(
            img,
            [&](double x, double y) {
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
    switch (kind % 6) {
        case 0: paintPlanet(img, cx, cy, r, terran(seed, 0.0, hex(0x3a8a3a), hex(0x2a5aa8)), seed); break;
        case 1: paintPlanet(img, cx, cy, r, banded(seed, {{0, hex(0x9a6a3a)}, {0.5, hex(0xe0c090)}, {1, hex(0xc08a50)}}), seed, 0.2); break;
        case 2: paintPlanet(img, cx, cy, r, lava(seed), seed); break;
        case 3: paintPlanet(img, cx, cy, r, icy(seed), seed); break;
        case 4: paintPlanet(img, cx, cy, r, desert(seed), seed); break;
        default: paintPlanet(img, cx, cy, r, cratered(seed, hex(0x8a8a8a), 1), seed); break;
    }
}

void forgePlanets(Output& out) {
    struct Job {
        const char* file;
        std::function<Surface()> surface;
        uint32_t seed;
        double tilt;
    };
    const Job planets[] = {
        {"planetterran.png", [] { return terran(601, 0.0, hex(0x3a8a3a), hex(0x2a5aa8)); }, 601, 0.3},
        {"planetocean.png", [] { return terran(602, -0.12, hex(0x4a9a4a), hex(0x1a4a98)); }, 602, -0.2},
        {"planetdesert.png", [] { return desert(603); }, 603, 0.1},
        {"planetice.png", [] { return icy(604); }, 604, 0.4},
        {"planetlava.png", [] { return lava(605); }, 605, 0},
        {"planetgas.png", [] { return banded(606, {{0, hex(0x9a5a2a)}, {0.4, hex(0xe0b080)}, {0.7, hex(0xf0e0c0)}, {1, hex(0xb07040)}}); }, 606, 0.25},
        {"planetrocky.png", [] { return cratered(608, hex(0x9a7a6a), 1.0); }, 608, 0},
        {"planetjungle.png", [] { return terran(609, 0.14, hex(0x2a7a2a), hex(0x2a6a8a)); }, 609, -0.3},
        {"planettoxic.png", [] { return toxic(610); }, 610, 0.15},
        {"planetmoon.png", [] { return cratered(611, hex(0xa0a0a8), 1.5); }, 611, 0},
        {"planetbluegas.png", [] { return banded(612, {{0, hex(0x1a3a8a)}, {0.5, hex(0x4a8ad8)}, {1, hex(0x90c8f0)}}); }, 612, -0.15},
    };
    for (const Job& j : planets) {
        const vantrell::DataEntry* e = vantrell::DataManifest::find(vantrell::DataManifest::artPath(j.file));
        const int w = e ? e->width : 128, h = e ? e->height : 128;
        Image img(w, h);
        paintPlanet(img, w / 2.0, h / 2.0, std::min(w, h) / 2.0 * 0.88, j.surface(), j.seed, j.tilt);
        out.png(j.file, img);
    }
    // The ringed giant: rings behind, planet, rings in front.
    {
        Image img(320, 200);
        const double r = 80;
        paintRings(img, 160, 100, r * 1.3, r * 1.95, false, r);
        paintPlanet(img, 160, 100, r, banded(607, {{0, hex(0xb0a070)}, {0.5, hex(0xe8dcb0)}, {1, hex(0xc8b080)}}), 607, 0.1);
        paintRings(img, 160, 100, r * 1.3, r * 1.95, true, r);
        out.png("planetringed.png", img);
    }
    out.png("stationring.png", stationPicture(ringStation(), 120, 0.3));
    out.png("stationspire.png", stationPicture(spireStation(), 100, 0.5));
    out.bmp("largespacestation.bmp", stationPicture(bigStation(), 160, 0.2), kKeyBlack);

    // The galaxy map backdrop (systems and links are drawn over it by the game).
    out.jpeg("galaxy.jpg", starfield(600, 600, 620, hex(0x402060), hex(0x103050), 0.004));
    // Map arrows point down-left at the system they mark.
    for (int i = 0; i < 2; ++i) {
        Image arrow(16, 16);
        const Rgba c = i == 0 ? hex(0xff3030) : hex(0x3a7aff);
        const std::vector<V2> shape = {{1, 15}, {2.5, 6.5}, {5.2, 9.2}, {12.5, 1.5}, {14.5, 3.5}, {7, 10.8}, {9.5, 13.5}};
        shade(arrow, 4, [&](double x, double y) {
            const double d = sdPolygon(shape, {x, y});
            if (d > 0) return Rgba{};
            return d > -0.9 ? scaled(c, 0.45f) : mix(c, rgb(1, 1, 1), static_cast<float>(std::max(0.0, 0.4 - y / 30)));
        });
        out.bmp(i == 0 ? "redarrow5.bmp" : "bluearrow5.bmp", arrow, kKeyBlack);
    }
}

}  // namespace forge
