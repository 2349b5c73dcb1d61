#pragma once

#include <memory>

#include "pilot/PilotContext.h"
#include "ui/Panel.h"
#include "ui/Screen.h"

namespace vantrell {

// The full-screen picture before a new pilot is made: Enter, Space, Shift, Control, a letter
// or a click (on release) moves on to the new pilot screen.
class IntroScreen : public ContextScreen<PilotContext> {
public:
    using ContextScreen::ContextScreen;
    void build(PilotContext& game) override;
    void frame(PilotContext& game) override;
    void tearDown(PilotContext& game) override;

private:
    static bool dismissed(const PilotContext& game);

    std::unique_ptr<Panel> panel_;
};

}  // namespace vantrell
