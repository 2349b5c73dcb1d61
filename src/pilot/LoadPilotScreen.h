#pragma once

#include <memory>
#include <string>
#include <vector>

#include "pilot/PilotContext.h"
#include "shell/PilotFiles.h"
#include "ui/Panel.h"
#include "ui/Screen.h"

namespace vantrell {

// Lists the pilots in the pilots folder and loads the chosen one. When a pilot's file will
// not load, the screen says why and offers that pilot's previous save. Each row ends with
// the pilot's credits ("damaged" for a file that would not load), and a box beside the window
// tells where the chosen pilot is and in what ship; its "Delete", once confirmed, moves the
// pilot's files into the pilots folder's "deleted" folder.
class LoadPilotScreen : public ContextScreen<PilotContext> {
public:
    using ContextScreen::ContextScreen;
    enum ButtonIndex { kLoad = 0, kCancel, kLoadBackup };
    // The box beside the window: "Delete", then on the question "Delete" and "Keep".
    enum DetailsButton { kDelete = 0, kKeep };

    void build(PilotContext& game) override;
    void frame(PilotContext& game) override;
    void tearDown(PilotContext& game) override;

    // What the built screen shows.
    const ListBox& list() const { return *list_; }
    const Panel& details() const { return *details_; }

private:
    // The window, taller by a row with the backup's button while a backup is on offer.
    void buildWindow(PilotContext& game, int selectedRow);
    // The box of the selected pilot, or the question whether to delete it.
    void buildDetails(PilotContext& game);
    std::string chosenName() const;
    void load(PilotContext& game);
    void actOnDetails(PilotContext& game, int clicked);

    // Drawn behind the window, so nothing of the screen before shows through.
    std::unique_ptr<Panel> panel_;
    std::unique_ptr<Panel> details_;
    ListBox* list_ = nullptr;
    std::vector<PilotFiles::Summary> summaries_;
    int detailsRow_ = ListBox::kNoRow;
    bool asking_ = false;
    // The pilot whose previous save is on offer; empty while none is.
    std::string backupOffered_;
};

}  // namespace vantrell
