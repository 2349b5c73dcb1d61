#pragma once

#include <memory>
#include <vector>

#include "economy/EconomyContext.h"
#include "ui/Panel.h"
#include "ui/Screen.h"

namespace vantrell {

// The upgrade shop: the upgrades this system sells, priced for the player's ship. "Buy" is
// offered only while the selected upgrade may be bought.
class UpgradeShopScreen : public ContextScreen<EconomyContext> {
public:
    using ContextScreen::ContextScreen;
    enum ButtonIndex { kBuy = 0, kDone };

    void build(EconomyContext& game) override;
    void frame(EconomyContext& game) override;
    void tearDown(EconomyContext& game) override;

    // What the built screen shows.
    const ListBox& list() const { return *list_; }
    bool buyEnabled() const { return panel_->pushButton(kBuy).state() != Button::Disabled; }

private:
    // The upgrade of the selected row, or -1.
    int selectedUpgrade() const;
    bool selectedMayBeBought(EconomyContext& game) const;
    void buySelected(EconomyContext& game);
    void tellWhyNotBuy(EconomyContext& game) const;

    std::unique_ptr<Panel> panel_;
    ListBox* list_ = nullptr;
    TextPanel* description_ = nullptr;
    int creditsLabel_ = -1;
    // The upgrade shown on each list row.
    std::vector<int> rowUpgrades_;
};

}  // namespace vantrell
