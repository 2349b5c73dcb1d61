/*
 * Builds each ship class as a vector model of painted parts, engine glows and lamps, then renders
 * it into a 32-frame rotation sprite sheet and a 128-pixel shop picture, both written through
 * Output. Each model factory appends parts in paint order, so later parts cover earlier ones.
 * Coordinates put the nose toward +x and stay roughly within ±1, so a view's scale maps them to
 * pixels. shipJobs ties each factory to its sheet file, shop file and colour key. forgeShips walks
 * that table in order, reads each sheet's frame size from the data manifest, writes both images
 * and finishes with a line-up of all sheets, so table order fixes both the line-up order and each
 * shop picture's backdrop seed.
 */
#include <algorithm>
#include <cmath>
#include <functional>
#include <string>

#include "Forges.h"
#include "Output.h"
#include "ShipModel.h"
#include "shell/DataManifest.h"

namespace forge {

namespace {

// Government palettes. Muterran: steel and crimson; Roboto: gunmetal and cyan; Kermodeon:
// pearl, violet and teal; independents: civilian creams, oranges and blues.
const Rgba kSteel = hex(0x9aa3ad), kSteelDark = hex(0x5d6670), kCrimson = hex(0xa8323a),
           kNavy = hex(0x2c3e6e), kGold = hex(0xd4a640);
// Roboto hulls are pale gunmetal: darker greys vanish against black at fighter size.
const Rgba kGunmetal = hex(0x8c98a6), kGunDark = hex(0x5e6a78), kGunPanel = hex(0x6e7a88),
           kCyan = hex(0x38d8f0);
const Rgba kPearl = hex(0xc9c2d8), kViolet = hex(0x6f4aa8), kTeal = hex(0x2fa39a),
           kDeepViolet = hex(0x3d2766);
const Rgba kCream = hex(0xe0d6bc), kOrange = hex(0xe07a2a), kSky = hex(0x4b86c8), kWhite = hex(0xe8ecf0),
           kRust = hex(0x8a5a3a);
// Cockpit glass tints: blue for most human and civilian hulls, green for the Kermodeon classes,
// red for the privateer and the gun platform.
const Rgba kGlass = hex(0x3a6fa8), kGlassGreen = hex(0x3a9a8a), kRedGlass = hex(0x8a2a3a);
// Engine glow colours: orange for Muterran and several independents, blue for civilian craft,
// violet for Kermodeon, cyan for Roboto; cyan also lights some Kermodeon lamps and ports.
const Rgba kFlameOrange = hex(0xff8a2a), kFlameBlue = hex(0x5ab8ff), kFlameViolet = hex(0xc070ff), kFlameCyan = hex(0x60ffe8);

// Packs one engine glow: centre (x, y) in model units, radius r and colour c.
ShipLight engine(double x, double y, double r, Rgba c) { return ShipLight{{x, y}, r, c}; }

// Adds a pair of engines at (x, y) and (x, -y); with y of 0 both land on the same spot.
void twinEngines(ShipModel& m, double x, double y, double r, Rgba c) {
    m.engines.push_back(engine(x, y, r, c));
    m.engines.push_back(engine(x, -y, r, c));
}

ShipModel muterranFighter() {
    ShipModel m;
    // Each outline is given for the -y side only, from the nose on the centreline round the swept
    // wing to the tail on the centreline, and passed through mirrored; the crimson wingtip quad
    // comes after the hull so it shows on top.
    m.parts.push_back(polygonPart(mirrored({{0.95, 0}, {0.35, -0.16}, {0.05, -0.2}, {-0.15, -0.85}, {-0.42, -0.88}, {-0.35, -0.3}, {-0.75, -0.26}, {-0.85, 0}}), kSteel, 0.14));
    m.parts.push_back(polygonPart(mirrored({{-0.12, -0.55}, {-0.28, -0.86}, {-0.4, -0.87}, {-0.32, -0.55}}), kCrimson, 0.06));
    m.parts.push_back(polygonPart(mirrored({{0.6, 0}, {0.1, -0.12}, {-0.6, -0.14}, {-0.7, 0}}), kSteelDark, 0.08));
    m.parts.push_back(glassPart({0.3, 0}, {0.22, 0.09}, kGlass));
    twinEngines(m, -0.82, 0.12, 0.16, kFlameOrange);
    return m;
}

ShipModel muterranGunBoat() {
    ShipModel m;
    m.parts.push_back(polygonPart(mirrored({{0.98, 0}, {0.55, -0.22}, {0.1, -0.32}, {-0.1, -0.62}, {-0.55, -0.66}, {-0.6, -0.35}, {-0.9, -0.3}, {-0.9, 0}}), kSteel, 0.12));
    m.parts.push_back(polygonPart(mirrored({{0.7, 0}, {0.3, -0.16}, {-0.6, -0.2}, {-0.75, 0}}), kSteelDark, 0.1));
    m.parts.push_back(polygonPart(mirrored({{0.0, -0.45}, {-0.1, -0.62}, {-0.5, -0.64}, {-0.45, -0.45}}), kNavy, 0.06));
    // Two turrets at x 0.35 and -0.15, each a round mount with a barrel box centred 0.13 further
    // forward, e.g. 0.48 for the front mount.
    for (double x : {0.35, -0.15}) {
        m.parts.push_back(ellipsePart({x, 0}, {0.1, 0.1}, kSteel));
        m.parts.push_back(boxPart({x + 0.13, 0}, {0.09, 0.025}, kSteelDark, 0.01, 0.02));
    }
    m.parts.push_back(glassPart({0.62, 0}, {0.13, 0.07}, kGlass));
    // Three engines: a pair at y ±0.18 plus one on the centreline.
    twinEngines(m, -0.9, 0.18, 0.12, kFlameOrange);
    m.engines.push_back(engine(-0.9, 0, 0.12, kFlameOrange));
    return m;
}

ShipModel muterranDestroyer() {
    ShipModel m;
    m.parts.push_back(polygonPart(mirrored({{0.98, 0}, {0.7, -0.14}, {0.2, -0.22}, {0.05, -0.42}, {-0.45, -0.46}, {-0.55, -0.24}, {-0.92, -0.22}, {-0.92, 0}}), kSteel, 0.1));
    m.parts.push_back(polygonPart(mirrored({{0.75, 0}, {0.5, -0.1}, {-0.8, -0.12}, {-0.85, 0}}), kSteelDark, 0.06));
    // Hangar decks along the flanks.
    m.parts.push_back(boxPart({-0.2, -0.36}, {0.22, 0.05}, hex(0x22262c), 0.01, 0.02));
    m.parts.push_back(boxPart({-0.2, 0.36}, {0.22, 0.05}, hex(0x22262c), 0.01, 0.02));
    // Three turrets; each barrel sits 0.09 ahead of its mount, e.g. 0.54 for the mount at 0.45.
    for (double x : {0.45, 0.15, -0.45}) {
        m.parts.push_back(ellipsePart({x, 0}, {0.07, 0.07}, kSteel));
        m.parts.push_back(boxPart({x + 0.09, 0}, {0.06, 0.018}, kSteelDark, 0.005, 0.01));
    }
    m.parts.push_back(boxPart({-0.6, 0}, {0.1, 0.08}, kNavy, 0.02, 0.03));
    m.parts.push_back(glassPart({-0.6, 0}, {0.05, 0.05}, kGlass));
    // Two calls give four engines, at y ±0.08 and ±0.16, all at x -0.93.
    for (double y : {0.08, 0.16}) twinEngines(m, -0.93, y, 0.07, kFlameOrange);
    // Red lamp on the -y flank, green on the +y flank, both at x 0.2 near the flank edge.
    m.lamps.push_back({{0.2, -0.42}, 0.03, hex(0xff4040)});
    m.lamps.push_back({{0.2, 0.42}, 0.03, hex(0x40ff60)});
    return m;
}

ShipModel kermodeonFighter() {
    ShipModel m;
    // A crescent: a disc with a bite out of its front, prongs forward.
    ShipPart body = polygonPart({}, kPearl, 0.18);
    std::vector<V2> pts;
    // Outer rim: 25 points on a radius-0.85 circle centred at (0.05, 0), from 0.28π to 1.72π, so
    // it sweeps round the back and leaves the front open between the prongs.
    for (int i = 0; i <= 24; ++i) {
        const double a = kPi * 0.28 + i * (kPi * 1.44) / 24;
        pts.push_back({0.85 * std::cos(a) + 0.05, 0.85 * std::sin(a)});
    }
    // Inner edge walked in reverse so the outline closes without crossing: 25 points on a 0.45 by
    // 0.5 ellipse centred at x 0.55, from 1.6π back to 0.4π, which cuts the bite.
    for (int i = 24; i >= 0; --i) {
        const double a = kPi * 0.4 + i * (kPi * 1.2) / 24;
        pts.push_back({0.45 * std::cos(a) + 0.55, 0.5 * std::sin(a)});
    }
    // The computed 50-point outline replaces the empty list the part was created with; colour and
    // the 0.18 setting stay from that call.
    body.points = pts;
    m.parts.push_back(body);
    m.parts.push_back(ellipsePart({-0.15, 0}, {0.32, 0.22}, kViolet));
    m.parts.push_back(glassPart({-0.08, 0}, {0.14, 0.1}, kGlassGreen));
    m.engines.push_back(engine(-0.75, 0, 0.2, kFlameViolet));
    return m;
}

// A long pearl spindle held inside a broken ring of teal: where the destroyer is a broad
// winged disc, the gun boat is a needle and two arcs.
ShipModel kermodeonGunBoat() {
    ShipModel m;
    // Each pass builds one arc band, side -1 for the lower half and 1 for the upper, plus a pearl
    // strut across it.
    for (double side : {-1.0, 1.0}) {
        std::vector<V2> arc;
        const int steps = 16;
        for (int i = 0; i <= steps; ++i) {
            // Angles run from 0.45 to π - 0.45 radians in 16 steps, where sin is positive, so side
            // alone picks the half; the outer edge spans x from about 0.67 to -0.77.
            const double a = 0.45 + i * (kPi - 0.9) / steps;
            arc.push_back({0.8 * std::cos(a) - 0.05, side * 0.8 * std::sin(a)});
        }
        // Inner edge at radius 0.6 in reverse order closes a 34-point band 0.2 thick.
        for (int i = steps; i >= 0; --i) {
            const double a = 0.45 + i * (kPi - 0.9) / steps;
            arc.push_back({0.6 * std::cos(a) - 0.05, side * 0.6 * std::sin(a)});
        }
        m.parts.push_back(polygonPart(arc, kTeal, 0.06));
        m.parts.push_back(boxPart({-0.05, side * 0.38}, {0.06, 0.24}, kPearl, 0.02, 0.04));
    }
    ShipPart spindle = ellipsePart({0.05, 0}, {0.95, 0.2}, kPearl, false);
    spindle.bevel = 0.12;
    spindle.plating = true;
    m.parts.push_back(spindle);
    m.parts.push_back(ellipsePart({0.1, 0}, {0.3, 0.13}, kViolet));
    m.parts.push_back(glassPart({0.3, 0}, {0.12, 0.08}, kGlassGreen));
    // One lamp on each band at radius 0.7, its middle, at the top point where x is -0.05.
    for (double side : {-1.0, 1.0}) m.lamps.push_back({{-0.05, side * 0.7}, 0.06, kFlameCyan});
    m.engines.push_back(engine(-0.88, 0, 0.16, kFlameViolet));
    return m;
}

ShipModel kermodeonDestroyer() {
    ShipModel m;
    m.parts.push_back(ellipsePart({-0.05, 0}, {0.85, 0.5}, kPearl, false));
    // The hull is adjusted in place through back(), right after it is appended and before anything
    // else is pushed.
    m.parts.back().bevel = 0.22;
    m.parts.back().plating = true;
    for (double y : {-1.0, 1.0}) {
        std::vector<V2> wing;
        // Wing outer edge: 21 points from x -0.6 to 0.95, half-width falling from 0.9 to 0.35
        // along a parabola in t.
        for (int i = 0; i <= 20; ++i) {
            const double t = i / 20.0;
            wing.push_back({-0.6 + t * 1.55, y * (0.9 - 0.55 * t * t)});
        }
        // Inner edge in reverse, from x 0.9 back to -0.5 with half-width rising from 0.1 to 0.55,
        // so each wing is a tapered blade between the two curves.
        for (int i = 20; i >= 0; --i) {
            const double t = i / 20.0;
            wing.push_back({-0.5 + t * 1.4, y * (0.55 - 0.45 * t * t)});
        }
        m.parts.push_back(polygonPart(wing, kTeal, 0.07));
    }
    m.parts.push_back(ellipsePart({0.0, 0}, {0.5, 0.28}, kViolet));
    m.parts.push_back(ellipsePart({-0.45, 0}, {0.2, 0.2}, kDeepViolet));
    m.parts.push_back(glassPart({0.25, 0}, {0.16, 0.1}, kGlassGreen));
    // Two small cyan ports at y ±0.3, drawn as glass.
    for (double y : {-0.3, 0.3}) m.parts.push_back(glassPart({-0.15, y}, {0.07, 0.07}, kFlameCyan));
    // A pair at y ±0.18 plus one on the centreline: three engines.
    twinEngines(m, -0.88, 0.18, 0.12, kFlameViolet);
    m.engines.push_back(engine(-0.9, 0, 0.14, kFlameViolet));
    return m;
}

ShipModel shuttle() {
    ShipModel m;
    // A rounded white box with an orange band over its rear and a glass canopy forward; paintIcon
    // reuses this model.
    m.parts.push_back(boxPart({-0.05, 0}, {0.75, 0.38}, kWhite, 0.3, 0.16));
    m.parts.push_back(boxPart({-0.35, 0}, {0.3, 0.42}, kOrange, 0.12, 0.08));
    m.parts.push_back(glassPart({0.42, 0}, {0.2, 0.24}, kGlass));
    twinEngines(m, -0.72, 0.22, 0.15, kFlameBlue);
    return m;
}

ShipModel privateer() {
    ShipModel m;
    // Wings go in first so the grey fuselage and red nose cone cover their roots; the yellow
    // stripes then sit on the wings' forward edge.
    m.parts.push_back(
        polygonPart(mirrored({{0.3, -0.5}, {0.5, -0.58}, {-0.5, -0.9}, {-0.65, -0.85}, {-0.3, -0.2}}),
                    hex(0x8a8478), 0.06));
    m.parts.push_back(
        polygonPart(mirrored({{0.95, 0}, {0.4, -0.18}, {-0.7, -0.22}, {-0.8, 0}}), hex(0xaaaab4), 0.12));
    m.parts.push_back(polygonPart(mirrored({{0.95, 0}, {0.72, -0.1}, {0.66, 0}}), hex(0xc83a30), 0.05));
    m.parts.push_back(polygonPart(mirrored({{0.25, -0.5}, {0.55, -0.56}, {0.45, -0.6}, {0.1, -0.56}}),
                                  hex(0xe8c030), 0.04));
    m.parts.push_back(glassPart({0.25, 0}, {0.2, 0.09}, kRedGlass));
    twinEngines(m, -0.8, 0.1, 0.15, kFlameOrange);
    return m;
}

ShipModel transportLong() {
    ShipModel m;
    m.parts.push_back(boxPart({-0.05, 0}, {0.88, 0.12}, kSteelDark, 0.04, 0.05));
    // Four container pairs at x 0.35, 0.02, -0.31 and -0.64; colours alternate along the hull and
    // swap across the centreline, so i 0 puts sky at y -0.25 and orange at 0.25.
    for (int i = 0; i < 4; ++i) {
        const Rgba c = (i % 2) ? kOrange : kSky;
        m.parts.push_back(boxPart({0.35 - i * 0.33, -0.25}, {0.14, 0.16}, c, 0.03, 0.06));
        m.parts.push_back(boxPart({0.35 - i * 0.33, 0.25}, {0.14, 0.16}, (i % 2) ? kSky : kOrange, 0.03, 0.06));
    }
    m.parts.push_back(boxPart({0.75, 0}, {0.17, 0.2}, kCream, 0.1, 0.08));
    m.parts.push_back(glassPart({0.82, 0}, {0.08, 0.13}, kGlass));
    twinEngines(m, -0.92, 0.08, 0.11, kFlameBlue);
    return m;
}

// The T-5000: a round passenger pod up front, a slim neck, and swept tail fins round the
// drive; white and sky blue, a dumbbell in outline.
ShipModel transportBoxy() {
    ShipModel m;
    // Tail fins first, then the neck and the dark drive housing, so the pod and its sky band paint
    // over the neck's front end.
    m.parts.push_back(
        polygonPart(mirrored({{-0.3, -0.12}, {-0.6, -0.62}, {-0.92, -0.62}, {-0.86, -0.12}}), kSky, 0.08));
    m.parts.push_back(boxPart({-0.1, 0}, {0.5, 0.11}, kSteel, 0.03, 0.05));
    m.parts.push_back(ellipsePart({-0.72, 0}, {0.2, 0.22}, kSteelDark));
    ShipPart pod = ellipsePart({0.5, 0}, {0.45, 0.44}, kWhite, false);
    pod.bevel = 0.22;
    m.parts.push_back(pod);
    m.parts.push_back(boxPart({0.45, 0}, {0.06, 0.43}, kSky, 0.0, 0.1));
    m.parts.push_back(glassPart({0.74, 0}, {0.12, 0.2}, kGlass));
    m.engines.push_back(engine(-0.9, 0, 0.16, kFlameBlue));
    return m;
}

ShipModel cruiseRocket() {
    ShipModel m;
    // Fins first so the striped body covers their roots.
    m.parts.push_back(polygonPart(mirrored({{-0.3, -0.2}, {-0.75, -0.7}, {-0.9, -0.7}, {-0.75, -0.2}}), hex(0xd03040), 0.08));
    ShipPart body = ellipsePart({0.0, 0}, {0.92, 0.28}, kWhite, false);
    body.bevel = 0.2;
    m.parts.push_back(body);
    // Three red bands at x 0.35, -0.05 and -0.45, added after the body so they lie on it.
    for (double x : {0.35, -0.05, -0.45}) m.parts.push_back(boxPart({x, 0}, {0.07, 0.27}, hex(0xd03040), 0.0, 0.12));
    m.parts.push_back(polygonPart(mirrored({{0.95, 0}, {0.62, -0.2}, {0.62, 0}}), hex(0x3050c0), 0.1));
    // Two yellow portholes at x 0.15 and -0.25, each between a pair of bands.
    for (double x : {0.15, -0.25}) m.parts.push_back(glassPart({x, 0}, {0.06, 0.06}, hex(0xf0d040)));
    m.engines.push_back(engine(-0.92, 0, 0.22, kFlameOrange));
    return m;
}

ShipModel brutus() {
    ShipModel m;
    m.parts.push_back(
        polygonPart(mirrored({{0.85, -0.12}, {0.6, -0.5}, {-0.3, -0.75}, {-0.8, -0.6}, {-0.85, 0}}),
                    hex(0x8d8a70), 0.16));
    m.parts.push_back(
        polygonPart(mirrored({{0.9, -0.4}, {0.95, -0.48}, {0.4, -0.56}, {0.4, -0.44}}), kSteelDark, 0.03));
    m.parts.push_back(
        polygonPart(mirrored({{0.95, 0}, {0.5, -0.22}, {-0.6, -0.25}, {-0.7, 0}}), hex(0xaaa68a), 0.12));
    m.parts.push_back(glassPart({0.3, 0}, {0.18, 0.11}, kGlass));
    // Engines set wide at y ±0.32, outside the spine's 0.25 half-width.
    twinEngines(m, -0.8, 0.32, 0.16, kFlameOrange);
    return m;
}

ShipModel achilles() {
    ShipModel m;
    // Straight wings reaching y -0.95, with white tips covering their outer ends from y -0.78.
    m.parts.push_back(polygonPart(mirrored({{0.3, -0.1}, {0.1, -0.95}, {-0.15, -0.95}, {-0.35, -0.12}}), kSky, 0.08));
    m.parts.push_back(polygonPart(mirrored({{0.12, -0.78}, {0.08, -0.95}, {-0.12, -0.95}, {-0.1, -0.78}}), kWhite, 0.03));
    m.parts.push_back(polygonPart(mirrored({{0.95, 0}, {0.5, -0.13}, {-0.7, -0.14}, {-0.8, 0}}), kWhite, 0.12));
    m.parts.push_back(glassPart({0.35, 0}, {0.2, 0.08}, kGlass));
    m.engines.push_back(engine(-0.82, 0, 0.16, kFlameBlue));
    return m;
}

// The cargo transport hauls three long tanks abreast behind a round cab: three cigars and
// a bulb, in hazard orange and white.
ShipModel cargoShip() {
    ShipModel m;
    m.parts.push_back(boxPart({-0.1, 0}, {0.6, 0.5}, kSteelDark, 0.04, 0.05));
    for (double y : {-0.52, 0.0, 0.52}) {
        // The middle tank is white and the outer pair orange; y == 0.0 compares against the
        // literal from the same list, so the exact test holds.
        ShipPart tank = ellipsePart({-0.15, y}, {0.72, 0.2}, y == 0.0 ? kWhite : kOrange, false);
        tank.bevel = 0.12;
        m.parts.push_back(tank);
        // Two dark straps across each tank, at x -0.45 and 0.15.
        for (double x : {-0.45, 0.15})
            m.parts.push_back(boxPart({x, y}, {0.035, 0.19}, hex(0x30343a), 0.0, 0.02));
    }
    ShipPart cab = ellipsePart({0.68, 0}, {0.28, 0.3}, kCream, false);
    cab.bevel = 0.15;
    m.parts.push_back(cab);
    m.parts.push_back(glassPart({0.8, 0}, {0.1, 0.2}, kGlass));
    // One engine behind each tank, on the same three rows.
    for (double y : {-0.52, 0.0, 0.52}) m.engines.push_back(engine(-0.88, y, 0.12, kFlameBlue));
    return m;
}

ShipModel roboFighter() {
    ShipModel m;
    m.parts.push_back(
        polygonPart(mirrored({{0.9, -0.28}, {0.95, -0.5}, {0.2, -0.62}, {-0.1, -0.3}}), kGunDark, 0.06));
    m.parts.push_back(
        polygonPart(mirrored({{0.55, 0}, {0.0, -0.45}, {-0.7, -0.2}, {-0.7, 0}}), kGunmetal, 0.14));
    m.parts.push_back(boxPart({0.05, 0}, {0.12, 0.12}, hex(0x404852), 0.0, 0.04));
    // A cyan lamp of radius 0.11 sits on the dark square core; two more mark the forward wing tips
    // at (0.9, ±0.4).
    m.lamps.push_back({{0.05, 0}, 0.11, kCyan});
    for (double side : {-1.0, 1.0}) m.lamps.push_back({{0.9, side * 0.4}, 0.06, kCyan});
    m.engines.push_back(engine(-0.72, 0, 0.14, kFlameCyan));
    return m;
}

// A fork: two heavy gun prongs reach forward past a squat body, open space between them.
ShipModel roboGunBoat() {
    ShipModel m;
    m.parts.push_back(polygonPart(
        mirrored({{0.35, -0.12}, {0.25, -0.55}, {-0.6, -0.55}, {-0.85, -0.3}, {-0.85, 0}}), kGunmetal, 0.1));
    m.parts.push_back(boxPart({0.5, -0.44}, {0.45, 0.1}, kGunDark, 0.02, 0.04));
    m.parts.push_back(boxPart({0.5, 0.44}, {0.45, 0.1}, kGunDark, 0.02, 0.04));
    m.parts.push_back(boxPart({-0.05, 0}, {0.35, 0.3}, kGunDark, 0.02, 0.05));
    for (double x : {0.15, -0.25}) m.lamps.push_back({{x, 0}, 0.07, kCyan});
    // Four engines, at y ±0.2 and ±0.42.
    for (double y : {0.2, 0.42}) twinEngines(m, -0.86, y, 0.1, kFlameCyan);
    return m;
}

ShipModel roboDestroyer() {
    ShipModel m;
    std::vector<V2> hexagon;
    // Outer hexagon, radius 0.72, with a vertex at the nose (0.72, 0) and one every 60 degrees.
    for (int i = 0; i < 6; ++i) hexagon.push_back({0.72 * std::cos(i * kPi / 3), 0.72 * std::sin(i * kPi / 3)});
    m.parts.push_back(polygonPart(hexagon, kGunmetal, 0.12));
    m.parts.push_back(boxPart({0.7, 0}, {0.26, 0.12}, kGunDark, 0.0, 0.05));
    for (double y : {-0.62, 0.62}) m.parts.push_back(boxPart({0.1, y}, {0.5, 0.14}, kGunDark, 0.02, 0.05));
    std::vector<V2> inner;
    for (int i = 0; i < 6; ++i)
        inner.push_back({0.35 * std::cos(i * kPi / 3 + kPi / 6), 0.35 * std::sin(i * kPi / 3 + kPi / 6)});
    m.parts.push_back(polygonPart(inner, kGunPanel, 0.08));
    m.lamps.push_back({{0, 0}, 0.12, kCyan});
    // Four flank lamps, at x 0.4 and -0.2 on the gun housings at y ±0.62.
    for (double x : {0.4, -0.2}) {
        m.lamps.push_back({{x, -0.62}, 0.05, kCyan});
        m.lamps.push_back({{x, 0.62}, 0.05, kCyan});
    }
    for (double y : {0.2, 0.45}) twinEngines(m, -0.75, y, 0.09, kFlameCyan);
    return m;
}

ShipModel saucer() {
    ShipModel m;
    ShipPart disc = ellipsePart({0, 0}, {0.9, 0.9}, hex(0xa8b0b8), false);
    disc.bevel = 0.35;
    m.parts.push_back(disc);
    ShipPart ring = ellipsePart({0, 0}, {0.55, 0.55}, hex(0x707880), false);
    ring.bevel = 0.08;
    m.parts.push_back(ring);
    m.parts.push_back(glassPart({0, 0}, {0.38, 0.38}, hex(0x60c080)));
    // Eight lamps every 45 degrees at radius 0.72, between the ring's 0.55 and the disc's 0.9.
    for (int i = 0; i < 8; ++i) m.lamps.push_back({{0.72 * std::cos(i * kPi / 4), 0.72 * std::sin(i * kPi / 4)}, 0.07, hex(0xffe060)});
    m.engines.push_back(engine(-0.78, 0, 0.12, hex(0x80ff90)));
    return m;
}

ShipModel gunPlatform() {
    ShipModel m;
    for (int i = 0; i < 4; ++i) {
        // Arms point at 45, 135, 225 and 315 degrees; each spans a ± 0.6 radians at radius 0.2 but
        // only a ± 0.2 at radius 0.85, so it narrows toward its tip.
        const double a = i * kPi / 2 + kPi / 4;
        m.parts.push_back(polygonPart({{0.2 * std::cos(a - 0.6), 0.2 * std::sin(a - 0.6)}, {0.85 * std::cos(a - 0.2), 0.85 * std::sin(a - 0.2)},
                                       {0.85 * std::cos(a + 0.2), 0.85 * std::sin(a + 0.2)}, {0.2 * std::cos(a + 0.6), 0.2 * std::sin(a + 0.6)}},
                                      hex(0x7a6a5a), 0.08));
    }
    // Four gun barrels at y ±0.3 and ±0.55, ahead of the hub at x 0.55.
    for (double y : {-0.55, -0.3, 0.3, 0.55}) m.parts.push_back(boxPart({0.55, y}, {0.4, 0.04}, hex(0x3a3a3a), 0.0, 0.02));
    ShipPart hub = ellipsePart({0, 0}, {0.42, 0.42}, hex(0xb09a70), false);
    hub.bevel = 0.15;
    m.parts.push_back(hub);
    m.parts.push_back(glassPart({0.12, 0}, {0.15, 0.15}, kRedGlass));
    twinEngines(m, -0.45, 0.2, 0.14, kFlameOrange);
    return m;
}

// A catamaran: two long pontoons carry a cargo deck slung between them.
ShipModel astroTransport() {
    ShipModel m;
    for (double y : {-0.55, 0.55}) {
        ShipPart pontoon = ellipsePart({-0.05, y}, {0.88, 0.2}, hex(0x6a8aaa), false);
        pontoon.bevel = 0.12;
        m.parts.push_back(pontoon);
    }
    m.parts.push_back(boxPart({-0.2, 0}, {0.32, 0.45}, hex(0xc8b070), 0.04, 0.06));
    m.parts.push_back(
        polygonPart(mirrored({{0.45, 0}, {0.25, -0.2}, {0.12, -0.2}, {0.12, 0}}), kCream, 0.06));
    m.parts.push_back(glassPart({0.3, 0}, {0.07, 0.12}, kGlass));
    // Engines on the pontoon lines at y ±0.55.
    twinEngines(m, -0.9, 0.55, 0.14, kFlameBlue);
    return m;
}

// At sixteen pixels the car has to be a shape anyone knows: a red runabout with four
// wheels standing out at its corners, a white windscreen and a tail fin.
ShipModel spaceCar() {
    ShipModel m;
    // Wheels first, at (±0.5, ±0.56), so the body painted next covers their inner parts.
    for (double x : {-0.5, 0.5})
        for (double y : {-0.56, 0.56})
            m.parts.push_back(boxPart({x, y}, {0.2, 0.14}, hex(0x74787e), 0.06, 0.04));
    m.parts.push_back(boxPart({0, 0}, {0.92, 0.46}, hex(0xe83a30), 0.28, 0.2));
    m.parts.push_back(boxPart({0.25, 0}, {0.1, 0.38}, hex(0xf0f4f8), 0.04, 0.06));
    // The tail fin is a full quad across the centreline, so it is not mirrored.
    m.parts.push_back(
        polygonPart({{-0.3, -0.06}, {-0.9, -0.1}, {-0.9, 0.1}, {-0.3, 0.06}}, hex(0xf0d040), 0.04));
    m.engines.push_back(engine(-0.92, 0, 0.24, kFlameBlue));
    return m;
}

// One catalogue entry: the sprite-sheet file name, the shop picture file name, the factory that
// builds the model, and the colour key passed to keyedPng with the sheet.
struct ShipJob {
    const char* sheet;
    const char* shop;
    std::function<ShipModel()> model;
    Key key;
};

// Builds a fresh table on each call; the pairing of files and factories is set only by each row.
// Row order sets the line-up order, the order of shipSheetFiles, and the backdrop seed each shop
// picture gets in forgeShips.
std::vector<ShipJob> shipJobs() {
    return {
        {"alterancarrier.png", "alterancarrieriso.jpg", kermodeonDestroyer, kKeyRed},
        {"aliendestroyerspinning.png", "alterandestroyeriso.jpg", kermodeonGunBoat, kKeyRed},
        {"humanfighter.png", "humanfighteriso.jpg", muterranFighter, kKeyGreen},
        {"alteranfighter.png", "alteranfighteriso.jpg", kermodeonFighter, kKeyRed},
        {"shuttlesmall.png", "shuttleiso.jpg", shuttle, kKeyGreen},
        {"humancarrier.png", "humancarrieriso.jpg", muterranDestroyer, kKeyRed},
        {"humandestroyer.png", "humandestroyeriso.jpg", muterranGunBoat, kKeyRed},
        {"privatefighter.png", "privateeriso.jpg", privateer, kKeyGreen},
        {"transport1.png", "transport1iso.jpg", transportLong, kKeyGreen},
        {"transport2.png", "transport2iso.jpg", transportBoxy, kKeyGreen},
        {"rocketship.png", "rocketshipiso.jpg", cruiseRocket, kKeyGreen},
        {"victoria.png", "victoriaiso.jpg", brutus, kKeyGreen},
        {"wingedfighter.png", "wingedfighteriso.jpg", achilles, kKeyGreen},
        {"cargoship.png", "cargoshipiso.jpg", cargoShip, kKeyGreen},
        {"robocarrier.png", "robocarrieriso.jpg", roboDestroyer, kKeyGreen},
        {"robodestroyer.png", "robodestroyeriso.jpg", roboGunBoat, kKeyGreen},
        {"robofighter.png", "robofighteriso.jpg", roboFighter, kKeyGreen},
        {"ufospin.png", "ufoiso.jpg", saucer, kKeyGreen},
        {"lasershipspin.png", "lasershipiso.jpg", gunPlatform, kKeyGreen},
        {"transport3spin.png", "transport3iso.jpg", astroTransport, kKeyGreen},
        {"spacecarspin.png", "spacecariso.jpg", spaceCar, kKeyGreen},
    };
}

}  // namespace

// A deep-space backdrop shared by the shop pictures: a dim nebula and a few stars.
Image shopBackdrop(int w, int h, uint32_t seed, Rgba tint) {
    Image img(w, h, rgb(0, 0, 0));
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            // Noise coordinates advance one unit per 40 pixels, which sets the size of the
            // nebula's features.
            const double n = fractalNoise(x / 40.0, y / 40.0, seed, 4);
            // Only noise above 0.35 lights the nebula, and the 1.6 power softens faint areas: n of
            // 0.6 gives 0.25^1.6 × 0.9 ≈ 0.098.
            const double v = std::pow(std::max(0.0, n - 0.35), 1.6) * 0.9;
            // The vignette is 1 at the centre and falls to about 0.65 in the corners, where the
            // distance from centre is √0.5 ≈ 0.71.
            const double vignette = 1.0 - 0.5 * std::hypot(x / (double)w - 0.5, y / (double)h - 0.5);
            Rgba c = scaled(tint, static_cast<float>(v * vignette));
            // A fixed blue-leaning floor, so sky with no nebula is not pure black.
            c.r += 0.02f;
            c.g += 0.025f;
            c.b += 0.05f;
            // Stars hash with seed + 5, apart from the nebula's seed, and appear only where the
            // hash exceeds 0.996; b maps 0.996..1 onto 0..1, giving a 40% to 100% blend toward
            // white.
            const double star = hashUnit(x, y, seed + 5);
            if (star > 0.996) {
                const float b = static_cast<float>((star - 0.996) / 0.004);
                c = mix(c, rgb(1, 1, 1), 0.4f + 0.6f * b);
            }
            // Alpha is forced to 1 after scaling and mixing, whatever those produced.
            c.a = 1;
            img.at(x, y) = c;
        }
    return img;
}

