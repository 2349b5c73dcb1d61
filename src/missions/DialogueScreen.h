#pragma once

#include "missions/MissionsContext.h"
#include "ui/Screen.h"

namespace vantrell {

// The screen a showing dialogue takes over: the window alone on black, as the game's other
// windows opened from flight and from the planet hub stand.
class DialogueScreen : public ContextScreen<MissionsContext> {
public:
    using ContextScreen::ContextScreen;
    void build(MissionsContext&) override {}
    void frame(MissionsContext& game) override;
    void tearDown(MissionsContext&) override {}
};

}  // namespace vantrell
