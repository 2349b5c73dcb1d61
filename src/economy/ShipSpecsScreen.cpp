/*
 * Shows the catalogue figures of the ship class the shipyard is inspecting, one row per kRows
 * entry. Each row has a label, a gauge scaled against the largest figure among classes up to
 * kHighestSoldTechLevel, the value, and the signed difference from the player's own class,
 * coloured green when better. build fills values_ and differences_ with pointers to labels the
 * panel owns, so tearDown clears them before releasing the panel, and frame returns to the
 * shipyard on Done.
 */
#include "economy/ShipSpecsScreen.h"

#include <algorithm>
#include <string>

#include "catalog/ShipCatalog.h"
#include "economy/EconomyContext.h"
#include "economy/Shipyard.h"
#include "flight/SpaceScene.h"
#include "media/Font.h"
#include "media/NumberFormat.h"
#include "media/Picture.h"

namespace vantrell {

namespace {

// Done is the one push button build adds.
constexpr int kDoneButton = 0;
// Rows are laid out from here downwards in steps of kRowStep: row 3 sits at 170 + 3 × 22 = 236,
// with its gauge 11 lower at 247.
constexpr int kFirstRowY = 170;
constexpr int kRowStep = 22;
constexpr int kGaugeBelowLabel = 11;
// The value ends short of the gauge's end, where the difference from the own class ends.
constexpr int kValueRight = 440;
constexpr int kDifferenceRight = 520;

struct FigureGauge {
    const char* label;
    // Reads one figure from a class, unscaled. The gauge uses it raw, and the text multiplies it
    // by shownScale.
    double (*figure)(const ShipClass&);
    // Recovery and recharge are small fractions of a whole a second: read as percentages.
    double shownScale = 1.0;
    const char* unit = "";
    // Flips which sign of difference counts as better, and so which one is coloured green.
    bool lowerIsBetter = false;
};

// Catalogue figures only: upgrades and fitted weapons do not count.
constexpr FigureGauge kRows[ShipSpecsScreen::kRowCount] = {
    {"Mass:", [](const ShipClass& c) { return c.mass; }, 1.0, "", true},
    {"Acceleration:", [](const ShipClass& c) { return c.acceleration(); }},
    {"Max Speed:", [](const ShipClass& c) { return c.maxSpeed; }},
    {"Turn Speed:", [](const ShipClass& c) { return c.turnSpeed(); }},
    {"Hull:", [](const ShipClass& c) { return c.hull; }},
    {"Shields:", [](const ShipClass& c) { return c.shields; }},
    {"Hull/Shield Recovery:", [](const ShipClass& c) { return c.recovery(); }, 100.0, " %/s"},
    {"Energy:", [](const ShipClass& c) { return c.energy; }},
    {"Energy Recharge:", [](const ShipClass& c) { return c.rechargeRatio(); }, 100.0, " %/s"},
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
        // Classes above the sold tech level are left out of the maximum, and a row with no
        // positive figure stays at 0.
        if (c.techLevel <= ShipSpecsScreen::kHighestSoldTechLevel) largest = std::max(largest, row.figure(c));
    }
    return largest;
}

double shown(const ShipCatalog& catalog, int classIndex, int row) {
    const FigureGauge& gauge = kRows[row];
    // Example: a recovery ratio of 0.02 with shownScale 100 becomes 2.
    return gauge.figure(catalog.shipClass(classIndex)) * gauge.shownScale;
}

}  // namespace

std::string ShipSpecsScreen::valueText(const ShipCatalog& catalog, int classIndex, int row) {
    return formatFigure(shown(catalog, classIndex, row)) + kRows[row].unit;
}

std::string ShipSpecsScreen::differenceText(const ShipCatalog& catalog, int classIndex, int ownClass,
                                            int row) {
    const std::string difference =
        formatFigure(shown(catalog, classIndex, row) - shown(catalog, ownClass, row));
    // A difference that formats as exactly "0" leaves the label empty rather than reading +0.
    if (difference == "0") return "";
    // Negative text already carries its minus, and anything else gets a plus. For example, own
    // mass 120 against an inspected 100 reads -20.
    return difference.front() == '-' ? difference : "+" + difference;
}

bool ShipSpecsScreen::better(const ShipCatalog& catalog, int classIndex, int ownClass, int row) {
    const double difference = shown(catalog, classIndex, row) - shown(catalog, ownClass, row);
    // Equal figures are never better. Example: Mass 100 against own 120 gives -20, which is better
    // because lowerIsBetter is set.
    return kRows[row].lowerIsBetter ? difference < 0.0 : difference > 0.0;
}

double ShipSpecsScreen::gaugeFraction(const ShipCatalog& catalog, int classIndex, int row) {
    const FigureGauge& gauge = kRows[row];
    const double largest = largestSold(catalog, gauge);
    // The fraction uses unscaled figures, since shownScale would cancel out anyway. With no
    // positive maximum the gauge stays empty.
    return largest > 0.0 ? gauge.figure(catalog.shipClass(classIndex)) / largest : 0.0;
}

void ShipSpecsScreen::build(EconomyContext& game) {
    const ShipCatalog& catalog = *game.shipClasses;
    // An inspected class outside the catalogue falls back to class 0.
    const int index = catalog.valid(shipyard_->inspectedClass) ? shipyard_->inspectedClass : 0;
    const ShipClass& inspected = catalog.shipClass(index);
    panel_ = std::make_unique<Panel>(game, 550, 550, 125, 25, true, inspected.name + " Specifications");
    panel_->addPictureBox(128, 128, 211, 37, true, game.paths.art(inspected.shopPictureFile));
    for (int row = 0; row < kRowCount; ++row) {
        const int y = kFirstRowY + row * kRowStep;
        panel_->addLabel(30, y, game.fonts->smallFont, kRows[row].label, false);
        panel_->addGauge(490, 7, 30, y + kGaugeBelowLabel, colourPanelBlue).fraction =
            gaugeFraction(catalog, index, row);
        addFigures(game, index, row, y);
    }
    panel_->addPushButton(75, 0, 460, 510, Button::TextKind, "Done");
}

void ShipSpecsScreen::addFigures(EconomyContext& game, int index, int row, int y) {
    const ShipCatalog& catalog = *game.shipClasses;
    Font& font = game.fonts->smallFont;
    values_[static_cast<size_t>(row)] =
        &panel_->addLabel(kValueRight, y, font, valueText(catalog, index, row), true);
    Label& difference = panel_->addLabel(kDifferenceRight, y, font, "", true);
    differences_[static_cast<size_t>(row)] = &difference;
    const Ship* own = game.space->playerShip();
    // Without a player ship, or with one whose class is not in the catalogue, the difference
    // labels stay blank.
    if (!own || !catalog.valid(own->classIndex)) return;
    difference.setText(differenceText(catalog, index, own->classIndex, row));
    difference.setColour(better(catalog, index, own->classIndex, row) ? colourGreen : colourRed);
}

void ShipSpecsScreen::tearDown(EconomyContext&) {
    // These label pointers point into the panel, so they are cleared before it is released.
    values_ = {};
    differences_ = {};
    panel_.reset();
}

void ShipSpecsScreen::frame(EconomyContext& game) {
    // Done returns to the shipyard without drawing this frame.
    if (panel_->update() == kDoneButton) {
        game.setGameState(kStateShipyard);
        return;
    }
    game.canvas->clearScreen(colourBlack);
    panel_->draw(true);
}

}  // namespace vantrell