Image paintShipSheet(const ShipModel& model, int frame) {
    // 32 headings at 11.25 degrees each make a full turn.
    const int frames = 32;
    // perRow comes from the manifest and rows round up, e.g. 8 per row gives 4 rows, a 256 by 128
    // sheet at frame 32.
    const int perRow = vantrell::DataManifest::framesPerRow(frame, frames);
    Image sheet(frame * perRow, frame * ((frames + perRow - 1) / perRow));
    for (int k = 0; k < frames; ++k) {
        ShipView view;
        view.heading = k * 11.25 * kPi / 180.0;
        // Margin in pixels: frame 16 gives scale 7, frame 64 gives 30.5.
        view.scale = frame / 2.0 - (frame <= 16 ? 1.0 : 1.5);  // the smallest sheets use their whole frame
        // cx and cy locate the cell on the sheet; only the paste uses them.
        view.cx = (k % perRow) * frame + frame / 2.0;
        view.cy = (k / perRow) * frame + frame / 2.0;
        // Four samples for frames up to 32 pixels, three above that.
        view.samples = frame <= 32 ? 4 : 3;
        Image cell(frame, frame);
        // Rendering uses a copy centred in its own frame-sized cell, so drawing for one heading
        // stays inside that image, which is then pasted at the cell's top-left corner.
        ShipView local = view;
        local.cx = frame / 2.0;
        local.cy = frame / 2.0;
        renderShip(model, cell, local);
        sheet.paste(cell, static_cast<int>(view.cx - frame / 2.0), static_cast<int>(view.cy - frame / 2.0), true);
    }
    return sheet;
}

