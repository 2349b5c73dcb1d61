#pragma once

#include <memory>

#include "economy/CounterList.h"
#include "shell/Screen.h"
#include "ui/Panel.h"

namespace vantrell {

class Planet;

// The trade screen of a landed planet: the ten goods with the units in the hold and the price
// here, bought and sold unit by unit (B and S trade ten a frame while held; with Shift, a buy or
// a sale takes all that the credits, the hold and the goods held allow). The selected good
// shows what its units in the hold cost on average. "Done" goes back to the planet.
class TradeScreen : public Screen {
public:
    enum ButtonIndex { kBuy = 0, kSell, kDone };

    void build(Game& game) override;
    void frame(Game& game) override;
    void tearDown(Game& game) override;

    // What the built screen shows.
    const Label& averagePaid() const { return panel_->label(paidLabel_); }

private:
    void trade(Game& game, int buyUnits, int sellUnits);
    void refreshRow(Game& game, int row);
    void refreshCaptions(Game& game);
    void showSelection(Game& game);
    void showAveragePaid(Game& game);

    std::unique_ptr<Panel> panel_;
    CounterList rows_;  // a commodity a row
    PictureBox* picture_ = nullptr;
    int totalCargoLabel_ = -1;
    int creditsLabel_ = -1;
    int relativePriceLabel_ = -1;
    int paidLabel_ = -1;
};

}  // namespace vantrell
