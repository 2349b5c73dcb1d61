/*
 * Sells ship upgrades. build lists each catalog upgrade the current system offers by tech level
 * and government. Each is priced for the player's ship, and rowUpgrades_ records which upgrade
 * each row holds. Each frame shows the credits and puts the description up when the selection
 * changes. Buy is enabled by mayBuyUpgrade, and a click on the disabled button tells why. A Buy
 * click buys the upgrade, and Done returns to the planet.
 */
#include "economy/UpgradeShopScreen.h"

#include "catalog/UpgradeCatalog.h"
#include "economy/EconomyContext.h"
#include "economy/Outfitting.h"
#include "flight/SpaceScene.h"
#include "galaxy/Galaxy.h"
#include "media/Font.h"
#include "media/NumberFormat.h"
#include "media/Picture.h"
#include "pilot/Pilot.h"

namespace vantrell {

void UpgradeShopScreen::build(EconomyContext& game) {
    Fonts& fonts = *game.fonts;
    panel_ = std::make_unique<Panel>(game, 650, 450, 75, 75, true, "Ship Upgrades");
    Panel& panel = *panel_;
    creditsLabel_ = panel.addCaptionField(477, 350, "Credits", "");
    description_ = &panel.addTextPanel(227, 275, 400, 55, " ", fonts.mediumFont);
    panel.addPushButton(50, 0, 477, 410, Button::TextKind, "Buy");
    panel.addPushButton(75, 0, 560, 410, Button::TextKind, "Done");
    panel.addLabel(28, 44, fonts.smallBlueFont, "Name", false);
    panel.addLabel(374, 44, fonts.smallBlueFont, "Price", true);
    list_ = &panel.addListBox(350, 374, 25, 55, fonts.mediumFont, 0);
    // Cleared so the row mapping matches the rows added on this build.
    rowUpgrades_.clear();
    const StarSystem& system = game.galaxy->current();
    const Ship* ship = game.space->playerShip();
    for (int u = 0; u < game.upgrades->count(); ++u) {
        const Upgrade& upgrade = game.upgrades->upgrade(u);
        // Without a player ship no upgrade is listed at all.
        if (!ship || !outfitting::offered(system, upgrade.techLevel, upgrade.government)) continue;
        rowUpgrades_.push_back(u);
        list_->addRow(upgrade.name, "",
                      formatMoney(outfitting::upgradePrice(*ship, *game.upgrades, u), false, true));
    }
    // Selects row 0 even when the list is empty; selectedUpgrade turns an out-of-range row into
    // -1.
    list_->select(0);
}

void UpgradeShopScreen::tearDown(EconomyContext&) {
    list_ = nullptr;
    description_ = nullptr;
    rowUpgrades_.clear();
    panel_.reset();
}

int UpgradeShopScreen::selectedUpgrade() const {
    const int row = list_->selectedRow();
    // The bounds check covers an empty list and a negative row.
    return row < 0 || row >= static_cast<int>(rowUpgrades_.size()) ? -1
                                                                   : rowUpgrades_[static_cast<size_t>(row)];
}

bool UpgradeShopScreen::selectedMayBeBought(EconomyContext& game) const {
    const int u = selectedUpgrade();
    const Ship* ship = game.space->playerShip();
    return u >= 0 && ship && outfitting::mayBuyUpgrade(*ship, *game.upgrades, u, game.pilot->credits);
}

void UpgradeShopScreen::frame(EconomyContext& game) {
    panel_->label(creditsLabel_).setText(formatMoney(game.pilot->credits, false, true));
    const int u = selectedUpgrade();
    if (u >= 0 && list_->selectionChanged()) description_->setText(game.upgrades->upgrade(u).description);
    // Buy's enabled state is set before the panel update, so the disabled-click check and the
    // click both see the current state.
    panel_->pushButton(kBuy).setEnabled(selectedMayBeBought(game));
    if (panel_->pushButton(kBuy).clickedWhileDisabled()) tellWhyNotBuy(game);
    const int clicked = panel_->update();
    if (clicked == kBuy) buySelected(game);
    // Done changes the state and returns without drawing this frame.
    if (clicked == kDone) {
        game.setGameState(kStatePlanet);
        return;
    }
    game.canvas->clearScreen(colourBlack);
    panel_->draw(true);
}

void UpgradeShopScreen::tellWhyNotBuy(EconomyContext& game) const {
    const int u = selectedUpgrade();
    const Ship* ship = game.space->playerShip();
    if (u < 0 || !ship) return;
    game.tell(outfitting::whyNotBuyUpgrade(*ship, *game.upgrades, u, game.pilot->credits));
}

void UpgradeShopScreen::buySelected(EconomyContext& game) {
    const int u = selectedUpgrade();
    Ship* ship = game.space->playerShip();
    // Does nothing without a selected upgrade or a ship.
    if (u >= 0 && ship) outfitting::buyUpgrade(*ship, *game.pilot, *game.upgrades, u);
}

}  // namespace vantrell