Image paintShipShopPicture(const ShipModel& model, uint32_t seed, Rgba tint) {
    // Backdrop first, then one ship on top at a fixed 35-degree heading, scale 56 and centre (64,
    // 66), with squash 0.72.
    Image img = shopBackdrop(128, 128, seed, tint);
    ShipView view;
    view.heading = 35 * kPi / 180.0;
    view.scale = 56;
    view.cx = 64;
    view.cy = 66;
    view.squash = 0.72;
    view.samples = 3;
    renderShip(model, img, view);
    return img;
}

Image paintIcon() {
    // The shuttle at 90 degrees, scale 60, centred in 128 pixels, with no backdrop.
    Image img(128, 128);
    ShipView view;
    view.heading = 90 * kPi / 180.0;
    view.scale = 60;
    view.cx = 64;
    view.cy = 64;
    view.samples = 4;
    renderShip(shuttle(), img, view);
    return img;
}

std::vector<std::string> shipSheetFiles() {
    // Sheet names in catalogue order, the same names forgeShips writes.
    std::vector<std::string> files;
    for (const ShipJob& job : shipJobs()) files.push_back(job.sheet);
    return files;
}

// The review line-up: every class in catalogue order as it flies, on black at its sheet
// size, facing right and turned a quarter, so classes can be told apart side by side.
Image shipLineUp(const std::vector<std::pair<Image, int>>& sheets) {
    const int width = 800, gap = 10;
    std::vector<std::pair<int, int>> places;
    int x = gap, y = gap, rowHeight = 0;
    for (const auto& [sheet, frame] : sheets) {
        // Each tile holds two frames and a gap: frame 32 takes 74 pixels, and the cursor then
        // moves 84 with the gap after it.
        const int tile = 2 * frame + gap;
        // Wraps to a new row when the tile would pass the 800-pixel width; each row is as tall as
        // its tallest frame.
        if (x + tile > width) {
            x = gap;
            y += rowHeight + gap;
            rowHeight = 0;
        }
        places.push_back({x, y});
        x += tile + gap;
        rowHeight = std::max(rowHeight, frame);
    }
    // Height fits the last row; with no sheets the image is 800 by 20.
    Image lineUp(width, y + rowHeight + gap, rgb(0, 0, 0));
    for (size_t i = 0; i < sheets.size(); ++i) {
        const auto& [sheet, frame] = sheets[i];
        // Columns per row are worked out from the sheet's width, so the crop follows
        // paintShipSheet's layout.
        const int perRow = sheet.width() / frame;
        // Frames 0 and 8, headings 0 and 90 degrees; the second is placed one frame plus a gap to
        // the right.
        for (int k : {0, 8})
            lineUp.paste(sheet.crop((k % perRow) * frame, (k / perRow) * frame, frame, frame),
                         places[i].first + (k ? frame + gap : 0), places[i].second);
    }
    return lineUp;
}

void forgeShips(Output& out) {
    // Shop seeds start at 100 and rise by one per job, so each picture's backdrop depends on its
    // row in the table.
    uint32_t seed = 100;
    std::vector<std::pair<Image, int>> sheets;
    for (const ShipJob& job : shipJobs()) {
        // Built once and used for both the sheet and the shop picture.
        const ShipModel model = job.model();
        const vantrell::DataEntry* e =
            vantrell::DataManifest::find(vantrell::DataManifest::artPath(job.sheet));
        // Frame width comes from the manifest entry for the sheet's art path, or 32 when no entry
        // exists.
        const int frame = e ? e->frameWidth : 32;
        sheets.push_back({paintShipSheet(model, frame), frame});
        // The sheet stays in sheets for the line-up after it is written with the job's colour key.
        out.keyedPng(job.sheet, sheets.back().first, job.key);
        out.jpeg(job.shop, paintShipShopPicture(model, seed++, hex(0x304070)));
    }
    // Written last, once every sheet has been painted.
    out.review("(review) ship classes at game scale", shipLineUp(sheets));
}

}  // namespace forge
