#include "flight/DebrisSparks.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>

#include "flight/ExplosionSets.h"
#include "flight/Explosions.h"
#include "flight/FlightContext.h"

namespace vantrell {

namespace {

uint32_t mixBits(uint32_t x) {
    x ^= x >> 16;
    x *= 0x7feb352du;
    x ^= x >> 15;
    x *= 0x846ca68bu;
    x ^= x >> 16;
    return x;
}

double unitFrom(uint32_t& state) {
    state = mixBits(state + 0x9e3779b9u);
    return (state >> 8) / 16777216.0;
}

}  // namespace

void DebrisSparks::draw(const Explosion& e, double viewX, double viewY) const {
    if (!flight_->explosionSets) return;
    // Every blast lasts its own random time, which tells its sparks apart from the others'.
    uint64_t bits = 0;
    std::memcpy(&bits, &e.duration, sizeof bits);
    uint32_t state = static_cast<uint32_t>(bits ^ (bits >> 32)) ^ static_cast<uint32_t>(e.set * 7919);
    const double size = flight_->explosionSets->set(e.set).frameWidth;
    const int count = 4 + static_cast<int>(size / 5);
    const double life = std::clamp(e.elapsed / std::max(1.0, e.duration), 0.0, 1.0);
    const double seconds = e.elapsed / 1000.0;
    for (int i = 0; i < count; ++i) {
        const double angle = unitFrom(state) * 6.2831853;
        const double speed = size * (2.5 + 4.0 * unitFrom(state));
        const double fade = 0.55 + 0.45 * unitFrom(state);  // when in the blast this spark dies
        if (life > fade) continue;
        // Flies out and slows: distance = v t (1 - t / 2T) reaches its farthest at T.
        const double span = e.duration / 1000.0 * fade;
        const double t = std::min(seconds, span);
        const double travel = speed * t * (1.0 - t / (2.0 * span));
        const double dx = std::cos(angle), dy = std::sin(angle);
        const double x = e.x + dx * travel - viewX, y = e.y + dy * travel - viewY;
        const double streak = 1.0 + speed * 0.02 * (1.0 - t / span);
        const double heat = 1.0 - life / fade;
        const KitColour colour{1.0, 0.35 + 0.6 * heat, 0.1 + 0.6 * heat * heat,
                               std::clamp(0.35 + heat, 0.0, 1.0)};
        // Kit primitives take x one pixel to the right of the pixel they touch.
        flight_->kit.drawLine(x + 1, y, x + 1 - dx * streak, y - dy * streak, colour);
    }
}

}  // namespace vantrell
