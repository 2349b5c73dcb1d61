#pragma once

#include <cstddef>
#include <cstdint>

#include "BenchGame.h"

namespace vantrell {
struct Fleet;
}

namespace vantrell::bench {

// How many things fly in the current system; the benchmarks report them beside each figure,
// since a frame's cost means little without them.
struct Census {
    double ships = 0;
    double shots = 0;
    double explosions = 0;
};

// How one fleet is laid out round its centre: member i sits at radius + i x spacing, at
// angle + i x turn (radians).
struct FleetRing {
    double radius;
    double spacing;
    double turn;
};

// Pirates against a fixed fleet in the start system: pairs of opposed fleets, each pair round
// a centre the benchmark picks, for the benchmarks that measure flight under load. The player
// turns on the spot with the trigger held, unharmed: a lost ship would end the flight and the
// measurement.
class FleetBattle {
public:
    FleetBattle(uint32_t seed, FleetRing ring);

    Game& game() { return bench_.game(); }
    // Enters the start system afresh, with its own traffic.
    void clear();
    // One pirate fleet and one fixed fleet facing it round (cx, cy), until the system holds
    // `limit` ships.
    void placePair(double cx, double cy, double angle, size_t limit);
    // Lets the fight get going before anything is measured.
    void warmUp();

    // The flight frame's simulation as the space screen runs it, without drawing.
    void simulate();
    // One whole frame of the game loop, drawn, as play runs it (see BenchGame::playFrame).
    void playFrame() { bench_.playFrame(); }

    size_t ships();
    Census census();

private:
    // What the held keys make the player do in a drawn frame: turn and fire.
    void playerFights();
    void placeFleet(const Fleet& fleet, double cx, double cy, double angle, size_t limit);

    BenchGame bench_;
    FleetRing ring_;
};

}  // namespace vantrell::bench
