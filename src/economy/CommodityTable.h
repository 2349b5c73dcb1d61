#pragma once

#include <array>
#include <string>

#include "economy/Commodity.h"
#include "economy/CommodityCount.h"

namespace vantrell {

// The ten trade goods in index order; the index is a commodity's identity in cargo holds,
// planet markets and trade screen rows. Read-only once built.
class CommodityTable {
public:
    static constexpr int kCount = kCommodityCount;

    CommodityTable();

    static bool valid(int k) { return k >= 0 && k < kCount; }
    // "Error" for k outside the table.
    std::string name(int k) const;
    std::string imageFile(int k) const;
    // -1 for k outside the table.
    double basePrice(int k) const;
    // The commodity's price factor at a map point: its sources weighted by inverse distance,
    // a source nearer than 5 counting as 5 away so that one on the spot dominates without a
    // division by zero. -1 for k outside the table.
    double inverseDistancePrice(int k, double x, double y) const;
    // The fixed multiplier of a system's factor for commodity k; 1.0 outside the table.
    static double systemMultiplier(int system, int k);

private:
    std::array<Commodity, kCount> commodities_;
};

}  // namespace vantrell
