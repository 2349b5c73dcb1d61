#pragma once

#include <memory>
#include <optional>
#include <string>

#include "shell/Screen.h"
#include "ui/DescribedList.h"
#include "ui/Panel.h"

namespace vantrell {

class MissionBoard;

// The civilian missions offered on a planet: title and payment per row, the chosen offer's
// briefing and distance, and the number of missions already running. An offer is accepted
// only when its cargo fits the free hold; M shows its destination on the galaxy map, which
// comes back to the same row. "Done" returns to the planet.
class MissionBoardScreen : public Screen {
public:
    enum ButtonIndex { kAccept = 0, kDone };

    explicit MissionBoardScreen(MissionBoard& board) : board_(&board) {}

    void build(Game& game) override;
    void frame(Game& game) override;
    void tearDown(Game& game) override;

    // While the screen is built: what it shows of the selected offer.
    const std::string& briefingShown() const { return briefing_->text(); }
    const std::string& distanceCaption() const { return distanceCaption_->text(); }
    const std::string& distanceShown() const { return distanceValue_->text(); }

private:
    void addRows();
    // Accept only for an offer whose cargo fits the free hold.
    void refreshAccept(const Game& game);
    void tellWhyNotAccept(Game& game, int row) const;
    // The briefing, distance and running missions of the selected offer.
    void showSelection(const Game& game);
    void accept(Game& game, int row);
    void showOnMap(Game& game, int row);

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
