#include "economy/ShipSpecsScreen.h"

#include <algorithm>
#include <string>

#include "catalog/ShipCatalog.h"
#include "economy/EconomyContext.h"
#include "economy/Shipyard.h"
#include "media/Font.h"
#include "media/Picture.h"

namespace vantrell {

namespace {

constexpr int kDoneButton = 0;
constexpr int kFirstRowY = 170;
constexpr int kRowStep = 22;
constexpr int kGaugeBelowLabel = 11;

struct FigureGauge {
    const char* label;
    double (*figure)(const ShipClass&);
};

// Catalogue figures only: upgrades and fitted weapons do not count.
constexpr FigureGauge kRows[ShipSpecsScreen::kRowCount] = {
    {"Mass:", [](const ShipClass& c) { return c.mass; }},
    {"Acceleration:", [](const ShipClass& c) { return c.acceleration(); }},
    {"Max Speed:", [](const ShipClass& c) { return c.maxSpeed; }},
    {"Turn Speed:", [](const ShipClass& c) { return c.turnSpeed(); }},
    {"Hull:", [](const ShipClass& c) { return c.hull; }},
    {"Shields:", [](const ShipClass& c) { return c.shields; }},
    {"Hull/Shield Recovery:", [](const ShipClass& c) { return c.recovery(); }},
    {"Energy:", [](const ShipClass& c) { return c.energy; }},
    {"Energy Recharge:", [](const ShipClass& c) { return c.rechargeRatio(); }},
    {"Evade:", [](const ShipClass& c) { return c.evade; }},
    {"Cannons:", [](const ShipClass& c) { return static_cast<double>(c.maxCannons); }},
    {"Turrets:", [](const ShipClass& c) { return static_cast<double>(c.maxTurrets); }},
    {"Launchers:", [](const ShipClass& c) { return static_cast<double>(c.missileLaunchers); }},
    {"Ammo:", [](const ShipClass& c) { return static_cast<double>(c.maxMissiles); }},
    {"Cargo Capacity:", [](const ShipClass& c) { return static_cast<double>(c.cargoCapacity); }},
};

double largestSold(const ShipCatalog& catalog, const FigureGauge& row) {
    double largest = 0.0;
    for (int i = 0; i < catalog.count(); ++i) {
        const ShipClass& c = catalog.shipClass(i);
        if (c.techLevel <= ShipSpecsScreen::kHighestSoldTechLevel) largest = std::max(largest, row.figure(c));
    }
    return largest;
}

}  // namespace

double ShipSpecsScreen::gaugeFraction(const ShipCatalog& catalog, int classIndex, int row) {
    const FigureGauge& gauge = kRows[row];
    const double largest = largestSold(catalog, gauge);
    return largest > 0.0 ? gauge.figure(catalog.shipClass(classIndex)) / largest : 0.0;
}

void ShipSpecsScreen::build(EconomyContext& game) {
    const ShipCatalog& catalog = *game.shipClasses;
    const int index = catalog.valid(shipyard_->inspectedClass) ? shipyard_->inspectedClass : 0;
    const ShipClass& inspected = catalog.shipClass(index);
    panel_ = std::make_unique<Panel>(game, 550, 550, 125, 25, true, inspected.name + " Specifications");
    panel_->addPictureBox(128, 128, 211, 37, true, game.paths.art(inspected.shopPictureFile));
    for (int row = 0; row < kRowCount; ++row) {
        const int y = kFirstRowY + row * kRowStep;
        panel_->addLabel(30, y, game.fonts->smallFont, kRows[row].label, false);
        panel_->addGauge(490, 7, 30, y + kGaugeBelowLabel, colourPanelBlue).fraction =
            gaugeFraction(catalog, index, row);
    }
    panel_->addPushButton(75, 0, 460, 510, Button::TextKind, "Done");
}

void ShipSpecsScreen::tearDown(EconomyContext&) {
    panel_.reset();
}

void ShipSpecsScreen::frame(EconomyContext& game) {
    if (panel_->update() == kDoneButton) {
        game.setGameState(kStateShipyard);
        return;
    }
    game.canvas->clearScreen(colourBlack);
    panel_->draw(true);
}

}  // namespace vantrell
