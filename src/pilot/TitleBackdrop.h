#pragma once

#include <array>

#include "media/Picture.h"

namespace vantrell {

class Game;

// The title background with the three pictures that spell the game's name at rest, as
// the main menu shows them behind its window.
class TitleBackdrop {
public:
    explicit TitleBackdrop(Game& game);
    void draw();

private:
    Picture background_;
    std::array<Picture, 3> words_;
};

}  // namespace vantrell
