#pragma once

#include <memory>
#include <vector>

#include "shell/Screen.h"
#include "ui/Panel.h"

namespace vantrell {

// The upgrade shop: the upgrades this system sells, priced for the player's ship. "Buy" is
// offered only while the selected upgrade may be bought.
class UpgradeShopScreen : public Screen {
public:
    enum ButtonIndex { kBuy = 0, kDone };

    void build(Game& game) override;
    void frame(Game& game) override;
    void tearDown(Game& game) override;

    // What the built screen shows.
    const ListBox& list() const { return *list_; }
    bool buyEnabled() const { return panel_->pushButton(kBuy).state() != Button::Disabled; }

private:
    // The upgrade of the selected row, or -1.
    int selectedUpgrade() const;
    bool selectedMayBeBought(Game& game) const;
    void buySelected(Game& game);
    void tellWhyNotBuy(Game& game) const;

    std::unique_ptr<Panel> panel_;
    ListBox* list_ = nullptr;
    TextPanel* description_ = nullptr;
    int creditsLabel_ = -1;
    // The upgrade shown on each list row.
    std::vector<int> rowUpgrades_;
};

}  // namespace vantrell
