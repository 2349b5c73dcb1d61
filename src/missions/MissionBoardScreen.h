#pragma once

#include <memory>
#include <optional>
#include <string>

#include "missions/MissionsContext.h"
#include "ui/DescribedList.h"
#include "ui/Panel.h"
#include "ui/Screen.h"

namespace vantrell {

class MissionBoard;

// The civilian missions offered on a planet: title and payment per row, the chosen offer's
// briefing and distance, and the number of missions already running. An offer is accepted
// only when its cargo fits the free hold; M shows its destination on the galaxy map, which
// comes back to the same row. "Done" returns to the planet.
class MissionBoardScreen : public ContextScreen<MissionsContext> {
public:
    enum ButtonIndex { kAccept = 0, kDone };

    MissionBoardScreen(MissionsContext& game, MissionBoard& board) : ContextScreen(game), board_(&board) {}

    void build(MissionsContext& game) override;
    void frame(MissionsContext& game) override;
    void tearDown(MissionsContext& game) override;

    // While the screen is built: what it shows of the selected offer.
    const std::string& briefingShown() const { return briefing_->text(); }
    const std::string& distanceCaption() const { return distanceCaption_->text(); }
    const std::string& distanceShown() const { return distanceValue_->text(); }

private:
    void addRows();
    // Accept only for an offer whose cargo fits the free hold.
    void refreshAccept(const MissionsContext& game);
    void tellWhyNotAccept(MissionsContext& game, int row) const;
    // The briefing, distance and running missions of the selected offer.
    void showSelection(const MissionsContext& game);
    void accept(MissionsContext& game, int row);
    void showOnMap(MissionsContext& game, int row);

    MissionBoard* board_;
    std::unique_ptr<Panel> panel_;
    ListBox* list_ = nullptr;
    TextPanel* briefing_ = nullptr;
    std::optional<DescribedList> described_;
    Label* distanceCaption_ = nullptr;
    Label* distanceValue_ = nullptr;
    int activeLabel_ = -1;
};

}  // namespace vantrell
