#pragma once

namespace vantrell {

struct FlightContext;
class Ship;

// What a computer ship does in each behaviour, one frame at a time: attack, land, leave or
// flee the system, wander, brake after an arrival, follow the player or a leader.
namespace pilot_behaviours {

void run(FlightContext& game, Ship& ship);

}  // namespace pilot_behaviours

}  // namespace vantrell
