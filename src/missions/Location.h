#pragma once

namespace vantrell {

struct MissionsContext;

// Where a mission starts or leads: a whole star system, or one planet or station of it.
struct Location {
    static constexpr int kSystem = 0;
    static constexpr int kPlanet = 1;

    int kind = kSystem;
    int system = -1;
    int planet = -1;  // within system; ignored for a system location

    static Location inSystem(int system) { return Location{kSystem, system, -1}; }
    static Location atPlanet(int system, int planet) { return Location{kPlanet, system, planet}; }

    // The player is in this location's system, flying or landed.
    bool isCurrentSystem(const MissionsContext& game) const;
    // A system is reached while the player is in it; a planet only while landed on it.
    bool reached(const MissionsContext& game) const;
};

}  // namespace vantrell
