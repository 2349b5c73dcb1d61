#pragma once

#include <string>

namespace vantrell {

class Ship;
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

// A permanent ship modification. It sets one figure of the ship to a multiple of the
// class's own value, so installing it twice, or over a lower level, never compounds.
class Upgrade {
public:
    explicit Upgrade(const UpgradeSpec& figures);
    virtual ~Upgrade() = default;

    // The class's price times the price factor, truncated.
    int priceForClass(const ShipClass& shipClass) const;
    virtual void applyToShip(Ship& ship) const = 0;

    std::string name;
    std::string description;
    int techLevel;
    int government = 0;
    int family;
    int level;
    double priceFactor;
    double effectFactor;
};

}  // namespace vantrell
