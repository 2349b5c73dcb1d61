#pragma once

#include <memory>

#include "economy/CounterList.h"
#include "economy/EconomyContext.h"
#include "ui/Panel.h"
#include "ui/Screen.h"

namespace vantrell {

class Planet;

// The trade screen of a landed planet: the ten goods with the units in the hold and the price
// here, bought and sold unit by unit (B and S trade ten a frame while held; with Shift, a buy or
// a sale takes all that the credits, the hold and the goods held allow). The selected good
// shows what its units in the hold cost on average. "Done" goes back to the planet.
class TradeScreen : public ContextScreen<EconomyContext> {
public:
    using ContextScreen::ContextScreen;
    enum ButtonIndex { kBuy = 0, kSell, kDone };

    void build(EconomyContext& game) override;
    void frame(EconomyContext& game) override;
    void tearDown(EconomyContext& game) override;

    // What the built screen shows.
    const Label& averagePaid() const { return panel_->label(paidLabel_); }

private:
    void trade(EconomyContext& game, int buyUnits, int sellUnits);
    void refreshRow(EconomyContext& game, int row);
    void refreshCaptions(EconomyContext& game);
    void showSelection(EconomyContext& game);
    void showAveragePaid(EconomyContext& game);

    std::unique_ptr<Panel> panel_;
    CounterList rows_;  // a commodity a row
    PictureBox* picture_ = nullptr;
    int totalCargoLabel_ = -1;
    int creditsLabel_ = -1;
    int relativePriceLabel_ = -1;
    int paidLabel_ = -1;
};

}  // namespace vantrell
