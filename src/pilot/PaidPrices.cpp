/*
 * Keeps, per commodity, a count of purchased units still aboard and their total cost. bought and
 * sold first trim that count to what the hold held, and average divides cost by units.
 */
#include "pilot/PaidPrices.h"

namespace vantrell {

void PaidPrices::bought(int k, double price, int heldBefore) {
    keepAtMost(k, heldBefore);
    const auto i = static_cast<std::size_t>(k);
    ++units_[i];
    cost_[i] += price;
}

void PaidPrices::sold(int k, int heldBefore) {
    keepAtMost(k, heldBefore - 1);
}

double PaidPrices::average(int k) const {
    const auto i = static_cast<std::size_t>(k);
    return units_[i] > 0 ? cost_[i] / units_[i] : 0.0;
}

void PaidPrices::clear() {
    units_ = {};
    cost_ = {};
}

void PaidPrices::keepAtMost(int k, int held) {
    const auto i = static_cast<std::size_t>(k);
    if (units_[i] <= held) return;
    const int kept = held > 0 ? held : 0;
    // For example, 4 units costing 100 cut to 3 keep a cost of 75, still 25 each.
    cost_[i] = kept > 0 ? cost_[i] / units_[i] * kept : 0.0;
    units_[i] = kept;
}

}  // namespace vantrell
