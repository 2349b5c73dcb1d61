/*
 * Geometry that computer pilots use to aim. Bearings are measured with screen y flipped,
 * differences between angles are wrapped, turns report the error left before turning, targets are
 * led by bolt flight time, and the approach brakes to stop short of a point.
 */
#include "flight/Steering.h"

#include <algorithm>
#include <cmath>

#include "flight/Ship.h"
#include "media/Angles.h"

namespace vantrell::steering {

namespace {

constexpr double kLeadSpeed = 500.0;

double bearing(double dx, double dy) {
    // Screen y grows downward, so dy is negated; a point straight above gives 90, and negative
    // results are lifted into [0, 360).
    const double a = std::atan2(-dy, dx) * kFlightDegreesPerRadian;
    return a < 0.0 ? a + 360.0 : a;
}

}  // namespace

double angleOff(double angle, double heading) {
    double d = angle - heading;
    // Angle 350 with heading 10 gives 340, which is corrected to -20.
    if (d > 180.0) {
        d -= 360.0;
    } else if (d < -180.0) {
        d += 360.0;
    }
    return d;
}

double bearingTo(const Ship& ship, double x, double y) {
    return bearing(x - ship.x, y - ship.y);
}

double turnTowards(Ship& ship, double angle) {
    const double d = angleOff(angle, ship.heading);
    ship.turn(d);
    return d;
}

double turnTowardsPoint(Ship& ship, double x, double y) {
    return turnTowards(ship, bearingTo(ship, x, y));
}

double leadBearing(const Ship& ship, const Ship& target, double maxLeadSeconds) {
    const double dx = target.x - ship.x;
    const double dy = target.y - ship.y;
    // Lead time is the bolt's flight time over the present distance: 1000 px gives 2 s, then the
    // cap applies.
    const double t = std::min(std::hypot(dx, dy) / kLeadSpeed, maxLeadSeconds);
    const double px = dx + t * (target.vx - ship.vx);
    const double py = dy + t * (target.vy - ship.vy);
    return bearing(px, py);
}

double leadAngle(const Ship& ship, const Ship& target) {
    return std::trunc(leadBearing(ship, target, 1.0));
}

void approach(Ship& ship, double x, double y, double stopDistance) {
    // The ship only turns until it points within the allowed error.
    if (std::fabs(turnTowardsPoint(ship, x, y)) >= kPointedWithin) return;
    const double v = ship.speed();
    const double distance = std::hypot(x - ship.x, y - ship.y);
    // The ship reverses when the time to stop at its present speed exceeds the time to cover the
    // remaining distance at that speed. At rest, that right-hand time is infinite while the ship
    // is short of the point, so it thrusts.
    if (v / ship.acceleration > (distance - stopDistance) / v) {
        ship.reverse(1.0);
    } else {
        ship.thrust(1.0);
    }
}

double distanceFromCentre(const Ship& ship) {
    return std::sqrt(ship.x * ship.x + ship.y * ship.y);
}

}  // namespace vantrell::steering
