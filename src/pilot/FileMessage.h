#pragma once

namespace vantrell {

class Game;

// Draws the pilot files' last problem, if any, as one line at a window point.
void drawFileMessage(Game& game, int x, int y);

}  // namespace vantrell
