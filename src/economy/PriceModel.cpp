/*
 * Keeps each planet's per-commodity price factors. setUpPrices fills the bases and currents once
 * from the map, recordPurchase and recordSale push the current factor up or down by one impact per
 * unit, and bringPricesForward pulls it back towards the base by the days since the planet's
 * lastPriceDay. Quotes multiply the commodity's base price by the current factor, and
 * checkPricesAfterLoad resets the currents when a loaded pilot's factors do not match the bases.
 */
#include "economy/PriceModel.h"

#include <algorithm>
#include <cmath>

#include "economy/CommodityTable.h"
#include "galaxy/Galaxy.h"

namespace vantrell {

namespace {

// The thresholds were tuned as single-precision numbers; widened to double they are a hair
// off their decimal values, and a factor of exactly 0.8 or 1.2 falls on the lower side.
constexpr double kFactorFloor = 0.001;
constexpr double kFactorFloorStored = static_cast<double>(0.001f);
constexpr double kLowBelow = static_cast<double>(0.8f);
constexpr double kBelowAverageBelow = static_cast<double>(0.95f);
constexpr double kHighAbove = static_cast<double>(1.2f);
constexpr double kAboveAverageAbove = static_cast<double>(1.05f);
constexpr double kVeryLowBelow = 0.5;
constexpr double kVeryHighAbove = 1.5;

constexpr double kSnapDistance = 0.05;

size_t slot(int k) {
    return static_cast<size_t>(k);
}

int pricedSystems(const Galaxy& galaxy) {
    return std::min(galaxy.systemCount(), PriceModel::kPricedSystems);
}

}  // namespace

void PriceModel::setUpPrices(Galaxy& galaxy) const {
    for (int i = 0; i < pricedSystems(galaxy); ++i) {
        StarSystem& system = galaxy.system(i);
        for (auto& planet : system.planets) {
            for (int k = 0; k < CommodityTable::kCount; ++k) {
                // Only the system's position and index enter here, so every planet of one system
                // gets the same factors.
                const double factor = commodities_.inverseDistancePrice(k, system.x, system.y) *
                                      CommodityTable::systemMultiplier(i, k);
                planet->basePrice[slot(k)] = factor;
                planet->currentPrice[slot(k)] = factor;
            }
        }
    }
}

bool PriceModel::checkPricesAfterLoad(Galaxy& galaxy) {
    int pairs = 0;
    int drifted = 0;
    for (int i = 0; i < pricedSystems(galaxy); ++i) {
        const StarSystem& system = galaxy.system(i);
        if (system.planets.empty()) continue;
        const Planet& first = *system.planets.front();
        for (int k = 0; k < CommodityTable::kCount; ++k) {
            ++pairs;
            if (std::fabs(first.currentPrice[slot(k)] - first.basePrice[slot(k)]) > kSnapDistance) ++drifted;
        }
    }
    // More than half, counted without a division (no pairs at all is not a majority).
    if (2 * drifted <= pairs) return false;
    // Only first planets were counted, but every planet of every system is reset, including
    // systems past kPricedSystems. Example: with 10 pairs, 5 drifted returns false above, while 6
    // drifted reaches this reset.
    for (int i = 0; i < galaxy.systemCount(); ++i) {
        for (auto& planet : galaxy.system(i).planets) planet->currentPrice = planet->basePrice;
    }
    return true;
}

void PriceModel::bringPricesForward(Planet& planet, int jumpCount) {
    const int days = jumpCount - planet.lastPriceDay;
    planet.lastPriceDay = jumpCount;
    // fabs makes a negative day count also move prices towards the base. Example: 30 days at
    // priceRecovery 0.001 gives a step of 0.03, so a factor of 1.25 over a base of 1.20 becomes
    // 1.22, and one of 1.21 stops at 1.20.
    const double step = std::fabs(days * planet.priceRecovery);
    for (int k = 0; k < CommodityTable::kCount; ++k) {
        double& current = planet.currentPrice[slot(k)];
        const double base = planet.basePrice[slot(k)];
        if (current > base) {
            current = std::max(current - step, base);
        } else if (current < base) {
            current = std::min(current + step, base);
        }
    }
}

double PriceModel::impact(const Planet& planet, int k) const {
    // The factor moves further for dearer commodities: a priceImpact of 0.0001 on a base price of
    // 100 moves it by 0.01 per unit.
    return planet.priceImpact * commodities_.basePrice(k);
}

double PriceModel::sellPrice(const Planet& planet, int k) const {
    if (!CommodityTable::valid(k)) return -1.0;
    return commodities_.basePrice(k) * planet.currentPrice[slot(k)];
}

double PriceModel::buyPrice(const Planet& planet, int k) const {
    if (!CommodityTable::valid(k)) return -1.0;
    // Example with that impact at factor 1.0: a unit costs 100 × 1.01 = 101. recordPurchase then
    // lifts the factor to 1.01, where the unit also sells for 101, and that sale brings the factor
    // back to 1.0.
    return commodities_.basePrice(k) * (planet.currentPrice[slot(k)] + impact(planet, k));
}

void PriceModel::recordPurchase(Planet& planet, int k) const {
    if (!CommodityTable::valid(k)) return;
    planet.currentPrice[slot(k)] += impact(planet, k);
}

void PriceModel::recordSale(Planet& planet, int k) const {
    if (!CommodityTable::valid(k)) return;
    double& current = planet.currentPrice[slot(k)];
    current -= impact(planet, k);
    if (current < kFactorFloor) current = kFactorFloorStored;
}

std::string PriceModel::priceLevelWord(const Planet& planet, int k) {
    const double c = CommodityTable::valid(k) ? planet.currentPrice[slot(k)] : -1.0;
    // An invalid commodity reads as -1 and lands on Very Low. Lows are tested before highs, and a
    // factor of 1.0 falls through to Average.
    if (c < kVeryLowBelow) return "Very Low";
    if (c < kLowBelow) return "Low";
    if (c < kBelowAverageBelow) return "Below Average";
    if (c > kVeryHighAbove) return "Very High";
    if (c > kHighAbove) return "High";
    if (c > kAboveAverageAbove) return "Above Average";
    return "Average";
}

}  // namespace vantrell
