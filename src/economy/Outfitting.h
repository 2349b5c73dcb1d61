#pragma once

#include <string>

namespace vantrell {

class Pilot;
class Ship;
class StarSystem;
class UpgradeCatalog;
class WeaponCatalog;

// The rules of the weapons shop and the upgrade shop, apart from their screens: what a
// system offers, what a purchase costs and what it does to the ship.
namespace outfitting {

// An entry is offered where the system's tech level reaches its own, and only under its
// government unless it is sold everywhere (government 0).
bool offered(const StarSystem& system, int techLevel, int government);

// One weapon fitted or loaded for its full price; false (nothing changes) without the
// credits or a free mount or rack place.
bool buyWeapon(Ship& ship, Pilot& pilot, const WeaponCatalog& weapons, int weapon);
// Why one more of the weapon could not be bought now, in one line; empty when it could.
std::string whyNotBuyWeapon(const Ship& ship, const Pilot& pilot, const WeaponCatalog& weapons, int weapon);
// One weapon taken off and paid back at its full price; false when there is none.
bool sellWeapon(Ship& ship, Pilot& pilot, const WeaponCatalog& weapons, int weapon);
// The fitted guns of a weapon, or the rounds of a launched one, on the ship.
int weaponQuantity(const Ship& ship, const WeaponCatalog& weapons, int weapon);

// An upgrade's price for the ship's own class.
int upgradePrice(const Ship& ship, const UpgradeCatalog& upgrades, int upgrade);
// Not when it is installed already or a higher level of its family is; otherwise when the
// credits cover it.
bool mayBuyUpgrade(const Ship& ship, const UpgradeCatalog& upgrades, int upgrade, double credits);
// Why the upgrade may not be bought, in one line; empty when it may.
std::string whyNotBuyUpgrade(const Ship& ship, const UpgradeCatalog& upgrades, int upgrade, double credits);
// Replaces whatever its family had installed (no refund) and recomputes the ship's figures.
bool buyUpgrade(Ship& ship, Pilot& pilot, const UpgradeCatalog& upgrades, int upgrade);

}  // namespace outfitting

}  // namespace vantrell
