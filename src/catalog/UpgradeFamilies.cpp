/*
 * Applies an upgrade straight to a Ship, one function for each family's first class. Each function
 * sets the ship's figure for that family to the effect factor times the figure of the ship's own
 * class. Because the class value is always the base, repeating an upgrade does not compound.
 */
#include "catalog/UpgradeFamilies.h"

#include "catalog/ShipClass.h"
#include "flight/Ship.h"

namespace vantrell {

// A factor below 1 lowers mass: 0.8 on a class mass of 10 gives 8.
void UpgradeLightWeight::applyToShip(Ship& ship) const { ship.mass = effectFactor * ship.shipClass().mass; }

void UpgradeGenerator::applyToShip(Ship& ship) const { ship.energyRecharge = effectFactor * ship.shipClass().energyRecharge; }

void UpgradeRepairRate::applyToShip(Ship& ship) const { ship.repair = effectFactor * ship.shipClass().repair; }

void UpgradeTurnRate::applyToShip(Ship& ship) const { ship.turningForce = effectFactor * ship.shipClass().turningForce; }

void UpgradeMaxSpeed::applyToShip(Ship& ship) const { ship.maxSpeed = effectFactor * ship.shipClass().maxSpeed; }

// The class names this figure thrust, while the ship names it thrustForce.
void UpgradeAcceleration::applyToShip(Ship& ship) const { ship.thrustForce = effectFactor * ship.shipClass().thrust; }

void UpgradeMaxHull::applyToShip(Ship& ship) const { ship.maxHull = effectFactor * ship.shipClass().hull; }

void UpgradeMaxShields::applyToShip(Ship& ship) const { ship.maxShields = effectFactor * ship.shipClass().shields; }

// Cargo, cannons and turrets are whole numbers, so the product is cut toward zero: 2.0 on 3 mounts
// gives 6, and 1.09 on 50 cargo gives 54.
void UpgradeMaxCargo::applyToShip(Ship& ship) const { ship.cargoCapacity = static_cast<int>(effectFactor * ship.shipClass().cargoCapacity); }

void UpgradeEvasion::applyToShip(Ship& ship) const { ship.evade = effectFactor * ship.shipClass().evade; }

void UpgradeCannons::applyToShip(Ship& ship) const { ship.maxCannons = static_cast<int>(effectFactor * ship.shipClass().maxCannons); }

void UpgradeTurrets::applyToShip(Ship& ship) const { ship.maxTurrets = static_cast<int>(effectFactor * ship.shipClass().maxTurrets); }

}  // namespace vantrell
