/*
 * Implements the geometry, noise and lighting helpers declared in Paint.h. It provides exact
 * signed distances for polygons, segments and boxes, an approximate one for ellipses, an integer
 * hash that hashUnit, the noise functions and Rng build on, lattice value noise in two and three
 * dimensions with octave sums, and the sphere lighting the painters use. Every noise value is a
 * pure function of its coordinates and seed.
 */
#include "Paint.h"

namespace forge {

// The polygon must have at least one vertex. d tracks the smallest squared distance to any edge.
// The sign flips for each edge that crosses the horizontal line through p on the matching side, so
// an odd crossing count makes the result negative (inside).
double sdPolygon(const std::vector<V2>& v, V2 p) {
    double d = dot(p - v[0], p - v[0]);
    double s = 1.0;
    for (size_t i = 0, j = v.size() - 1; i < v.size(); j = i, ++i) {
        const V2 e = v[j] - v[i];
        const V2 w = p - v[i];
        const V2 b = w - e * clamp01(dot(w, e) / dot(e, e));
        d = std::min(d, dot(b, b));
        const bool c1 = p.y >= v[i].y, c2 = p.y < v[j].y, c3 = e.x * w.y > e.y * w.x;
        if ((c1 && c2 && c3) || (!c1 && !c2 && !c3)) s = -s;
    }
    return s * std::sqrt(d);
}

double sdSegment(V2 p, V2 a, V2 b) {
    const V2 pa = p - a, ba = b - a;
    // h is p's projection clamped to the segment, so points beyond either end measure to that
    // endpoint. a and b must differ.
    const double h = clamp01(dot(pa, ba) / dot(ba, ba));
    return length(pa - ba * h);
}

double sdBox(V2 p, V2 c, V2 half, double radius) {
    // The box is shrunk by radius and the radius subtracted at the end, which rounds its corners.
    // Inside points get the negative min(max(q), 0) term.
    const V2 q{std::abs(p.x - c.x) - half.x + radius, std::abs(p.y - c.y) - half.y + radius};
    const V2 m{std::max(q.x, 0.0), std::max(q.y, 0.0)};
    return length(m) + std::min(std::max(q.x, q.y), 0.0) - radius;
}

double sdEllipse(V2 p, V2 c, V2 r) {
    const V2 q{(p.x - c.x) / r.x, (p.y - c.y) / r.y};
    // k0 − 1 sets the sign and is zero on the ellipse. Dividing by the gradient length k1 turns it
    // into an approximate distance near the edge. At the centre k1 is 0, so −min(r) is returned
    // instead.
    const double k0 = length(q);
    const V2 q2{(p.x - c.x) / (r.x * r.x), (p.y - c.y) / (r.y * r.y)};
    const double k1 = length(q2);
    if (k1 <= 0) return -std::min(r.x, r.y);
    return k0 * (k0 - 1.0) / k1;
}

uint32_t hash32(uint32_t x) {
    x ^= x >> 16;
    x *= 0x7feb352du;
    x ^= x >> 15;
    x *= 0x846ca68bu;
    x ^= x >> 16;
    return x;
}

double hashUnit(int x, int y, uint32_t seed) {
    const uint32_t h = hash32(static_cast<uint32_t>(x) * 73856093u ^ hash32(static_cast<uint32_t>(y) * 19349663u ^ seed));
    // The top 24 bits divided by 2²⁴ give a value in [0, 1).
    return (h >> 8) / 16777216.0;
}

double valueNoise(double x, double y, uint32_t seed) {
    const double fx = std::floor(x), fy = std::floor(y);
    const int ix = static_cast<int>(fx), iy = static_cast<int>(fy);
    const double tx = x - fx, ty = y - fy;
    // Smoothstep weights 3t² − 2t³ blend the four corner hashes bilinearly, so the noise equals
    // the corner hash exactly at integer points.
    const double sx = tx * tx * (3 - 2 * tx), sy = ty * ty * (3 - 2 * ty);
    const double a = hashUnit(ix, iy, seed), b = hashUnit(ix + 1, iy, seed);
    const double c = hashUnit(ix, iy + 1, seed), d = hashUnit(ix + 1, iy + 1, seed);
    return (a + (b - a) * sx) * (1 - sy) + (c + (d - c) * sx) * sy;
}

double fractalNoise(double x, double y, uint32_t seed, int octaves, double persistence) {
    double sum = 0, amp = 1, norm = 0, f = 1;
    // Each octave doubles the frequency, scales its amplitude by persistence and gets its own
    // seed. Dividing by the summed amplitudes keeps the result in 0..1; octaves must be at least
    // 1.
    for (int o = 0; o < octaves; ++o) {
        sum += valueNoise(x * f, y * f, seed + static_cast<uint32_t>(o) * 1013u) * amp;
        norm += amp;
        amp *= persistence;
        f *= 2.0;
    }
    return sum / norm;
}

double valueNoise3(double x, double y, double z, uint32_t seed) {
    const double fx = std::floor(x), fy = std::floor(y), fz = std::floor(z);
    const int ix = static_cast<int>(fx), iy = static_cast<int>(fy), iz = static_cast<int>(fz);
    auto smooth = [](double t) { return t * t * (3 - 2 * t); };
    const double sx = smooth(x - fx), sy = smooth(y - fy), sz = smooth(z - fz);
    double layer[2];
    for (int k = 0; k < 2; ++k) {
        // Each z layer gets its own seed from hashing iz + k. The two layers are blended in 2D,
        // then linearly by sz.
        const uint32_t s = seed ^ hash32(static_cast<uint32_t>(iz + k) * 83492791u);
        const double a = hashUnit(ix, iy, s), b = hashUnit(ix + 1, iy, s);
        const double c = hashUnit(ix, iy + 1, s), d = hashUnit(ix + 1, iy + 1, s);
        layer[k] = (a + (b - a) * sx) * (1 - sy) + (c + (d - c) * sx) * sy;
    }
    return layer[0] + (layer[1] - layer[0]) * sz;
}

double fractalNoise3(double x, double y, double z, uint32_t seed, int octaves, double persistence) {
    double sum = 0, amp = 1, norm = 0, f = 1;
    for (int o = 0; o < octaves; ++o) {
        sum += valueNoise3(x * f, y * f, z * f, seed + static_cast<uint32_t>(o) * 1013u) * amp;
        norm += amp;
        amp *= persistence;
        f *= 2.0;
    }
    return sum / norm;
}

Rgba litSphere(Rgba base, double nx, double ny, double gloss, const SphereLook& look) {
    const Light l = defaultLight();
    // The 0.02 floor under the square root keeps rim normals facing the viewer slightly.
    const double nz = std::sqrt(std::max(0.02, 1 - nx * nx - ny * ny));
    const double diff = std::max(0.0, nx * l.x + ny * l.y + nz * l.z);
    // Half-vector between the light and the view direction (0, 0, 1), normalised by hl, for the
    // specular term.
    const double hx = l.x, hy = l.y, hz = l.z + 1, hl = std::sqrt(hx * hx + hy * hy + hz * hz);
    const double specular = std::pow(std::max(0.0, (nx * hx + ny * hy + nz * hz) / hl), look.shininess) * gloss;
    Rgba c = scaled(base, static_cast<float>(look.ambient + look.diffuse * diff));
    c = mix(c, rgb(1, 1, 1), static_cast<float>(std::min(1.0, specular)));
    // The result is always opaque.
    c.a = 1;
    return c;
}

}  // namespace forge
