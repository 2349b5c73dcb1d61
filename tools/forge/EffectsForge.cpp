/*
 * Paints the weapon, explosion and radar art. Painters draw one picture into a square cell, and
 * rotationSheet or strip tiles those cells into a sheet, one cell for each heading or each moment
 * of an explosion. forgeShots and forgeExplosions hand each sheet to Output as a colour-keyed BMP
 * or PNG, or as a JPEG shop picture. The shop pictures take consecutive seeds from one counter, so
 * changing their order changes their backdrops.
 */
#include <cmath>
#include <functional>

#include "Forges.h"
#include "Output.h"
#include "ShipModel.h"
#include "shell/DataManifest.h"

namespace forge {

namespace {

// Shots are painted in their own frame (x forward, pixels) and turned per frame like ships.
using LocalShader = std::function<Rgba(V2)>;
using LocalGlow = std::function<Rgba(V2)>;

// Maps every pixel into the shot's own frame: it subtracts the centre and rotates the offset by
// the heading. The glow is laid down first and the supersampled body shaded over it. Either one
// may be empty and is then skipped.
void paintLocal(Image& img, double cx, double cy, double heading, const LocalShader& body, const LocalGlow& light, int samples = 4) {
    const double c = std::cos(heading), s = std::sin(heading);
    auto toModel = [&](double x, double y) {
        const double sx = x - cx, sy = y - cy;
        return V2{sx * c - sy * s, sx * s + sy * c};
    };
    if (light) glow(img, [&](double x, double y) { return light(toModel(x, y)); });
    if (body) shade(img, samples, [&](double x, double y) { return body(toModel(x, y)); });
}

// Paints 32 headings 11.25 degrees apart, a full turn, into cells of frame pixels. The row count
// rounds up; with 10 cells per row, 32 frames would need 4 rows.
Image rotationSheet(int frame, const std::function<void(Image&, double)>& paint) {
    const int frames = 32;
    const int perRow = vantrell::DataManifest::framesPerRow(frame, frames);
    Image sheet(frame * perRow, frame * ((frames + perRow - 1) / perRow));
    for (int k = 0; k < frames; ++k) {
        Image cell(frame, frame);
        paint(cell, k * 11.25 * kPi / 180.0);
        sheet.paste(cell, (k % perRow) * frame, (k / perRow) * frame, true);
    }
    return sheet;
}

// Scales colour by k with alpha forced to 1; k above 1 pushes channels past 1, and the bolt and
// fireball glows use this for extra brightness.
Rgba light(Rgba c, double k) { return Rgba{static_cast<float>(c.r * k), static_cast<float>(c.g * k), static_cast<float>(c.b * k), 1}; }

// A laser bolt: a white-hot core inside a coloured halo, stretched along its flight.
void paintBolt(Image& img, double heading, Rgba colour, double halfLength) {
    const double cx = img.width() / 2.0, cy = img.height() / 2.0;
    // A bolt is glow only, based on the distance to a segment along the local x axis. A wide halo
    // tints it, and a narrow core adds equally to all three channels, whitening the middle. At
    // distance 0 the colour is 1.1 times the tint plus 0.9 on each channel.
    paintLocal(img, cx, cy, heading, nullptr, [&](V2 p) {
        const double d = sdSegment(p, {-halfLength, 0}, {halfLength, 0});
        const double halo = std::exp(-d * d / 1.6);
        const double core = std::exp(-d * d / 0.25);
        Rgba c = light(colour, halo * 1.1);
        c.r += static_cast<float>(core * 0.9);
        c.g += static_cast<float>(core * 0.9);
        c.b += static_cast<float>(core * 0.9);
        return c;
    });
}

// Like the bolt but round, with no heading, since a pulse looks the same from every direction.
void paintPulse(Image& img, Rgba colour) {
    const double cx = img.width() / 2.0, cy = img.height() / 2.0;
    glow(img, [&](double x, double y) {
        const double d = std::hypot(x - cx, y - cy);
        const double halo = std::exp(-d * d / 5.0), core = std::exp(-d * d / 1.0);
        Rgba c = light(colour, halo * 1.2);
        c.r += static_cast<float>(core);
        c.g += static_cast<float>(core);
        c.b += static_cast<float>(core);
        return c;
    });
}

// Exhaust behind a missile: a flickering cone of flame.
Rgba exhaust(V2 p, double start, double len, double width, Rgba colour) {
    if (p.x > start) return Rgba{};
    const double t = (start - p.x) / len;
    if (t > 1.2) return Rgba{};
    const double w = width * (1 - t * 0.6);
    const double across = std::exp(-(p.y * p.y) / (w * w));
    const double along = std::exp(-t * t * 2.5);
    const double k = across * along;
    return Rgba{static_cast<float>(colour.r * k + 0.8 * k * k), static_cast<float>(colour.g * k + 0.7 * k * k),
                static_cast<float>(colour.b * k + 0.5 * k * k), 1};
}

// Parts go in a fixed order: tail fins, body ellipse, nose cone. forgeShots reaches the body as
// parts[1].
ShipModel missileModel(Rgba body, Rgba tip, double length, double finSpan) {
    ShipModel m;
    m.parts.push_back(polygonPart(mirrored({{-0.55, -0.05}, {-0.85, -finSpan}, {-0.95, -finSpan}, {-0.9, -0.05}}), tip, 0.05));
    ShipPart b = ellipsePart({0, 0}, {length, 0.16}, body, false);
    b.bevel = 0.12;
    b.plating = false;
    m.parts.push_back(b);
    m.parts.push_back(polygonPart(mirrored({{length + 0.05, 0}, {length - 0.3, -0.13}, {length - 0.3, 0}}), tip, 0.06));
    return m;
}

// The exhaust goes under the model. Pixels are divided by scale to reach model units, and the
// flame starts at model x -0.88, near the tail. The model's own engine glow is turned off so the
// flame is the only light behind it.
void paintMissileFrame(Image& img, double heading, const ShipModel& model, double scale, Rgba flame, double flameLen) {
    const double cx = img.width() / 2.0, cy = img.height() / 2.0;
    paintLocal(img, cx, cy, heading, nullptr, [&](V2 p) { return exhaust(p * (1.0 / scale), -0.88, flameLen, 0.14, flame); });
    ShipView v;
    v.heading = heading;
    v.scale = scale;
    v.cx = cx;
    v.cy = cy;
    v.samples = 4;
    v.engineGlow = false;
    renderShip(model, img, v);
}

// Inside the radius, the colour moves from inner to outer with distance, shifted by noise. A
// highlight centred 0.35 radii up and left is mixed in. With crackle, pixels where a second noise
// lies within 0.04 of 0.5 become bright veins.
void paintOrb(Image& img, Rgba inner, Rgba outer, double radius, uint32_t seed, bool crackle) {
    const double cx = img.width() / 2.0, cy = img.height() / 2.0;
    shade(img, 3, [&](double x, double y) {
        const double dx = x - cx, dy = y - cy, d = std::hypot(dx, dy);
        if (d > radius) return Rgba{};
        const double t = d / radius;
        const double swirl = fractalNoise(dx / radius * 3 + 7, dy / radius * 3 + 3, seed, 3);
        Rgba c = mix(inner, outer, static_cast<float>(std::clamp(t * 0.8 + swirl * 0.4 - 0.1, 0.0, 1.0)));
        const double highlight = std::exp(-((dx + radius * 0.35) * (dx + radius * 0.35) + (dy + radius * 0.35) * (dy + radius * 0.35)) /
                                          (radius * radius * 0.08));
        c = mix(c, rgb(1, 1, 1), static_cast<float>(highlight * 0.7));
        if (crackle) {
            const double veins = std::abs(fractalNoise(dx / radius * 5, dy / radius * 5, seed + 9, 3) - 0.5);
            if (veins < 0.04) c = mix(c, hex(0xff60ff), 0.8f);
        }
        c.a = 1;
        return c;
    });
}

// The rim radius varies with angle in 3 and 5 lobes, phase-shifted by wobble. A fake sphere normal
// comes from the distance; its floor of 0.05 keeps the rim from going fully dark. Diffuse light, a
// sharp specular spot and noise speckles shape the colour.
void paintSlimeBlob(Image& img, Rgba colour, double radius, double wobble, uint32_t seed) {
    const double cx = img.width() / 2.0, cy = img.height() / 2.0;
    const Light l = defaultLight();
    shade(img, 4, [&](double x, double y) {
        const double dx = x - cx, dy = y - cy;
        const double a = std::atan2(dy, dx);
        const double r = radius * (1 + 0.1 * std::sin(3 * a + wobble) + 0.05 * std::sin(5 * a - wobble * 2));
        const double d = std::hypot(dx, dy);
        if (d > r) return Rgba{};
        const double t = d / r;
        const double nz = std::sqrt(std::max(0.05, 1 - t * t));
        const double nx = dx / r, ny = dy / r;
        const double diff = std::max(0.0, nx * l.x + ny * l.y + nz * l.z);
        const double specular = std::pow(std::max(0.0, nx * l.x + ny * l.y + nz * (l.z + 1) / 1.4), 24);
        const double spots = fractalNoise(dx / 4 + 3, dy / 4 + 1, seed, 2);
        Rgba c = scaled(colour, static_cast<float>(0.35 + 0.75 * diff) * static_cast<float>(0.85 + 0.3 * spots));
        c = mix(c, rgb(1, 1, 1), static_cast<float>(std::min(1.0, specular)));
        c.a = 1;
        return c;
    });
}

// Fireball frame: t runs 0..1 over the explosion's life.
void paintFireball(Image& img, double t, double size, uint32_t seed, Rgba hot, Rgba warm, Rgba cool, int sparks) {
    // The radius grows with sqrt(t), from 0.45 * size at t = 0 to 1.05 * size at t = 1. The fade
    // rises from 0.6 to 1 over the first 15% of the life, then falls to 0 at t = 1; at t = 0.15
    // both branches give 1.
    const double cx = img.width() / 2.0, cy = img.height() / 2.0;
    const double radius = size * (0.45 + 0.6 * std::sqrt(t));
    const double fade = t < 0.15 ? 0.6 + t / 0.15 * 0.4 : std::pow(1 - (t - 0.15) / 0.85, 1.3);
    glow(img, [&](double x, double y) {
        const double dx = x - cx, dy = y - cy;
        const double d = std::hypot(dx, dy) / radius;
        if (d > 1.3) return Rgba{};
        const double n = fractalNoise(dx / size * 4 + t * 3, dy / size * 4 - t * 2, seed, 4);
        const double shell = std::clamp(1.0 - d + (n - 0.5) * 0.9, 0.0, 1.0);
        // Heat cools from the centre outwards as the fireball ages.
        const double heat = std::clamp(shell * (1.4 - t * 1.1), 0.0, 1.0);
        // Heat above 0.66 blends warm toward hot, and heat below it blends cool toward warm, so
        // the two ranges meet at warm.
        Rgba c = heat > 0.66 ? mix(warm, hot, static_cast<float>((heat - 0.66) / 0.34))
                             : mix(cool, warm, static_cast<float>(heat / 0.66));
        const double k = std::pow(shell, 0.6) * fade * 2.4;
        return light(c, k);
    });
    // The generator is reseeded with the same seed every frame, so the sparks in one set draw the
    // same sequence each frame and only their distance, speed * size * t, and their brightness
    // change.
    Rng rng(seed);
    for (int i = 0; i < sparks; ++i) {
        const double a = rng.range(0, 2 * kPi), speed = rng.range(0.6, 1.3);
        const double sx = cx + std::cos(a) * size * speed * t, sy = cy + std::sin(a) * size * speed * t;
        const double k = (1 - t) * rng.range(0.6, 1.0);
        glow(img, [&](double x, double y) {
            const double d = std::hypot(x - sx, y - sy);
            return light(hot, std::exp(-d * d / 0.8) * k);
        });
    }
}

// Same tiling as rotationSheet, but the painter gets the frame index instead of a heading.
Image strip(int frame, int frames, const std::function<void(Image&, int)>& paint) {
    const int perRow = vantrell::DataManifest::framesPerRow(frame, frames);
    Image sheet(frame * perRow, frame * ((frames + perRow - 1) / perRow));
    for (int k = 0; k < frames; ++k) {
        Image cell(frame, frame);
        paint(cell, k);
        sheet.paste(cell, (k % perRow) * frame, (k / perRow) * frame, true);
    }
    return sheet;
}

// Shop pictures for guns: a cannon housing (turrets on a round base) with its emitter glow.
ShipModel gunModel(Rgba emitter, bool turret, bool pulse) {
    ShipModel m;
    if (turret) {
        ShipPart base = ellipsePart({-0.15, 0}, {0.6, 0.6}, hex(0x5a626c), false);
        base.bevel = 0.2;
        base.plating = true;
        m.parts.push_back(base);
        ShipPart ring = ellipsePart({-0.15, 0}, {0.42, 0.42}, hex(0x7a838e), true);
        m.parts.push_back(ring);
    }
    m.parts.push_back(boxPart({-0.25, 0}, {0.38, 0.26}, hex(0x8c96a2), 0.06, 0.1));
    if (pulse) {
        m.parts.push_back(boxPart({0.35, 0}, {0.45, 0.1}, hex(0x6a727c), 0.02, 0.05));
        for (double x : {0.2, 0.45, 0.7}) m.parts.push_back(boxPart({x, 0}, {0.04, 0.15}, hex(0x9aa2ac), 0.01, 0.03));
    } else {
        for (double y : {-0.09, 0.09}) m.parts.push_back(boxPart({0.4, y}, {0.5, 0.05}, hex(0x6a727c), 0.02, 0.03));
    }
    m.lamps.push_back({{-0.25, 0}, 0.16, emitter});
    m.lamps.push_back({{0.92, 0}, 0.14, emitter});
    return m;
}

// The shop view turns the gun 30 degrees and squashes it vertically to 0.72, on a backdrop tinted
// with the dimmed emitter colour.
Image gunShopPicture(Rgba emitter, bool turret, bool pulse, uint32_t seed) {
    Image img = shopBackdrop(128, 128, seed, scaled(emitter, 0.6f));
    ShipView v;
    v.heading = 30 * kPi / 180;
    v.scale = 52;
    v.cx = 62;
    v.cy = 68;
    v.squash = 0.72;
    renderShip(gunModel(emitter, turret, pulse), img, v);
    return img;
}

Image ammoShopPicture(const std::function<void(Image&)>& paint, uint32_t seed, Rgba tint) {
    Image img = shopBackdrop(128, 128, seed, tint);
    paint(img);
    return img;
}

}  // namespace

void forgeShots(Output& out) {
    const Rgba green = hex(0x40ff60), red = hex(0xff3a30), blue = hex(0x4a8cff);
    struct Beam {
        const char* laser;
        const char* pulse;
        const char* laserShop;
        const char* turretShop;
        const char* pulseShop;
        const char* pulseTurretShop;
        Rgba colour;
    };
    const Beam beams[] = {
        {"greenlaser8.bmp", "greenpulse.bmp", "greenlaseriso.jpg", "greenlaserturretiso.jpg", "greenpulseiso.jpg", "greenpulseturretiso.jpg", green},
        {"redlaser8.bmp", "redpulse.bmp", "redlaseriso.jpg", "redlaserturretiso.jpg", "redpulseiso.jpg", "redpulseturretiso.jpg", red},
        {"bluelaser8.bmp", "bluepulse.bmp", "bluelaseriso.jpg", "bluelaserturretiso.jpg", "bluepulseiso.jpg", "bluepulseturretiso.jpg", blue},
    };
    // One seed counter from 300 serves every shop picture written below, including those for
    // missiles, plasma and mines.
    uint32_t seed = 300;
    for (const Beam& b : beams) {
        // Each colour gives an 8-pixel bolt rotation sheet, an 8x8 pulse picture and four shop
        // pictures.
        out.bmp(b.laser, rotationSheet(8, [&](Image& img, double h) { paintBolt(img, h, b.colour, 2.2); }), kKeyBlack);
        Image pulse(8, 8);
        paintPulse(pulse, b.colour);
        out.bmp(b.pulse, pulse, kKeyBlack);
        out.jpeg(b.laserShop, gunShopPicture(b.colour, false, false, seed++));
        out.jpeg(b.turretShop, gunShopPicture(b.colour, true, false, seed++));
        out.jpeg(b.pulseShop, gunShopPicture(b.colour, false, true, seed++));
        out.jpeg(b.pulseTurretShop, gunShopPicture(b.colour, true, true, seed++));
    }

    struct Missile {
        const char* sheet;
        const char* shop;
        int frame;
        Key key;
        ShipModel model;
        Rgba flame;
        double flameLen;
        bool png;
    };
    ShipModel torpedo = missileModel(hex(0x3a4048), hex(0xff4030), 0.8, 0.12);
    // parts[1] is the body ellipse from missileModel; the torpedo gets a longer, fatter body.
    torpedo.parts[1].radii = {0.85, 0.24};
    ShipModel prong = missileModel(hex(0xb8bec8), hex(0xe0c040), 0.7, 0.3);
    // Adds a mirrored pair of forward prongs to the prong missile.
    prong.parts.push_back(polygonPart(mirrored({{0.95, -0.22}, {0.5, -0.3}, {0.5, -0.14}}), hex(0xe0c040), 0.04));
    const Missile missiles[] = {
        {"missile1.bmp", "missile1iso.jpg", 24, kKeyGreen, missileModel(hex(0xdadfe6), hex(0xd03030), 0.75, 0.28), hex(0xff9030), 0.6, false},
        {"rocket24.bmp", "rocketiso.jpg", 24, kKeyGreen, missileModel(hex(0xd08a30), hex(0x404850), 0.8, 0.34), hex(0xffb040), 0.8, false},
        {"prongmissile.bmp", "prongmissileiso.jpg", 16, kKeyGreen, prong, hex(0xff9030), 0.5, false},
        {"torpedo.bmp", "torpedoiso.jpg", 16, kKeyGreen, torpedo, hex(0x50a0ff), 0.5, false},
        {"powermissile.png", "powermissileiso.jpg", 16, kKeyGreen, missileModel(hex(0x9a60d0), hex(0xf0f0f0), 0.75, 0.3), hex(0xc070ff), 0.7, true},
    };
    for (const Missile& m : missiles) {
        // Model units to pixels is 0.42 of the cell: 10.08 for 24-pixel frames, 6.72 for 16-pixel
        // ones.
        const double scale = m.frame * 0.42;
        Image sheet = rotationSheet(m.frame, [&](Image& img, double h) { paintMissileFrame(img, h, m.model, scale, m.flame, m.flameLen); });
        if (m.png)
            out.keyedPng(m.sheet, sheet, m.key);
        else
            out.bmp(m.sheet, sheet, m.key);
        // Every shop view uses the same 25-degree heading at scale 58, with a backdrop tinted by
        // the dimmed flame colour.
        out.jpeg(m.shop, ammoShopPicture([&](Image& img) { paintMissileFrame(img, 25 * kPi / 180, m.model, 58, m.flame, m.flameLen); }, seed++,
                                         scaled(m.flame, 0.5f)));
    }
    // The plasma missile is a ball of green fire with a tail (its sheet is keyed on blue).
    auto plasma = [&](Image& img, double h, double scale) {
        const double cx = img.width() / 2.0, cy = img.height() / 2.0;
        paintLocal(img, cx, cy, h, nullptr, [&](V2 p) {
            const V2 q = p * (1.0 / scale);
            const double ball = std::exp(-(q.x - 0.35) * (q.x - 0.35) * 8 - q.y * q.y * 8);
            Rgba tail = exhaust(q, 0.3, 1.0, 0.22, hex(0x90ff40));
            return Rgba{tail.r + static_cast<float>(ball * 0.9), tail.g + static_cast<float>(ball * 1.2), tail.b + static_cast<float>(ball * 0.5), 1};
        });
    };
    out.bmp("plasmamissile.bmp", rotationSheet(24, [&](Image& img, double h) { plasma(img, h, 10); }), kKeyBlue);
    out.jpeg("plasmamissileiso.jpg", ammoShopPicture([&](Image& img) { plasma(img, 25 * kPi / 180, 56); }, seed++, hex(0x305020)));

    // The spike factor |cos 4a|^8 peaks at eight angles, giving eight spikes out to r around a
    // body of radius 0.72r. The body is lit like a sphere, and a lamp glow is added on top.
    auto mine = [&](Image& img, double r, Rgba lamp) {
        const double cx = img.width() / 2.0, cy = img.height() / 2.0;
        const Light l = defaultLight();
        shade(img, 4, [&](double x, double y) {
            const double dx = x - cx, dy = y - cy, d = std::hypot(dx, dy), a = std::atan2(dy, dx);
            const double spikes = r * (0.72 + 0.28 * std::pow(std::abs(std::cos(a * 4)), 8));
            if (d > spikes) return Rgba{};
            const double t = std::min(1.0, d / (r * 0.72));
            const double nz = std::sqrt(std::max(0.0, 1 - t * t));
            const double diff = std::max(0.0, dx / r * l.x + dy / r * l.y + nz * l.z);
            Rgba c = scaled(hex(0x707880), static_cast<float>(0.3 + 0.8 * diff));
            c.a = 1;
            return c;
        });
        glow(img, [&](double x, double y) {
            const double d = std::hypot(x - cx, y - cy);
            return light(lamp, std::exp(-d * d / (r * r * 0.08)) * 1.2);
        });
    };
    Image mineImg(8, 8);
    mine(mineImg, 3.8, hex(0xff3020));
    out.bmp("mine.bmp", mineImg, kKeyBlack);
    Image powerMine(8, 8);
    mine(powerMine, 3.8, hex(0xffa020));
    out.keyedPng("powermineover.png", powerMine, kKeyBlack);
    out.jpeg("mineiso.jpg", ammoShopPicture([&](Image& img) { mine(img, 46, hex(0xff3020)); }, seed++, hex(0x402020)));
    out.jpeg("powermineiso.jpg", ammoShopPicture([&](Image& img) { mine(img, 46, hex(0xffa020)); }, seed++, hex(0x403010)));

    const struct {
        const char* file;
        Rgba colour;
    } slimes[] = {{"greenslimeshot.bmp", hex(0x50d040)}, {"yellowslimeshot.bmp", hex(0xe0d040)}, {"redslimeshot.bmp", hex(0xe04030)},
                  {"greyslimeshot.bmp", hex(0x9a9aa0)}, {"purpleslimeshot.bmp", hex(0xa050e0)}};
    // Each blob takes the next seed from 50 and uses 0.7 times it as the wobble phase, so no two
    // blobs have the same outline.
    uint32_t s = 50;
    for (const auto& sl : slimes) {
        Image img(16, 16);
        paintSlimeBlob(img, sl.colour, 6.0, s * 0.7, s);
        ++s;
        out.bmp(sl.file, img, kKeyBlack);
    }
    // A soft blue glow goes down first and the orb is shaded over it; both orb sheets are keyed on
    // red.
    Image sphere(64, 64);
    glow(sphere, [&](double x, double y) {
        const double d = std::hypot(x - 32, y - 32);
        return light(hex(0x3070ff), std::exp(-d * d / 300.0) * 0.9);
    });
    paintOrb(sphere, hex(0xd0f0ff), hex(0x2050e0), 20, 61, false);
    out.bmp("bluesphere.bmp", sphere, kKeyRed);
    Image destructo(32, 32);
    glow(destructo, [&](double x, double y) {
        const double d = std::hypot(x - 16, y - 16);
        return light(hex(0xc040ff), std::exp(-d * d / 60.0) * 0.9);
    });
    paintOrb(destructo, hex(0x2a0a3a), hex(0x100418), 11, 62, true);
    out.bmp("destructonator.bmp", destructo, kKeyRed);
}

// Each set is a 16-frame strip sampled at frame midpoints, t = (k + 0.5) / 16, so t runs from 1/32
// to 31/32 and never reaches 0 or 1. The fireball size is 0.46 of the cell.
void forgeExplosions(Output& out) {
    struct Set {
        const char* file;
        int frame;
        uint32_t seed;
        Rgba hot, warm, cool;
        int sparks;
    };
    const Rgba white = hex(0xfff6d8), yellow = hex(0xffc040), orange = hex(0xff6a10), red = hex(0xa02008);
    const Set sets[] = {
        {"verysmallexplosion8.bmp", 16, 11, white, yellow, red, 3},
        {"verysmallexplosion6.bmp", 16, 12, hex(0xe8f4ff), hex(0x60a0ff), hex(0x2030a0), 3},
        {"verysmallexplosion7.bmp", 16, 13, white, orange, hex(0x602008), 4},
        {"mediumexplosion1.bmp", 32, 21, white, yellow, red, 6},
        {"mediumexplosion3.bmp", 32, 22, white, orange, hex(0x702010), 8},
        {"mediumexplosion4.bmp", 32, 23, hex(0xf0fff0), hex(0xa0ff60), hex(0x206020), 6},
        {"largeexplosion5.bmp", 64, 31, white, yellow, red, 14},
        {"largeexplosion2.bmp", 64, 32, white, orange, hex(0x501a0a), 18},
    };
    for (const Set& s : sets) {
        Image sheet = strip(s.frame, 16, [&](Image& img, int k) {
            paintFireball(img, (k + 0.5) / 16.0, s.frame * 0.46, s.seed, s.hot, s.warm, s.cool, s.sparks);
        });
        out.bmp(s.file, sheet, kKeyBlack);
    }
    // Radar dots: neutral, spare, hostile, disabled, targeting the player, the player.
    const Rgba dots[] = {hex(0x7fb0ff), hex(0xffe060), hex(0xff3030), hex(0x8a8a8a), hex(0xff8020), hex(0x40ff40)};
    // Six 3x3 dots side by side; the four corner pixels are dimmed to 55% so each dot looks round,
    // and every pixel is made opaque.
    Image radar(18, 3);
    for (int f = 0; f < 6; ++f)
        for (int y = 0; y < 3; ++y)
            for (int x = 0; x < 3; ++x) {
                const bool corner = (x != 1 && y != 1);
                radar.at(f * 3 + x, y) = corner ? scaled(dots[f], 0.55f) : dots[f];
                radar.at(f * 3 + x, y).a = 1;
            }
    out.bmp("radar.bmp", radar, kKeyBlack);
}

}  // namespace forge
