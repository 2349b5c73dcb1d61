#pragma once

#include <array>

#include "media/Picture.h"

namespace vantrell {

struct PilotContext;

// The title background with the three pictures that spell the game's name at rest, as
// the main menu shows them behind its window. The pilot screens share one, made by the first
// that shows it, so that moving between them makes no pictures.
class TitleBackdrop {
public:
    static TitleBackdrop& shared(PilotContext& game);

    explicit TitleBackdrop(PilotContext& game);
    void draw();

private:
    Picture background_;
    std::array<Picture, 3> words_;
};

}  // namespace vantrell
