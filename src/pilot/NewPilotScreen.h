#pragma once

#include <memory>

#include "pilot/TitleBackdrop.h"
#include "shell/Screen.h"
#include "ui/Panel.h"

namespace vantrell {

// Names a new pilot, who starts from the new game template in the start system.
class NewPilotScreen : public Screen {
public:
    enum ButtonIndex { kCreate = 0, kCancel };
    static constexpr int kMaxNameLength = 14;

    void build(Game& game) override;
    void frame(Game& game) override;
    void tearDown(Game& game) override;

private:
    // Drawn behind the window, so nothing of the screen before shows through.
    std::unique_ptr<TitleBackdrop> backdrop_;
    std::unique_ptr<Panel> panel_;
    TextEntry* entry_ = nullptr;
};

}  // namespace vantrell
