#pragma once

#include <iosfwd>

namespace vantrell {

class Game;

// The civilian missions' place in the running game: the board, its two screens and their
// dump key.
namespace civilian {

// World set-up: the board, the mission board screen and the mission info screen.
void setUp(Game& game);
void tearDown(Game& game);
// missions.civilian: the running civilian missions' titles, joined with " | ".
void dump(const Game& game, std::ostream& out);

}  // namespace civilian

}  // namespace vantrell
