#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "missions/MissionRecord.h"
#include "missions/MissionsContext.h"
#include "ui/DescribedList.h"
#include "ui/Panel.h"
#include "ui/Screen.h"

namespace vantrell {

// Opened from flight: the running civilian missions, then the plot missions the player is
// told about, with the chosen one's description. A civilian mission may be cancelled, which
// drops it without payment; either button returns to flight.
class MissionInfoScreen : public ContextScreen<MissionsContext> {
public:
    using ContextScreen::ContextScreen;
    enum ButtonIndex { kCancel = 0, kDone };

    void build(MissionsContext& game) override;
    void frame(MissionsContext& game) override;
    void tearDown(MissionsContext& game) override;

    // While the screen is built: the description of the selected mission.
    const std::string& descriptionShown() const { return description_->text(); }

private:
    // The civilian mission on the selected row, or -1 for a plot mission or none.
    int selectedCivilian() const;

    std::unique_ptr<Panel> panel_;
    ListBox* list_ = nullptr;
    TextPanel* description_ = nullptr;
    std::optional<DescribedList> described_;
    std::vector<ListedMission> listed_;
};

}  // namespace vantrell
