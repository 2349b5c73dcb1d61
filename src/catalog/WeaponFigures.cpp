/*
 * Turns one weapon record into the shop's comparison figures: of copies or derives each number
 * once, and text lays them out in labelled lines for the shop.
 */
#include "catalog/WeaponFigures.h"

#include "catalog/WeaponType.h"
#include "media/NumberFormat.h"

namespace vantrell {

WeaponFigures WeaponFigures::of(const WeaponType& weapon) {
    WeaponFigures figures;
    figures.damagePerShot = weapon.damage;
    figures.damagePerSecond = weapon.damage * weapon.fireRate;
    figures.range = weapon.range;
    figures.speed = weapon.speed;
    // A fire rate of 0 or below reports a reload of 0 instead of dividing by it; a rate of 4 a
    // second gives 0.25 s.
    figures.reloadSeconds = weapon.fireRate > 0.0 ? 1.0 / weapon.fireRate : 0.0;
    figures.energyPerShot = weapon.energyPerShot;
    return figures;
}

std::string WeaponFigures::text() const {
    return "Damage: " + formatFigure(damagePerShot) + " a shot, " + formatFigure(damagePerSecond) +
           " a second\nRange: " + formatFigure(range) + "\nSpeed: " + formatFigure(speed) +
           "\nReload: " + formatFigure(reloadSeconds) + " s\nEnergy: " + formatFigure(energyPerShot) +
           " a shot";
}

}  // namespace vantrell
