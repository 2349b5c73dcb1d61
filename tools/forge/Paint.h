#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "Image.h"

namespace forge {

// Small vector-drawing kit: shapes are signed distance functions (negative inside) and
// pictures are painted by evaluating a shader at several sub-samples per pixel, which keeps
// every edge crisp at any rotation.
struct V2 {
    double x = 0, y = 0;
};
inline V2 operator+(V2 a, V2 b) { return {a.x + b.x, a.y + b.y}; }
inline V2 operator-(V2 a, V2 b) { return {a.x - b.x, a.y - b.y}; }
inline V2 operator*(V2 a, double k) { return {a.x * k, a.y * k}; }
inline double dot(V2 a, V2 b) { return a.x * b.x + a.y * b.y; }
inline double length(V2 a) { return std::sqrt(dot(a, a)); }
inline V2 rotate(V2 p, double radians) {
    const double c = std::cos(radians), s = std::sin(radians);
    return {p.x * c - p.y * s, p.x * s + p.y * c};
}

constexpr double kPi = 3.14159265358979323846;

double sdPolygon(const std::vector<V2>& poly, V2 p);
double sdSegment(V2 p, V2 a, V2 b);
inline double sdCircle(V2 p, V2 c, double r) { return length(p - c) - r; }
double sdBox(V2 p, V2 centre, V2 half, double radius = 0);
double sdEllipse(V2 p, V2 centre, V2 radii);  // approximate, good near the edge

inline double clamp01(double v) { return std::clamp(v, 0.0, 1.0); }
inline double smoothstep(double e0, double e1, double x) {
    const double t = clamp01((x - e0) / (e1 - e0));
    return t * t * (3 - 2 * t);
}
// Coverage of a shape edge for a point at signed distance d with a soft edge of w pixels.
inline double edge(double d, double w = 0.0) { return w <= 0 ? (d < 0 ? 1.0 : 0.0) : clamp01(0.5 - d / w); }

// Deterministic hash noise, independent of the standard library's generators.
uint32_t hash32(uint32_t x);
double hashUnit(int x, int y, uint32_t seed);                 // 0..1
double valueNoise(double x, double y, uint32_t seed);         // smooth, 0..1
double fractalNoise(double x, double y, uint32_t seed, int octaves, double persistence = 0.5);
// The same in three dimensions: sampled on a sphere it has no seam anywhere.
double valueNoise3(double x, double y, double z, uint32_t seed);
double fractalNoise3(double x, double y, double z, uint32_t seed, int octaves, double persistence = 0.5);

// A small deterministic generator for procedural placement.
class Rng {
public:
    explicit Rng(uint32_t seed) : state_(seed * 2654435761u + 12345u) {}
    uint32_t next() {
        state_ = hash32(state_ + 0x9e3779b9u);
        return state_;
    }
    double unit() { return (next() >> 8) / 16777216.0; }
    double range(double a, double b) { return a + (b - a) * unit(); }
    int below(int n) { return static_cast<int>(next() % static_cast<uint32_t>(n)); }

private:
    uint32_t state_;
};

// Paints f(x, y) → Rgba over the pixels of [x0, x1) × [y0, y1) with ss × ss sub-samples per
// pixel, averaged with premultiplied alpha, blended over what is there.
template <class F>
void shade(Image& img, int ss, F&& f, int x0 = 0, int y0 = 0, int x1 = -1, int y1 = -1) {
    if (x1 < 0) x1 = img.width();
    if (y1 < 0) y1 = img.height();
    x0 = std::max(0, x0);
    y0 = std::max(0, y0);
    x1 = std::min(img.width(), x1);
    y1 = std::min(img.height(), y1);
    const double inv = 1.0 / ss, n = ss * ss;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) {
            double r = 0, g = 0, b = 0, a = 0;
            for (int j = 0; j < ss; ++j)
                for (int i = 0; i < ss; ++i) {
                    const Rgba c = f(x + (i + 0.5) * inv, y + (j + 0.5) * inv);
                    r += c.r * c.a;
                    g += c.g * c.a;
                    b += c.b * c.a;
                    a += c.a;
                }
            if (a <= 0) continue;
            img.blend(x, y, Rgba{static_cast<float>(r / a), static_cast<float>(g / a), static_cast<float>(b / a), static_cast<float>(a / n)});
        }
}

// Adds glowing light: f returns colour × intensity in its rgb (alpha ignored).
template <class F>
void glow(Image& img, F&& f, int x0 = 0, int y0 = 0, int x1 = -1, int y1 = -1) {
    if (x1 < 0) x1 = img.width();
    if (y1 < 0) y1 = img.height();
    for (int y = std::max(0, y0); y < std::min(img.height(), y1); ++y)
        for (int x = std::max(0, x0); x < std::min(img.width(), x1); ++x) {
            const Rgba c = f(x + 0.5, y + 0.5);
            const float m = std::max({c.r, c.g, c.b});
            if (m <= 0.002f) continue;
            img.add(x, y, Rgba{c.r / m, c.g / m, c.b / m, std::min(1.0f, m)});
        }
}

// Simple lighting helpers shared by the painters.
struct Light {
    double x, y, z;  // direction towards the light, normalised
};
inline Light defaultLight() {
    const double x = -0.55, y = -0.6, z = 0.58, l = std::sqrt(x * x + y * y + z * z);
    return {x / l, y / l, z / l};
}

// How a lit sphere reads: the light it always has, what the lamp adds, and how tight the
// highlight is (a higher shininess gives a smaller, sharper spot).
struct SphereLook {
    double ambient;
    double diffuse;
    double shininess;
};

// A colour on a sphere whose surface normal points along (nx, ny) on screen, lit by the
// default light, with a highlight as strong as gloss.
Rgba litSphere(Rgba base, double nx, double ny, double gloss, const SphereLook& look);

}  // namespace forge
