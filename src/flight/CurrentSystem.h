#pragma once

namespace vantrell {

struct FlightContext;
class StarSystem;

// The star system the player is in, or nullptr while no galaxy is loaded; callers then see
// government 0, no planets and no traffic.
const StarSystem* currentSystem(const FlightContext& game);
int currentGovernment(const FlightContext& game);

}  // namespace vantrell
