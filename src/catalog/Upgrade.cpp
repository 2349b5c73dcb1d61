#include "catalog/Upgrade.h"

#include <cmath>

#include "catalog/ShipClass.h"

namespace vantrell {

namespace {

// The shop's words for each family, with the effect as a percentage of the class figure.
std::string describe(int family, double factor) {
    const int percent = static_cast<int>(std::lround(std::fabs(factor - 1.0) * 100.0));
    const std::string p = std::to_string(percent) + "%";
    switch (family) {
        case 0:
            return "Replaces structural mass with lighter materials, cutting the ship's empty mass by " + p +
                   ". A lighter ship accelerates and turns faster.";
        case 1:
            return "A stronger power plant that recharges weapon energy " + p + " faster.";
        case 2:
            return "Automated repair systems that mend hull and shields " + p + " faster.";
        case 3:
            return "Manoeuvring thrusters that raise the ship's turning force by " + p + ".";
        case 4:
            return "Reduces drag on the hull, raising the ship's top speed by " + p + ".";
        case 5:
            return "Engine improvements that raise the ship's thrust by " + p + ".";
        case 6:
            return "Reinforces the hull, raising its maximum strength by " + p + ".";
        case 7:
            return "A better shield generator, raising maximum shields by " + p + ".";
        case 8:
            return "More room in the hold: cargo capacity grows by " + p + ".";
        case 9:
            return "Makes the ship harder to track, raising its evasion by " + p + ".";
        case 10:
            return "Doubles the number of forward cannon mounts the ship can carry.";
        default:
            return "Doubles the number of turret mounts the ship can carry.";
    }
}

}  // namespace

Upgrade::Upgrade(const UpgradeSpec& figures)
    : name(figures.name),
      description(describe(figures.family, figures.effectFactor)),
      techLevel(figures.techLevel),
      family(figures.family),
      level(figures.level),
      priceFactor(figures.priceFactor),
      effectFactor(figures.effectFactor) {}

int Upgrade::priceForClass(const ShipClass& shipClass) const {
    return static_cast<int>(shipClass.price * priceFactor);
}

}  // namespace vantrell
