#include "flight/EngineGlow.h"

#include <algorithm>
#include <cmath>

#include "catalog/ShipClass.h"
#include "flight/ExplosionSets.h"
#include "flight/FlightContext.h"
#include "flight/Ship.h"
#include "media/Angles.h"

namespace vantrell {

namespace {

// The small fireball's brightest frame makes the flame.
constexpr int kFlameSet = 0;
constexpr int kFlameFrame = 3;

struct Puff {
    double behind;  // centre distance behind the tail, in ship widths
    double size;    // diameter in ship widths
    double bright;
};

constexpr Puff kPlume[] = {{0.0, 0.55, 1.0}, {0.22, 0.42, 0.7}, {0.42, 0.28, 0.4}};

}  // namespace

double EngineGlow::strength(const Ship& ship) const {
    if (ship.destroyed || ship.shipClass().animationKind != kAnimationRotation) return 0.0;
    const double age = flight_->timing.gameClock - ship.lastThrustClock;
    return age < 0.0 || age > kAfterglowMs ? 0.0 : 1.0 - age / kAfterglowMs;
}

void EngineGlow::draw(const Ship& ship, double viewX, double viewY) const {
    const double k = strength(ship);
    if (k <= 0.0 || !flight_->explosionSets) return;
    Sprite& strip = *flight_->explosionSets->set(kFlameSet).strip;
    KitImage* image = strip.picture().image();
    if (!image) return;
    const KitRect source = strip.frameRect(kFlameFrame);
    // Headings point along (cos h, -sin h); the tail is the other way.
    const double h = ship.heading * kFlightRadiansPerDegree;
    const double backX = -std::cos(h), backY = std::sin(h);
    const double tail = ship.width * 0.42;
    // A quick flicker, different for every ship.
    const double flicker = 0.85 + 0.15 * std::sin(flight_->timing.gameClock * 0.05 + ship.x * 0.3);
    for (const Puff& puff : kPlume) {
        const double reach = tail + puff.behind * ship.width;
        const double cx = ship.x + backX * reach - viewX, cy = ship.y + backY * reach - viewY;
        const double zoom = std::max(0.25, puff.size * ship.width / source.w) * (0.9 + 0.1 * flicker);
        flight_->kit.blitRotated(*image, source, cx - source.w / 2.0, cy - source.h / 2.0, ship.heading, zoom,
                                 std::clamp(k * puff.bright * flicker, 0.0, 1.0));
    }
}

}  // namespace vantrell
