#pragma once

#include <memory>
#include <vector>

#include "economy/EconomyContext.h"
#include "ui/Panel.h"
#include "ui/Screen.h"

namespace vantrell {

class Shipyard;

// The ships for sale in the current system with their prices; the selected class shows its
// picture, its description and its price after the trade-in of the player's ship. "Buy" goes
// on to name the new ship (nothing is paid yet), "Specifications" compares the class's
// figures, "Done" returns to the planet.
class ShipyardScreen : public ContextScreen<EconomyContext> {
public:
    enum ButtonIndex { kBuy = 0, kDone, kSpecifications };

    ShipyardScreen(EconomyContext& game, Shipyard& shipyard) : ContextScreen(game), shipyard_(&shipyard) {}

    void build(EconomyContext& game) override;
    void frame(EconomyContext& game) override;
    void tearDown(EconomyContext& game) override;

private:
    // The class of the selected row, or -1.
    int selectedClass() const;
    void showSelection(EconomyContext& game);
    void act(EconomyContext& game, int clicked);

    Shipyard* shipyard_;
    std::unique_ptr<Panel> panel_;
    ListBox* list_ = nullptr;
    PictureBox* picture_ = nullptr;
    TextPanel* description_ = nullptr;
    int creditsLabel_ = -1;
    int finalPriceLabel_ = -1;
    // The ship class shown on each list row.
    std::vector<int> rowClasses_;
};

}  // namespace vantrell
