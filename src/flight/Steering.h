#pragma once

namespace vantrell {

class Ship;

// How a computer ship points itself: bearings to points, turning with the angle left over,
// and the whole-degree aim that leads a moving target.
namespace steering {

// One correction each way into [-180, 180].
double angleOff(double angle, double heading);
// The bearing of a point in [0, 360).
double bearingTo(const Ship& ship, double x, double y);
// Turns by the angle off (the ship limits the turn) and answers that angle, measured before.
double turnTowards(Ship& ship, double angle);
double turnTowardsPoint(Ship& ship, double x, double y);
// The bearing that meets a target keeping its present velocity, led by the flight time of
// a 500 px/s bolt, but by at most maxLeadSeconds of relative motion.
double leadBearing(const Ship& ship, const Ship& target, double maxLeadSeconds);
// Where a computer ship points to meet its target: led by up to one second, truncated to
// whole degrees.
double leadAngle(const Ship& ship, const Ship& target);
// A computer ship counts as pointed at a point once it is this many degrees off or fewer.
inline constexpr double kPointedWithin = 20.0;

// Closes on a point and comes to rest stopDistance short of it, once pointed within kPointedWithin.
void approach(Ship& ship, double x, double y, double stopDistance);
double distanceFromCentre(const Ship& ship);

}  // namespace steering

}  // namespace vantrell
