/*
 * Builds ship parts as signed-distance shapes in the ship's own frame and draws them onto an
 * image. The builder functions fill ShipPart fields, and ShipPart::sd chooses a distance function
 * by shape. renderShip maps each sampled screen point back into model space by undoing the offset,
 * scale, squash and heading. It then picks the last part in the list whose distance is negative
 * and lights it with a normal taken from a dome profile or a bevel slope. When engineGlow is set,
 * engine and lamp glows are drawn over the result.
 */
#include "ShipModel.h"

#include <cmath>

namespace forge {

// A negative distance means inside: renderShip takes the first part with d < 0 as the covering
// one, and the magnitude is the depth used for bevels and outlines.
double ShipPart::sd(V2 p) const {
    switch (shape) {
        case Shape::Polygon: return sdPolygon(points, p);
        case Shape::Ellipse: return sdEllipse(p, centre, radii);
        case Shape::Box: return sdBox(p, centre, radii, corner);
    }
    // A shape value outside the enum returns a positive distance, so the part is treated as
    // outside everywhere.
    return 1;
}

// Returns the half outline followed by its mirror image in reverse order, so the polygon runs down
// the port side and back up the starboard side. Example: {(1,0),(0,-0.3),(-1,0)} gives
// {(1,0),(0,-0.3),(-1,0),(0,0.3)}, because both axis points are skipped when reflected.
std::vector<V2> mirrored(const std::vector<V2>& half) {
    std::vector<V2> out = half;
    for (auto it = half.rbegin(); it != half.rend(); ++it) {
        if (std::abs(it->y) < 1e-9) continue;  // points on the axis are not doubled
        out.push_back({it->x, -it->y});
    }
    return out;
}

// Relies on ShipPart's defaults for shape (Polygon) and plating (on).
ShipPart polygonPart(const std::vector<V2>& pts, Rgba colour, double bevel) {
    ShipPart p;
    p.points = pts;
    p.colour = colour;
    p.bevel = bevel;
    return p;
}

// Turns plating off, so ellipses never get panel lines or grime.
ShipPart ellipsePart(V2 centre, V2 radii, Rgba colour, bool dome) {
    ShipPart p;
    p.shape = ShipPart::Shape::Ellipse;
    p.centre = centre;
    p.radii = radii;
    p.colour = colour;
    p.dome = dome;
    p.plating = false;
    return p;
}

ShipPart boxPart(V2 centre, V2 half, Rgba colour, double corner, double bevel) {
    ShipPart p;
    p.shape = ShipPart::Shape::Box;
    p.centre = centre;
    p.radii = half;
    p.corner = corner;
    p.colour = colour;
    p.bevel = bevel;
    return p;
}

// A domed ellipse with the glass flag, which raises the specular exponent from 18 to 30 and its
// strength from 0.35 to 0.9.
ShipPart glassPart(V2 centre, V2 radii, Rgba tint) {
    ShipPart p = ellipsePart(centre, radii, tint, true);
    p.glass = true;
    return p;
}

namespace {

struct Normal {
    double x, y, z;
};

// A zero vector would divide by zero. The dome and bevel paths always pass a z of at least about
// 0.17.
Normal normalise(double x, double y, double z) {
    const double l = std::sqrt(x * x + y * y + z * z);
    return {x / l, y / l, z / l};
}

}  // namespace

void renderShip(const ShipModel& model, Image& target, const ShipView& v) {
    const double c = std::cos(v.heading), s = std::sin(v.heading);
    const Light light = defaultLight();
    // Model → screen: forward (1, 0) points along (cos h, −sin h).
    auto toScreen = [&](V2 l) { return V2{l.x * c + l.y * s, -l.x * s + l.y * c}; };
    // The transpose of toScreen's rotation, and therefore its inverse.
    auto toModel = [&](V2 sc) { return V2{sc.x * c - sc.y * s, sc.x * s + sc.y * c}; };
    // The size of one screen pixel in model units, used as the gradient step and the outline
    // width.
    const double pixel = 1.0 / v.scale;
    // The hull fits the unit circle, so 1.1 radii plus 2 pixels covers it. Example: at scale 10,
    // reach is ceil(11)+2 = 13 pixels each side of cx. The vertical span is shrunk by squash.
    const int reach = static_cast<int>(std::ceil(v.scale * 1.1)) + 2;
    const int x0 = static_cast<int>(v.cx) - reach, x1 = static_cast<int>(v.cx) + reach;
    const int y0 = static_cast<int>(v.cy - reach * v.squash) - 1, y1 = static_cast<int>(v.cy + reach * v.squash) + 2;

    shade(
        target, v.samples,
        [&](double x, double y) -> Rgba {
            // Undoes the centre offset and the scale, divides y by squash as well, then rotates by
            // the heading into model space.
            const V2 p = toModel({(x - v.cx) / v.scale, (y - v.cy) / (v.scale * v.squash)});
            // A squared radius above 1.3 (about 1.14 model units) is beyond any hull, so no part
            // is evaluated there.
            if (p.x * p.x + p.y * p.y > 1.3) return Rgba{};
            int top = -1;
            double topSd = 0;
            // Searches from the end because later parts sit on top. The first negative distance
            // wins, and topSd keeps its depth.
            for (int i = static_cast<int>(model.parts.size()) - 1; i >= 0; --i) {
                const double d = model.parts[i].sd(p);
                if (d < 0) {
                    top = i;
                    topSd = d;
                    break;
                }
            }
            if (top < 0) return Rgba{};
            const ShipPart& part = model.parts[top];
            Normal n{0, 0, 1};
            // Uses a hemisphere normal: q is the point in unit-ellipse coordinates and z = sqrt(1
            // − |q|²). The clamp at 0.97 keeps z ≥ about 0.17 at the rim. A domed box gets q =
            // (0,0), which gives a straight-up normal.
            if (part.dome) {
                V2 q = part.shape == ShipPart::Shape::Ellipse
                           ? V2{(p.x - part.centre.x) / part.radii.x, (p.y - part.centre.y) / part.radii.y}
                           : V2{0, 0};
                const double l2 = std::min(0.97, dot(q, q));
                const V2 sq = toScreen(q);
                n = normalise(sq.x, sq.y, std::sqrt(1 - l2));
            } else if (-topSd < part.bevel) {
                // On the rim: tilt the normal outwards along the distance gradient.
                const double e = pixel * 0.5;
                // Central differences with a half-pixel step estimate the outward gradient of the
                // distance.
                const V2 g{part.sd({p.x + e, p.y}) - part.sd({p.x - e, p.y}), part.sd({p.x, p.y + e}) - part.sd({p.x, p.y - e})};
                const double gl = length(g);
                // A zero gradient leaves the flat upward normal.
                if (gl > 0) {
                    const V2 gs = toScreen(g * (1.0 / gl));
                    // The tilt is 1.4 at the silhouette and falls linearly to 0 at the bevel's
                    // inner edge. Example: bevel 0.12 at depth 0.06 gives a slope of 0.7.
                    const double slope = 1.4 * (1.0 - (-topSd) / part.bevel);
                    n = normalise(gs.x * slope, gs.y * slope / v.squash, 1.0);
                }
            }
            // Diffuse light is clamped at zero for normals facing away from the light.
            const double diffuse = std::max(0.0, n.x * light.x + n.y * light.y + n.z * light.z);
            // Blinn-style highlight with the viewer straight above.
            const Normal h = normalise(light.x, light.y, light.z + 1);
            const double specular = std::pow(std::max(0.0, n.x * h.x + n.y * h.y + n.z * h.z), part.glass ? 30.0 : 18.0);
            Rgba base = part.colour;
            // Panel lines only appear at 14 or more pixels per model unit.
            if (part.plating && v.scale >= 14) {
                // The distance to the nearest panel line along x, converted to pixels. Example:
                // spacing 0.22, p.x 0.45, scale 20 gives remainder 0.01, or 0.2 px, which is under
                // 0.45, so the point is darkened by 0.72.
                const double lines = std::abs(std::remainder(p.x, model.platingSpacing)) * v.scale;
                const double grime = fractalNoise(p.x * 6 + 11, p.y * 6 + 5, 77, 3);
                float k = static_cast<float>(0.9 + 0.16 * grime);
                if (lines < 0.45) k *= 0.72f;
                base = scaled(base, k);
            }
            // An ambient floor of 0.32 plus up to 0.78 of diffuse light.
            const float lit = static_cast<float>(0.32 + 0.78 * diffuse);
            Rgba out = scaled(base, lit);
            const float sp = static_cast<float>(specular * (part.glass ? 0.9 : 0.35));
            // Specular light is added equally to each channel and capped at 1.
            out.r = std::min(1.0f, out.r + sp);
            out.g = std::min(1.0f, out.g + sp);
            out.b = std::min(1.0f, out.b + sp);
            // A slightly darker rim keeps the silhouette apart from busy backgrounds without
            // losing the outline against black.
            if (-topSd < pixel * 0.9) out = scaled(out, 0.72f);
            // Covered pixels are always opaque, whatever the part colour's alpha.
            out.a = 1;
            return out;
        },
        x0, y0, x1, y1);

    // When engineGlow is false, both engine glows and lamp glows are skipped.
    if (!v.engineGlow) return;
    auto glows = [&](const std::vector<ShipLight>& lights, double strength) {
        for (const ShipLight& l : lights) {
            const V2 at = toScreen(l.at);
            // The light's model position converted to screen pixels, with squash applied to y as
            // for the hull.
            const double gx = v.cx + at.x * v.scale, gy = v.cy + at.y * v.scale * v.squash;
            // The radius is at least 1.2 px, so lights stay visible at small scales.
            const double r = std::max(1.2, l.radius * v.scale);
            glow(
                target,
                [&](double x, double y) {
                    // A normalised elliptical distance. Beyond 1.6 radii, glow returns the default
                    // colour.
                    const double d = std::hypot(x - gx, (y - gy) / v.squash) / r;
                    if (d > 1.6) return Rgba{};
                    // The wide tinted halo is core. The narrow hot centre adds the same amount to
                    // every channel, which pushes it toward white.
                    const double core = std::exp(-d * d * 2.2) * strength;
                    const double hot = std::exp(-d * d * 9.0) * strength;
                    return Rgba{static_cast<float>(l.colour.r * core + hot * 0.8), static_cast<float>(l.colour.g * core + hot * 0.8),
                                static_cast<float>(l.colour.b * core + hot * 0.8), 1};
                },
                static_cast<int>(gx - r * 2), static_cast<int>(gy - r * 2), static_cast<int>(gx + r * 2) + 2,
                static_cast<int>(gy + r * 2) + 2);
        }
    };
    // Engines glow at full strength and lamps at 0.8.
    glows(model.engines, 1.0);
    glows(model.lamps, 0.8);
}

}  // namespace forge
