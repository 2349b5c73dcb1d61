#pragma once

namespace vantrell {

struct FlightContext;
class Ship;

// How computer ships come into the current system.
namespace traffic {

// A ship made from a pilot template, somewhere within 2000 px of the centre, drifting
// in a random direction with its first behaviour chosen, fitted with as many of the
// template's weapons as its class takes.
Ship& spawnFromTemplate(FlightContext& game, int templateIndex);
// Puts a ship 5000 px out in a direction between a1 and a2 degrees, flying in to brake.
void placeAsArrival(FlightContext& game, Ship& ship, double a1, double a2);
// One ship-creation pass over the templates, by weight and the system's government shares.
void trafficPass(FlightContext& game, bool arriving);
// The ordinary traffic a system starts with: one pass per unit of its traffic figure, when
// the running missions allow it. Entering a system calls this after the missions' ships.
void fillSystem(FlightContext& game);
// Once per flying frame: the system may send in an arrival, tending towards its traffic figure.
void arrivalsStep(FlightContext& game);

}  // namespace traffic

}  // namespace vantrell
