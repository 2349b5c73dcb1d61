#pragma once

#include <memory>
#include <string>

#include "pilot/PilotContext.h"
#include "pilot/TitleBackdrop.h"
#include "ui/Panel.h"
#include "ui/Screen.h"

namespace vantrell {

// Lists the pilots in the pilots folder and loads the chosen one. When a pilot's file will
// not load, the screen says why and offers that pilot's previous save.
class LoadPilotScreen : public ContextScreen<PilotContext> {
public:
    using ContextScreen::ContextScreen;
    enum ButtonIndex { kLoad = 0, kCancel, kLoadBackup };

    void build(PilotContext& game) override;
    void frame(PilotContext& game) override;
    void tearDown(PilotContext& game) override;

private:
    // The window, taller by a row with the backup's button while a backup is on offer.
    void buildWindow(PilotContext& game, int selectedRow);
    std::string chosenName() const;
    void load(PilotContext& game);

    // Drawn behind the window, so nothing of the screen before shows through.
    std::unique_ptr<TitleBackdrop> backdrop_;
    std::unique_ptr<Panel> panel_;
    ListBox* list_ = nullptr;
    // The pilot whose previous save is on offer; empty while none is.
    std::string backupOffered_;
};

}  // namespace vantrell
