/*
 * Sells and buys back the weapons the current system offers, one row per weapon with the quantity
 * on board and the price. Each frame sets the captions from the selected weapon's kind. When the
 * selection changes it loads the weapon's picture and its description followed by its figures. A
 * held B or S key trades one weapon per frame, and held buttons trade at kHeldButtonRate. Both
 * pass through trade, which buys or sells one at a time and stops at the first failure.
 */
#include "economy/WeaponsShopScreen.h"

#include <string>

#include "catalog/WeaponCatalog.h"
#include "catalog/WeaponFigures.h"
#include "economy/CounterButtons.h"
#include "economy/EconomyContext.h"
#include "economy/Outfitting.h"
#include "flight/SpaceScene.h"
#include "galaxy/Galaxy.h"
#include "media/Font.h"
#include "media/InputManager.h"
#include "media/NumberFormat.h"
#include "media/Picture.h"
#include "pilot/Pilot.h"

namespace vantrell {

namespace {

// Held-button rate for this shop, far below the trade screen's 250.
constexpr double kHeldButtonRate = 30.0;

}  // namespace

void WeaponsShopScreen::build(EconomyContext& game) {
    Fonts& fonts = *game.fonts;
    panel_ = std::make_unique<Panel>(game, 550, 550, 125, 25, true, "Buy Weapons");
    Panel& panel = *panel_;
    creditsLabel_ = panel.addCaptionField(90, 450, "Credits:", "");
    // refreshCaptions writes the caption text into the label one index below this value label and
    // the next.
    countLabel_ = panel.addCaptionField(90, 350, "Missiles:", "");
    allowedLabel_ = panel.addCaptionField(90, 400, "Missiles Allowed:", "");
    description_ = &panel.addTextPanel(190, 305, 344, 180, "No weapon selected.", fonts.mediumFont);
    picture_ = &panel.addPictureBox(128, 128, 375, 42, true, game.paths.art("genericiso.bmp"));
    // Buttons go in the order Buy, Done, Sell, the same as ButtonIndex.
    panel.addPushButton(50, 0, 90, 510, Button::TextKind, "Buy");
    panel.addPushButton(75, 0, 460, 510, Button::TextKind, "Done");
    panel.addPushButton(75, 0, 168, 510, Button::TextKind, "Sell");
    panel.addLabel(22, 44, fonts.smallBlueFont, "Name", false);
    panel.addLabel(222, 44, fonts.smallBlueFont, "Quantity", true);
    panel.addLabel(319, 44, fonts.smallBlueFont, "Price", true);
    // Each row's item is the weapon's catalog index.
    rows_.attach(panel.addListBox(300, 275, 20, 55, fonts.mediumFont, 200));
    const StarSystem& system = game.galaxy->current();
    for (int w = 0; w < game.weapons->count(); ++w) {
        const WeaponType& weapon = game.weapons->weapon(w);
        if (outfitting::offered(system, weapon.techLevel, weapon.government))
            refreshRow(game, rows_.addRow(w));
    }
    rows_.box().select(0);
}

void WeaponsShopScreen::tearDown(EconomyContext&) {
    rows_.release();
    picture_ = nullptr;
    description_ = nullptr;
    panel_.reset();
}

void WeaponsShopScreen::frame(EconomyContext& game) {
    refreshCaptions(game);
    showSelection(game);
    const auto tradeUnits = [&](int buy, int sell) { trade(game, buy, sell); };
    // A held key trades one weapon per frame.
    tradeOnKeys(*game.input, 1, tradeUnits);
    if (!runCounterButtons(game, *panel_, kBuy, kSell, kDone, kHeldButtonRate, tradeUnits)) return;
    game.canvas->clearScreen(colourBlack);
    panel_->draw(true);
}

void WeaponsShopScreen::trade(EconomyContext& game, int buy, int sell) {
    const int weapon = rows_.selectedItem();
    Ship* ship = game.space->playerShip();
    // Without a selected weapon, a ship, or anything asked for, no trade happens.
    if (weapon == CounterList::kNoItem || !ship || (buy == 0 && sell == 0)) return;
    // Buys one weapon at a time and stops at the first failure, telling why once. For example,
    // asking for 3 with credits for 2 buys two and then gives one message.
    for (int i = 0; i < buy; ++i) {
        if (outfitting::buyWeapon(*ship, *game.pilot, *game.weapons, weapon)) continue;
        game.tell(outfitting::whyNotBuyWeapon(*ship, *game.pilot, *game.weapons, weapon));
        break;
    }
    // Selling stops the same way once none is left on board.
    for (int i = 0; i < sell; ++i) {
        if (outfitting::sellWeapon(*ship, *game.pilot, *game.weapons, weapon)) continue;
        game.tell("No " + game.weapons->weapon(weapon).name + " on board to sell.");
        break;
    }
    refreshRow(game, rows_.box().selectedRow());
}

void WeaponsShopScreen::refreshRow(EconomyContext& game, int row) {
    const int w = rows_.itemAt(row);
    const WeaponType& weapon = game.weapons->weapon(w);
    const Ship* ship = game.space->playerShip();
    // Shows zero when there is no ship.
    const int quantity = ship ? outfitting::weaponQuantity(*ship, *game.weapons, w) : 0;
    rows_.box().setRow(row, weapon.name, std::to_string(quantity), formatMoney(weapon.price, false, true));
}

// The two lower captions speak of the mounts or racks the selected weapon needs.
void WeaponsShopScreen::refreshCaptions(EconomyContext& game) {
    panel_->label(creditsLabel_).setText(formatMoney(game.pilot->credits, false, true));
    const int w = rows_.selectedItem();
    const Ship* ship = game.space->playerShip();
    // With no selection or ship, the count captions keep what they last showed.
    if (w == CounterList::kNoItem || !ship) return;
    const int kind = game.weapons->weapon(w).kind;
    const auto show = [&](const char* count, int fitted, const char* allowed, int maximum) {
        panel_->label(countLabel_ - 1).setText(count);
        panel_->label(countLabel_).setNumber(fitted);
        panel_->label(allowedLabel_ - 1).setText(allowed);
        panel_->label(allowedLabel_).setNumber(maximum);
    };
    // A kind other than these three leaves the captions unchanged. The missile limit comes from
    // ship->maxMissiles, not from stats.
    if (kind == kWeaponCannon) show("Cannons:", ship->cannonsFitted, "Max Cannons:", ship->stats.maxCannons);
    if (kind == kWeaponTurret) show("Turrets:", ship->turretsFitted, "Max Turrets:", ship->stats.maxTurrets);
    if (kind == kWeaponMissile) show("Missiles:", ship->missileTotal(), "Max Missiles:", ship->maxMissiles);
}

void WeaponsShopScreen::showSelection(EconomyContext& game) {
    const int w = rows_.selectedItem();
    // Picture and description are reloaded only when the selection changes.
    if (w == CounterList::kNoItem || !rows_.box().selectionChanged()) return;
    const WeaponType& weapon = game.weapons->weapon(w);
    picture_->setPicture(game.paths.art(weapon.shopPictureFile));
    description_->setText(weapon.description + "\n\n" + WeaponFigures::of(weapon).text());
}

}  // namespace vantrell
