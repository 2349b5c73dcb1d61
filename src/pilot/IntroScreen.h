#pragma once

#include <memory>

#include "shell/Screen.h"
#include "ui/Panel.h"

namespace vantrell {

// The full-screen picture before a new pilot is made: Enter, Space, Shift, Control, a letter
// or a click (on release) moves on to the new pilot screen.
class IntroScreen : public Screen {
public:
    void build(Game& game) override;
    void frame(Game& game) override;
    void tearDown(Game& game) override;

private:
    static bool dismissed(const Game& game);

    std::unique_ptr<Panel> panel_;
};

}  // namespace vantrell
