#pragma once

namespace vantrell {

class Game;
class StarSystem;

// The star system the player is in, or nullptr while no galaxy is loaded; callers then see
// government 0, no planets and no traffic.
const StarSystem* currentSystem(const Game& game);
int currentGovernment(const Game& game);

}  // namespace vantrell
