#pragma once

#include <memory>
#include <vector>

#include "shell/Screen.h"
#include "ui/Panel.h"

namespace vantrell {

class Planet;

// The trade screen of a landed planet: the ten goods with the units in the hold and the price
// here, bought and sold unit by unit (B and S trade ten a frame while held). "Done" goes back
// to the planet.
class TradeScreen : public Screen {
public:
    enum ButtonIndex { kBuy = 0, kSell, kDone };

    void build(Game& game) override;
    void frame(Game& game) override;
    void tearDown(Game& game) override;

private:
    // The commodity of the selected row, or -1.
    int selectedCommodity() const;
    void trade(Game& game, int buyUnits, int sellUnits);
    void refreshRow(Game& game, int row);
    void refreshCaptions(Game& game);
    void showSelection(Game& game);

    std::unique_ptr<Panel> panel_;
    ListBox* list_ = nullptr;
    PictureBox* picture_ = nullptr;
    int totalCargoLabel_ = -1;
    int creditsLabel_ = -1;
    int relativePriceLabel_ = -1;
    // The commodity shown on each list row.
    std::vector<int> rowCommodities_;
};

}  // namespace vantrell
