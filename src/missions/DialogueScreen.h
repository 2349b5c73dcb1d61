#pragma once

#include "shell/Screen.h"

namespace vantrell {

// The screen a showing dialogue takes over: the window alone on black, as the game's other
// windows opened from flight and from the planet hub stand.
class DialogueScreen : public Screen {
public:
    void build(Game&) override {}
    void frame(Game& game) override;
    void tearDown(Game&) override {}
};

}  // namespace vantrell
