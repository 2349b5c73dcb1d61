#pragma once

namespace vantrell {

class Game;
class Ship;

// How computer ships come into the current system.
namespace traffic {

// A ship made from a pilot template, somewhere within 2000 px of the centre, drifting
// in a random direction, fitted with as many of the template's weapons as its class takes.
Ship& spawnFromTemplate(Game& game, int templateIndex);

}  // namespace traffic

}  // namespace vantrell
