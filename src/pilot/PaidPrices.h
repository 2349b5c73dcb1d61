#pragma once

#include <array>
#include <cstddef>

#include "economy/CommodityCount.h"

namespace vantrell {

// What the pilot paid for the goods in the hold, commodity by commodity, so that a seller
// knows whether a price is a gain. Only purchases count: goods that came aboard another way
// have no price, and a sale takes a unit at the average, which it leaves as it was. The pilot
// file has no room for it, so it lasts for the session and starts empty with every load.
class PaidPrices {
public:
    // A unit bought at the price, with heldBefore units of k in the hold before it: units that
    // left the hold some other way are no longer counted.
    void bought(int k, double price, int heldBefore);
    void sold(int k, int heldBefore);
    bool known(int k) const { return units_[static_cast<std::size_t>(k)] > 0; }
    // The average price of the counted units; 0 when none is known.
    double average(int k) const;
    void clear();

private:
    // No more units are counted than the hold holds; the average stays.
    void keepAtMost(int k, int held);

    std::array<int, kCommodityCount> units_{};
    std::array<double, kCommodityCount> cost_{};
};

}  // namespace vantrell
