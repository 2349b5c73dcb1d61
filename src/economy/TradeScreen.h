#pragma once

#include <memory>

#include "economy/CounterList.h"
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
    void trade(Game& game, int buyUnits, int sellUnits);
    void refreshRow(Game& game, int row);
    void refreshCaptions(Game& game);
    void showSelection(Game& game);

    std::unique_ptr<Panel> panel_;
    CounterList rows_;  // a commodity a row
    PictureBox* picture_ = nullptr;
    int totalCargoLabel_ = -1;
    int creditsLabel_ = -1;
    int relativePriceLabel_ = -1;
};

}  // namespace vantrell
