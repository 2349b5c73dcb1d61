#pragma once

#include <string>

namespace vantrell {

class CommodityTable;
class Galaxy;
class Planet;

// How a planet's price factors are laid out, quoted, moved by trade and brought back towards
// their bases as days pass. A price is the commodity's base price times the planet's current
// factor; trading one unit moves the factor by priceImpact times the base price.
class PriceModel {
public:
    // Systems beyond these take no part in set-up or in the check after a pilot is loaded.
    static constexpr int kPricedSystems = 100;

    explicit PriceModel(const CommodityTable& commodities) : commodities_(commodities) {}

    // Base and current factors of every planet of the priced systems, from the system's map
    // position and multiplier row. Nothing random: every start gives the same bases.
    void setUpPrices(Galaxy& galaxy) const;
    // A pilot saved against other bases (another galaxy, another table) would trade at
    // nonsense prices: when more than half of the first planets' factors are off their bases
    // by more than 0.05, every current factor returns to its base. True when they did.
    static bool checkPricesAfterLoad(Galaxy& galaxy);
    // Each day since the planet's last update moves every current factor 0.001 towards its
    // base, stopping at the base.
    static void bringPricesForward(Planet& planet, int jumpCount);

    // What one unit fetches; -1 for a commodity outside the table.
    double sellPrice(const Planet& planet, int k) const;
    // What one unit costs: the sell price after the purchase has moved the factor.
    double buyPrice(const Planet& planet, int k) const;
    void recordPurchase(Planet& planet, int k) const;
    // The factor never falls below 0.001 (as single precision stores it).
    void recordSale(Planet& planet, int k) const;
    // "Very Low" .. "Very High" for the current factor.
    static std::string priceLevelWord(const Planet& planet, int k);

private:
    double impact(const Planet& planet, int k) const;

    const CommodityTable& commodities_;
};

}  // namespace vantrell
