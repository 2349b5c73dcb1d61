#pragma once

namespace vantrell {

class Game;

// The player's hold as the pilot's goods and the running missions' cargo share it.
namespace hold_space {

int totalCargo(const Game& game);
// The player ship's capacity less the total; below 0 when a smaller ship was bought.
int freeCargo(const Game& game);

}  // namespace hold_space

}  // namespace vantrell
