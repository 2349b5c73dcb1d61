#pragma once

#include <memory>
#include <string>

#include "economy/CounterList.h"
#include "economy/EconomyContext.h"
#include "ui/Panel.h"
#include "ui/Screen.h"

namespace vantrell {

// The stock market: the twenty companies with the pilot's holdings and today's prices,
// shares bought and sold one by one (B and S trade ten a frame while held, a hundred times
// that with Shift), and the way to a company's history graph. The panel outlives a visit
// to the graph, which is drawn over it, so the row chosen stays chosen on the way back.
class StockScreen : public ContextScreen<EconomyContext> {
public:
    using ContextScreen::ContextScreen;
    enum ButtonIndex { kBuy = 0, kSell, kDone, kHistory, kBuyAll, kSellAll };

    void build(EconomyContext& game) override;
    void frame(EconomyContext& game) override;
    void tearDown(EconomyContext& game) override;

    // The company whose history the graph shows: the row chosen when the graph was asked for.
    int historySlot() const { return historySlot_; }
    // Drawn beneath the history graph; nothing once the panel is gone.
    void drawPanel();
    // Lets go of the panel a visit to the graph kept.
    void release();

    // What the built screen shows.
    const ListBox& list() const { return rows_.box(); }
    std::string boughtAtText() const;
    std::string conditionsText() const;
    // The collapsed companies named on this visit; empty when none were.
    std::string worthlessText() const;

private:
    void addBankruptNotice(EconomyContext& game);
    void trade(EconomyContext& game, int buyShares, int sellShares);
    void refreshRow(EconomyContext& game, int slot);
    void refreshCaptions(EconomyContext& game);

    std::unique_ptr<Panel> panel_;
    CounterList rows_;  // a company a row, in market order
    TextPanel* worthless_ = nullptr;
    int boughtAtLabel_ = -1;
    int creditsLabel_ = -1;
    int conditionsLabel_ = -1;
    int historySlot_ = -1;
};

}  // namespace vantrell
