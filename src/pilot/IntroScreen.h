#pragma once

#include <memory>

#include "pilot/PilotContext.h"
#include "ui/Panel.h"
#include "ui/Screen.h"

namespace vantrell {

// The full-screen picture before a new pilot is made: Enter, Space, Shift, Control, a letter
// or a click (on release) moves on to the new pilot screen. A still picture gives no sign
// that it waits for the player, so after a few seconds a line says which keys go on.
class IntroScreen : public ContextScreen<PilotContext> {
public:
    using ContextScreen::ContextScreen;
    void build(PilotContext& game) override;
    void frame(PilotContext& game) override;
    void tearDown(PilotContext& game) override;

private:
    static constexpr double kHintSeconds = 3.0;

    static bool dismissed(const PilotContext& game);
    void drawHint(PilotContext& game);

    std::unique_ptr<Panel> panel_;
    double shownSeconds_ = 0.0;
};

}  // namespace vantrell
