#pragma once

#include <memory>

#include "economy/CounterList.h"
#include "economy/EconomyContext.h"
#include "ui/Panel.h"
#include "ui/Screen.h"

namespace vantrell {

class Ship;

// The weapons shop: the guns, missiles and mines this system sells, with how many the ship
// carries. A weapon is bought or sold back one at a time for its full price (B and S every
// frame while held); the captions follow the selected weapon's kind, and the description ends
// with what the weapon does in numbers.
class WeaponsShopScreen : public ContextScreen<EconomyContext> {
public:
    using ContextScreen::ContextScreen;
    enum ButtonIndex { kBuy = 0, kDone, kSell };

    void build(EconomyContext& game) override;
    void frame(EconomyContext& game) override;
    void tearDown(EconomyContext& game) override;

    // What the built screen shows.
    const ListBox& list() const { return rows_.box(); }
    // The selected weapon's description, its figures after it.
    const TextPanel& description() const { return *description_; }

private:
    void trade(EconomyContext& game, int buy, int sell);
    void refreshRow(EconomyContext& game, int row);
    void refreshCaptions(EconomyContext& game);
    void showSelection(EconomyContext& game);

    std::unique_ptr<Panel> panel_;
    CounterList rows_;  // a weapon a row
    PictureBox* picture_ = nullptr;
    TextPanel* description_ = nullptr;
    int creditsLabel_ = -1;
    int countLabel_ = -1;
    int allowedLabel_ = -1;
};

}  // namespace vantrell
