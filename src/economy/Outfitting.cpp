/*
 * Free functions that carry out weapon and upgrade purchases on the player's ship and pilot, apart
 * from any screen. Each buy or sell checks its limits first and changes credits only once the ship
 * has accepted the change. The whyNot functions phrase the blocking reason as one line, or return
 * empty when nothing blocks.
 */
#include "economy/Outfitting.h"

#include <algorithm>

#include "catalog/UpgradeCatalog.h"
#include "catalog/WeaponCatalog.h"
#include "flight/Ship.h"
#include "galaxy/StarSystem.h"
#include "media/NumberFormat.h"
#include "pilot/Pilot.h"

namespace vantrell::outfitting {

bool offered(const StarSystem& system, int techLevel, int government) {
    // Example: an entry with tech level 4 and government 0 is sold in any system of tech level 4
    // or more, whoever governs it.
    return system.techLevel >= techLevel && (government == 0 || government == system.government);
}

bool buyWeapon(Ship& ship, Pilot& pilot, const WeaponCatalog& weapons, int weapon) {
    const double price = weapons.weapon(weapon).price;
    // The credit test runs first, so addWeapon is not called when the pilot cannot pay, and when
    // addWeapon refuses no credits are taken.
    if (price > pilot.credits || !ship.addWeapon(weapon, false)) return false;
    pilot.credits -= price;
    return true;
}

std::string whyNotBuyWeapon(const Ship& ship, const Pilot& pilot, const WeaponCatalog& weapons, int weapon) {
    const WeaponType& w = weapons.weapon(weapon);
    // Reasons are tested in a fixed order and the first match wins: credits, then cannon mounts,
    // then turret mounts, then rack space for anything that is not a gun.
    if (w.price > pilot.credits) return "Not enough credits: " + w.name + " costs " + formatMoney(w.price, false, true) + ".";
    if (w.kind == kWeaponCannon && ship.cannonsFitted >= ship.stats.maxCannons) return "No free cannon mount.";
    if (w.kind == kWeaponTurret && ship.turretsFitted >= ship.stats.maxTurrets) return "No free turret mount.";
    if (!w.isGun() && ship.missileTotal() >= ship.maxMissiles) return "No free place in the missile racks.";
    return "";
}

bool sellWeapon(Ship& ship, Pilot& pilot, const WeaponCatalog& weapons, int weapon) {
    if (!ship.removeWeapon(weapon)) return false;
    pilot.credits += weapons.weapon(weapon).price;
    return true;
}

int weaponQuantity(const Ship& ship, const WeaponCatalog& weapons, int weapon) {
    const size_t i = static_cast<size_t>(weapon);
    // Guns and launched weapons are counted in separate arrays, both indexed by the weapon's
    // catalogue index.
    return weapons.weapon(weapon).isGun() ? ship.gunCounts[i] : ship.missileCounts[i];
}

int upgradePrice(const Ship& ship, const UpgradeCatalog& upgrades, int upgrade) {
    return upgrades.upgrade(upgrade).priceForClass(ship.shipClass());
}

bool mayBuyUpgrade(const Ship& ship, const UpgradeCatalog& upgrades, int upgrade, double credits) {
    const Upgrade& wanted = upgrades.upgrade(upgrade);
    for (int installed : ship.installedUpgrades) {
        const Upgrade& have = upgrades.upgrade(installed);
        if (installed == upgrade) return false;
        // Only a higher level blocks, so another upgrade of the same family at an equal or higher
        // level may replace the one installed.
        if (have.family == wanted.family && wanted.level < have.level) return false;
    }
    return upgradePrice(ship, upgrades, upgrade) <= credits;
}

std::string whyNotBuyUpgrade(const Ship& ship, const UpgradeCatalog& upgrades, int upgrade, double credits) {
    const Upgrade& wanted = upgrades.upgrade(upgrade);
    for (int installed : ship.installedUpgrades) {
        if (installed == upgrade) return wanted.name + " is installed already.";
        const Upgrade& have = upgrades.upgrade(installed);
        if (have.family == wanted.family && wanted.level < have.level) return "A better " + have.name + " is installed.";
    }
    const int price = upgradePrice(ship, upgrades, upgrade);
    if (price > credits) return "Not enough credits: " + wanted.name + " costs " + formatMoney(price, false, true) + ".";
    return "";
}

bool buyUpgrade(Ship& ship, Pilot& pilot, const UpgradeCatalog& upgrades, int upgrade) {
    if (!mayBuyUpgrade(ship, upgrades, upgrade, pilot.credits)) return false;
    pilot.credits -= upgradePrice(ship, upgrades, upgrade);
    const int family = upgrades.upgrade(upgrade).family;
    // Every installed upgrade of the same family is removed, so a lower level is replaced rather
    // than stacked, and its price is not returned.
    std::erase_if(ship.installedUpgrades,
                  [&](int installed) { return upgrades.upgrade(installed).family == family; });
    ship.installedUpgrades.push_back(upgrade);
    ship.recomputeMass();
    return true;
}

}  // namespace vantrell::outfitting
