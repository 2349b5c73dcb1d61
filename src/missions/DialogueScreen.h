#pragma once

#include "missions/MissionsContext.h"
#include "ui/Screen.h"

namespace vantrell {

// The screen a showing dialogue takes over: the window over a darkened still of the screen
// it opened from (black when it was entered directly).
class DialogueScreen : public ContextScreen<MissionsContext> {
public:
    using ContextScreen::ContextScreen;
    void build(MissionsContext&) override {}
    void frame(MissionsContext& game) override;
    void tearDown(MissionsContext& game) override;
};

}  // namespace vantrell
