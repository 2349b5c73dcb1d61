#pragma once

#include <memory>

#include "shell/Screen.h"
#include "ui/Panel.h"

namespace vantrell {

// The full-screen picture before a new pilot is made: Enter, Space, Shift, Control, a letter
// or a click (on release) moves on to the new pilot screen. A still picture gives no sign
// that it waits for the player, so after a few seconds a line says which keys go on.
class IntroScreen : public Screen {
public:
    void build(Game& game) override;
    void frame(Game& game) override;
    void tearDown(Game& game) override;

private:
    static constexpr double kHintSeconds = 3.0;

    static bool dismissed(const Game& game);
    void drawHint(Game& game);

    std::unique_ptr<Panel> panel_;
    double shownSeconds_ = 0.0;
};

}  // namespace vantrell
