#pragma once

#include <memory>

#include "pilot/PilotContext.h"
#include "ui/Panel.h"
#include "ui/Screen.h"

namespace vantrell {

// The pilot's record at a glance: statistics, the ship, its weapons and upgrades, standings,
// cargo and shares. "Awards" opens the awards screen and keeps this window as it is for the
// way back; "Done" returns to flight.
class PilotInfoScreen : public ContextScreen<PilotContext> {
public:
    using ContextScreen::ContextScreen;
    enum ButtonIndex { kAwards = 0, kDone };

    void build(PilotContext& game) override;
    void frame(PilotContext& game) override;
    void tearDown(PilotContext& game) override;

    // The awards screen shows the kept window behind its own, and says when its "Done" comes
    // back here; any other way in builds the window afresh.
    void drawWindow();
    void returnFromAwards() { returningFromAwards_ = true; }
    // nullptr while not built.
    Panel* window() { return panel_.get(); }

private:
    void buildWindow(PilotContext& game);
    void addStatistics(PilotContext& game);
    void addShip(PilotContext& game);
    void addTextBoxes(PilotContext& game);
    Label& addRow(PilotContext& game, int y, const std::string& label, const std::string& value);
    void addTextBox(PilotContext& game, int titleX, int titleY, const std::string& title, int width,
                    int height, const std::string& text);

    std::unique_ptr<Panel> panel_;
    bool returningFromAwards_ = false;
};

}  // namespace vantrell
