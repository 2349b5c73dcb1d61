#pragma once

namespace vantrell {

struct FlightContext;

// Markers at the edge of the space view for every port of the system out of sight: an
// arrow towards it in its relation colour, its name and its distance, so a player who has
// drifted off the radar still knows where to fly.
namespace port_markers {

// The edge markers stay this far inside the space view.
inline constexpr int kInset = 14;

void draw(FlightContext& game);

}  // namespace port_markers

}  // namespace vantrell
