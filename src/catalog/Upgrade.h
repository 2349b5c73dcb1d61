#pragma once

#include <string>

#include "catalog/ShipStats.h"

namespace vantrell {

class ShipClass;

// The figures every upgrade is made from: one row of the upgrade catalogue.
struct UpgradeSpec {
    const char* name;
    int family;
    int level;
    int techLevel;
    double priceFactor;
    double effectFactor;
};

// A permanent ship modification. It sets its family's one figure of a ship to a multiple of
// the class's own value, so installing it twice, or over a lower level, never compounds. What
// each family sets and how the shop words it come from one table; the named upgrade classes
// only build their catalogue rows.
class Upgrade {
public:
    static constexpr int kFamilyCount = 12;

    virtual ~Upgrade() = default;

    // The class's price times the price factor, truncated.
    int priceForClass(const ShipClass& shipClass) const;
    // Sets the family's figure of ship from the class's; whole-number figures are truncated.
    void applyToShip(ShipStats& ship, const ShipStats& shipClass) const;

    std::string name;
    std::string description;
    int techLevel;
    int government = 0;
    int family;
    int level;
    double priceFactor;
    double effectFactor;

protected:
    explicit Upgrade(const UpgradeSpec& figures);
};

}  // namespace vantrell
