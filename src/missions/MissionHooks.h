#pragma once

namespace vantrell {

class Game;
class Planet;

// What the flight asks of the running missions. Until the mission manager exists no
// mission runs, so nothing is forbidden and no port is a mission destination.
namespace mission_hooks {

inline bool allowsLanding(const Game&) { return true; }
inline bool allowsLeaping(const Game&) { return true; }
inline bool isMissionDestination(const Game&, const Planet&) { return false; }
inline bool allowsHostileAttacks(const Game&) { return true; }
inline bool allowsArrivals(const Game&) { return true; }
inline bool allowsNormalTraffic(const Game&) { return true; }

}  // namespace mission_hooks

}  // namespace vantrell
