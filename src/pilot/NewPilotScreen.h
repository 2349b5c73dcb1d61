#pragma once

#include <memory>

#include "pilot/PilotContext.h"
#include "ui/Panel.h"
#include "ui/Screen.h"

namespace vantrell {

// Names a new pilot, who starts from the new game template in the start system.
class NewPilotScreen : public ContextScreen<PilotContext> {
public:
    using ContextScreen::ContextScreen;
    enum ButtonIndex { kCreate = 0, kCancel };
    static constexpr int kMaxNameLength = 14;

    void build(PilotContext& game) override;
    void frame(PilotContext& game) override;
    void tearDown(PilotContext& game) override;

private:
    // Drawn behind the window, so nothing of the screen before shows through.
    std::unique_ptr<Panel> panel_;
    TextEntry* entry_ = nullptr;
};

}  // namespace vantrell
