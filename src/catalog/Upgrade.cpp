/*
 * Turns one catalogue row into an Upgrade, writing its shop text from its family's wording and
 * applying it to a ship's figures. A fixed table, indexed by family number, pairs each family with
 * a member pointer into ShipStats and with its text. Both describe and applyToShip look up that
 * same table, so the figure an upgrade changes and the figure its words name always match. The
 * family number is used as an index with no check, so it must lie in 0..kFamilyCount-1.
 */
#include "catalog/Upgrade.h"

#include <cmath>
#include <string>
#include <type_traits>
#include <variant>

#include "catalog/ShipClass.h"

namespace vantrell {

namespace {

using RealFigure = double ShipStats::*;
using WholeFigure = int ShipStats::*;

// What a family does: the one figure it sets, and the shop's words for it, where "{percent}"
// stands for the change as a percentage of the class's figure.
struct Family {
    // Either a double or an int member of ShipStats; the variant lets one table hold both kinds of
    // figure.
    std::variant<RealFigure, WholeFigure> figure;
    const char* words;
};

// Row order is the family number: row 0 is mass and row 11 is turrets. A reordered row would
// change what every upgrade of that family sets.
const Family kFamilies[Upgrade::kFamilyCount] = {
    {&ShipStats::mass,
     "Replaces structural mass with lighter materials, cutting the ship's empty mass by {percent}. A lighter "
     "ship accelerates and turns faster."},
    {&ShipStats::energyRecharge, "A stronger power plant that recharges weapon energy {percent} faster."},
    {&ShipStats::repair, "Automated repair systems that mend hull and shields {percent} faster."},
    {&ShipStats::turningForce, "Manoeuvring thrusters that raise the ship's turning force by {percent}."},
    {&ShipStats::maxSpeed, "Reduces drag on the hull, raising the ship's top speed by {percent}."},
    {&ShipStats::thrustForce, "Engine improvements that raise the ship's thrust by {percent}."},
    {&ShipStats::maxHull, "Reinforces the hull, raising its maximum strength by {percent}."},
    {&ShipStats::maxShields, "A better shield generator, raising maximum shields by {percent}."},
    {&ShipStats::cargoCapacity, "More room in the hold: cargo capacity grows by {percent}."},
    {&ShipStats::evade, "Makes the ship harder to track, raising its evasion by {percent}."},
    {&ShipStats::maxCannons, "Doubles the number of forward cannon mounts the ship can carry."},
    {&ShipStats::maxTurrets, "Doubles the number of turret mounts the ship can carry."},
};

// Only the first "{percent}" is replaced. The two mount families have no placeholder, so find
// gives npos and their text is returned as written.
std::string describe(int family, double factor) {
    std::string text = kFamilies[family].words;
    const std::string placeholder = "{percent}";
    const size_t at = text.find(placeholder);
    if (at != std::string::npos) {
        // Distance from 1 as a rounded percentage, so lowering and raising factors both read
        // positive: 0.9 gives 10 and 1.15 gives 15.
        const int percent = static_cast<int>(std::lround(std::fabs(factor - 1.0) * 100.0));
        text.replace(at, placeholder.size(), std::to_string(percent) + "%");
    }
    return text;
}

}  // namespace

// The description is built once, here, from the family and factor; later changes to effectFactor
// do not update it.
Upgrade::Upgrade(const UpgradeSpec& figures)
    : name(figures.name),
      description(describe(figures.family, figures.effectFactor)),
      techLevel(figures.techLevel),
      family(figures.family),
      level(figures.level),
      priceFactor(figures.priceFactor),
      effectFactor(figures.effectFactor) {}

// A class priced 20000 with a factor of 0.1 gives 2000. Any fraction is dropped.
int Upgrade::priceForClass(const ShipClass& shipClass) const {
    return static_cast<int>(shipClass.price * priceFactor);
}

// The new value always comes from the class's figure and never from the ship's current one.
// Installing a level-3 upgrade after a level-1 upgrade therefore replaces the level-1 result
// instead of stacking on it.
void Upgrade::applyToShip(ShipStats& ship, const ShipStats& shipClass) const {
    std::visit(
        [&](auto figure) {
            using Value = std::remove_reference_t<decltype(ship.*figure)>;
            // Value is double or int, depending on which member the variant holds. For an int
            // figure the product is cut toward zero: a factor of 1.09 on cargo 50 gives 54.5,
            // which is stored as 54.
            ship.*figure = static_cast<Value>(effectFactor * shipClass.*figure);
        },
        kFamilies[family].figure);
}

}  // namespace vantrell
