/*
 * Fills the upgrade catalogue from a fixed table, creating one object per row in table order. Each
 * row pairs a factory for a named upgrade class with the figures that class's constructor
 * receives. The vector index of each upgrade is its row's position in the table. The class a row
 * creates does not decide which figure changes; the family number in its figures does, through
 * Upgrade's family table.
 */
#include "catalog/UpgradeCatalog.h"

#include "catalog/UpgradeFamilies.h"

namespace vantrell {

namespace {

// One instantiation per upgrade class gives each row a plain function pointer that creates that
// class from the row's figures.
template <typename T>
std::unique_ptr<Upgrade> make(const UpgradeSpec& figures) {
    return std::make_unique<T>(figures);
}

// One catalogue entry. The factory and the figures are kept together, so a row names both its
// class and its numbers.
struct UpgradeRow {
    std::unique_ptr<Upgrade> (*create)(const UpgradeSpec&);
    // The figure order follows UpgradeSpec's fields: name, family, level, tech level, price
    // factor, effect factor.
    UpgradeSpec figures;
};

// name, family, level, tech level, price factor, effect factor.
const UpgradeRow kUpgrades[] = {
    {make<UpgradeLightWeight>, {"Polymer Mass Replacement", 0, 1, 3, 0.1, 0.9}},
    {make<UpgradeLightWeight2>, {"Polymeratic Mass Replacement", 0, 2, 5, 0.3, 0.8}},
    {make<UpgradeLightWeight3>, {"Magnetomic Mass Replacement", 0, 3, 9, 0.5, 0.7}},
    {make<UpgradeGenerator>, {"Syncotron Energy Generator", 1, 1, 2, 0.1, 1.2}},
    {make<UpgradeGenerator2>, {"Bussard Energy Generator", 1, 2, 6, 0.2, 1.4}},
    {make<UpgradeGenerator3>, {"Anti-matter Collision Generator", 1, 3, 8, 0.3, 1.6}},
    {make<UpgradeRepairRate>, {"Repair Bots", 2, 1, 2, 0.05, 1.15}},
    {make<UpgradeRepairRate2>, {"Repair Droids", 2, 2, 5, 0.15, 1.3}},
    {make<UpgradeRepairRate3>, {"Nanoscopic Repair Bots", 2, 3, 9, 0.3, 1.45}},
    {make<UpgradeTurnRate>, {"Ionic Turning Thrusters", 3, 1, 1, 0.06, 1.12}},
    {make<UpgradeTurnRate2>, {"Ioplasmic Turning Thrusters", 3, 2, 4, 0.12, 1.24}},
    {make<UpgradeTurnRate3>, {"Plasmatronic Turning Thrusters", 3, 3, 8, 0.28, 1.36}},
    {make<UpgradeMaxSpeed>, {"Cosmic Speed Coating", 4, 1, 1, 0.11, 1.08}},
    {make<UpgradeMaxSpeed2>, {"Cosmic Speed Shield", 4, 2, 3, 0.22, 1.16}},
    {make<UpgradeMaxSpeed3>, {"Cosmic Speed Holes", 4, 3, 4, 0.35, 1.24}},
    {make<UpgradeAcceleration>, {"Reaction-Control Thruster", 5, 1, 2, 0.03, 1.11}},
    {make<UpgradeAcceleration2>, {"Isolinear Thruster", 5, 2, 4, 0.08, 1.22}},
    {make<UpgradeAcceleration3>, {"Intermix Thruster", 5, 3, 6, 0.2, 1.33}},
    {make<UpgradeMaxHull>, {"Abrasive Hull Plating", 6, 1, 1, 0.02, 1.07}},
    {make<UpgradeMaxHull2>, {"Ditanium Hull Plating", 6, 2, 4, 0.1, 1.15}},
    {make<UpgradeMaxHull3>, {"Tritanium Alloy Reinforcement", 6, 3, 7, 0.25, 1.3}},
    {make<UpgradeMaxShields>, {"Positronic Shield", 7, 1, 2, 0.05, 1.15}},
    {make<UpgradeMaxShields2>, {"Protoplasmic Shield", 7, 2, 5, 0.1, 1.3}},
    {make<UpgradeMaxShields3>, {"Polymorphic Shield", 7, 3, 9, 0.2, 1.5}},
    {make<UpgradeMaxCargo>, {"Extended Cargo Bay", 8, 1, 1, 0.025, 1.09}},
    {make<UpgradeMaxCargo2>, {"External Cargo Compartment", 8, 2, 2, 0.07, 1.18}},
    {make<UpgradeMaxCargo3>, {"Miniaturization Bay", 8, 3, 6, 0.15, 1.27}},
    {make<UpgradeEvasion>, {"Polyphic Stealth Coating", 9, 1, 1, 0.03, 1.1}},
    {make<UpgradeEvasion2>, {"Inlet Deflection Mask", 9, 2, 3, 0.06, 1.2}},
    {make<UpgradeEvasion3>, {"Holo Radiator", 9, 3, 7, 0.13, 1.35}},
    {make<UpgradeMaxCargo4>, {"Trans-Space Storage Bay", 8, 4, 9, 0.5, 2.0}},
    {make<UpgradeMaxSpeed4>, {"Trans-Space Deflector", 4, 4, 9, 0.6, 1.7}},
    {make<UpgradeAcceleration4>, {"Trans-Space Thruster", 5, 4, 9, 0.45, 2.0}},
    {make<UpgradeCannons>, {"Trans-Space Cannons", 10, 1, 9, 0.7, 2.0}},
    {make<UpgradeTurrets>, {"Trans-Space Turrets", 11, 1, 9, 0.8, 2.0}},
};

}  // namespace

// The rows run family by family for levels 1 to 3. The level-4 rows and the cannon and turret rows
// come last, so a new row belongs at the end; inserting one earlier shifts the index of every row
// after it. A row's class and its family number must agree by hand, since nothing here checks them
// against each other.
UpgradeCatalog::UpgradeCatalog() {
    for (const UpgradeRow& row : kUpgrades) upgrades_.push_back(row.create(row.figures));
}

}  // namespace vantrell
