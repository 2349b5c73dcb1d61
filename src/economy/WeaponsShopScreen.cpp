#include "economy/WeaponsShopScreen.h"

#include <string>

#include "catalog/WeaponCatalog.h"
#include "economy/CounterButtons.h"
#include "economy/Outfitting.h"
#include "flight/SpaceScene.h"
#include "galaxy/Galaxy.h"
#include "media/Font.h"
#include "media/InputManager.h"
#include "media/NumberFormat.h"
#include "media/Picture.h"
#include "pilot/Pilot.h"
#include "shell/Game.h"

namespace vantrell {

namespace {

constexpr int kBuyKey = 98;    // B
constexpr int kSellKey = 115;  // S
constexpr double kHeldButtonRate = 30.0;
constexpr int kCaptionWidth = 150;

bool keyDown(const Game& game, int key) {
    return game.input->keyState(key) != kKeyUp;
}

}  // namespace

void WeaponsShopScreen::build(Game& game) {
    Fonts& fonts = *game.fonts;
    panel_ = std::make_unique<Panel>(game, 550, 550, 125, 25, true, "Buy Weapons");
    Panel& panel = *panel_;
    creditsLabel_ = panel.addCaptionField(90, 450, "Credits:", "", kCaptionWidth);
    countLabel_ = panel.addCaptionField(90, 350, "Missiles:", "", kCaptionWidth);
    allowedLabel_ = panel.addCaptionField(90, 400, "Missiles Allowed:", "", kCaptionWidth);
    description_ = &panel.addTextPanel(190, 305, 344, 180, "No weapon selected.", fonts.mediumFont);
    picture_ = &panel.addPictureBox(128, 128, 375, 42, true, game.paths.art("genericiso.bmp"));
    panel.addPushButton(50, 0, 90, 510, Button::TextKind, "Buy");
    panel.addPushButton(75, 0, 460, 510, Button::TextKind, "Done");
    panel.addPushButton(75, 0, 168, 510, Button::TextKind, "Sell");
    panel.addLabel(22, 44, fonts.smallBlueFont, "Name", false);
    panel.addLabel(222, 44, fonts.smallBlueFont, "Quantity", true);
    panel.addLabel(319, 44, fonts.smallBlueFont, "Price", true);
    list_ = &panel.addListBox(300, 275, 20, 55, fonts.mediumFont, 200);
    rowWeapons_.clear();
    const StarSystem& system = game.galaxy->current();
    for (int w = 0; w < game.weapons->count(); ++w) {
        const WeaponType& weapon = game.weapons->weapon(w);
        if (!outfitting::offered(system, weapon.techLevel, weapon.government)) continue;
        rowWeapons_.push_back(w);
        list_->addRow("", "", "");
        refreshRow(game, list_->rowCount() - 1);
    }
    list_->select(0);
}

void WeaponsShopScreen::tearDown(Game&) {
    list_ = nullptr;
    picture_ = nullptr;
    description_ = nullptr;
    rowWeapons_.clear();
    panel_.reset();
}

int WeaponsShopScreen::selectedWeapon() const {
    const int row = list_->selectedRow();
    return row < 0 || row >= static_cast<int>(rowWeapons_.size()) ? -1
                                                                  : rowWeapons_[static_cast<size_t>(row)];
}

void WeaponsShopScreen::frame(Game& game) {
    refreshCaptions(game);
    showSelection(game);
    trade(game, keyDown(game, kBuyKey) ? 1 : 0, keyDown(game, kSellKey) ? 1 : 0);
    const auto tradeUnits = [&](int buy, int sell) { trade(game, buy, sell); };
    if (!runCounterButtons(game, *panel_, kBuy, kSell, kDone, kHeldButtonRate, tradeUnits)) return;
    game.canvas->clearScreen(colourBlack);
    panel_->draw(true);
}

void WeaponsShopScreen::trade(Game& game, int buy, int sell) {
    const int weapon = selectedWeapon();
    Ship* ship = game.space->playerShip();
    if (weapon < 0 || !ship || (buy == 0 && sell == 0)) return;
    for (int i = 0; i < buy; ++i) outfitting::buyWeapon(*ship, *game.pilot, *game.weapons, weapon);
    for (int i = 0; i < sell; ++i) outfitting::sellWeapon(*ship, *game.pilot, *game.weapons, weapon);
    refreshRow(game, list_->selectedRow());
}

void WeaponsShopScreen::refreshRow(Game& game, int row) {
    const int w = rowWeapons_[static_cast<size_t>(row)];
    const WeaponType& weapon = game.weapons->weapon(w);
    const Ship* ship = game.space->playerShip();
    const int quantity = ship ? outfitting::weaponQuantity(*ship, *game.weapons, w) : 0;
    list_->setRow(row, weapon.name, std::to_string(quantity), formatMoney(weapon.price, false, true));
}

// The two lower captions speak of the mounts or racks the selected weapon needs.
void WeaponsShopScreen::refreshCaptions(Game& game) {
    panel_->label(creditsLabel_).setText(formatMoney(game.pilot->credits, false, true));
    const int w = selectedWeapon();
    const Ship* ship = game.space->playerShip();
    if (w < 0 || !ship) return;
    const int kind = game.weapons->weapon(w).kind;
    const auto show = [&](const char* count, int fitted, const char* allowed, int maximum) {
        panel_->label(countLabel_ - 1).setText(count);
        panel_->label(countLabel_).setNumber(fitted);
        panel_->label(allowedLabel_ - 1).setText(allowed);
        panel_->label(allowedLabel_).setNumber(maximum);
    };
    if (kind == kWeaponCannon) show("Cannons:", ship->cannonsFitted, "Max Cannons:", ship->maxCannons);
    if (kind == kWeaponTurret) show("Turrets:", ship->turretsFitted, "Max Turrets:", ship->maxTurrets);
    if (kind == kWeaponMissile) show("Missiles:", ship->missileTotal(), "Max Missiles:", ship->maxMissiles);
}

void WeaponsShopScreen::showSelection(Game& game) {
    const int w = selectedWeapon();
    if (w < 0 || !list_->selectionChanged()) return;
    const WeaponType& weapon = game.weapons->weapon(w);
    picture_->setPicture(game.paths.art(weapon.shopPictureFile));
    description_->setText(weapon.description);
}

}  // namespace vantrell
