#pragma once

#include <vector>

#include "Image.h"
#include "Paint.h"

namespace forge {

// A ship described as geometry in its own frame: x points forward, y to starboard, units
// are fractions of the ship's half-length (the hull fits the unit circle). Parts later in
// the list sit on top of earlier ones.
struct ShipPart {
    enum class Shape { Polygon, Ellipse, Box };
    Shape shape = Shape::Polygon;
    std::vector<V2> points;  // polygon
    V2 centre, radii;        // ellipse or box half-size
    double corner = 0;       // box corner radius
    Rgba colour;
    double bevel = 0.12;     // width of the sloped rim, in model units
    bool dome = false;       // shaded as a rounded bulge (cockpits, pods)
    bool glass = false;      // strong reflection
    bool plating = true;     // panel lines and grime
    double sd(V2 p) const;
};

struct ShipLight {
    V2 at;
    double radius;  // model units
    Rgba colour;
};

struct ShipModel {
    std::vector<ShipPart> parts;
    std::vector<ShipLight> engines;  // additive glows
    std::vector<ShipLight> lamps;    // small bright running lights
    double platingSpacing = 0.22;    // model units between panel lines
};

// Builders for symmetric hulls: the half outline is given for the port side (y ≤ 0) from
// nose to tail and mirrored.
std::vector<V2> mirrored(const std::vector<V2>& half);
ShipPart polygonPart(const std::vector<V2>& pts, Rgba colour, double bevel = 0.12);
ShipPart ellipsePart(V2 centre, V2 radii, Rgba colour, bool dome = true);
ShipPart boxPart(V2 centre, V2 half, Rgba colour, double corner = 0.02, double bevel = 0.08);
ShipPart glassPart(V2 centre, V2 radii, Rgba tint);

struct ShipView {
    double heading = 0;   // radians, counter-clockwise on screen, 0 = facing right
    double scale = 10;    // pixels per model unit
    double cx = 0, cy = 0;
    double squash = 1.0;  // vertical squash for the shop's three-quarter view
    int samples = 3;
    bool engineGlow = true;
};

void renderShip(const ShipModel& model, Image& target, const ShipView& view);

}  // namespace forge
