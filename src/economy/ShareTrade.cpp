/*
 * Buys and sells one company's shares for a pilot, one share at a time, moving credits and the
 * pilot's share count for that slot at the stock's current price.
 */
#include "economy/ShareTrade.h"

#include "economy/Stock.h"
#include "pilot/Pilot.h"

namespace vantrell {

bool ShareTrade::tradable() const {
    return stock_.price > 0.0;
}

int ShareTrade::buy(int shares) {
    if (!tradable()) return 0;
    const size_t i = static_cast<size_t>(slot_);
    int bought = 0;
    // Example: at price 40 with 100 credits, asking for 5 buys 2 and leaves 20 credits. shareCost
    // keeps only the last price paid.
    for (; bought < shares && stock_.price <= pilot_.credits; ++bought) {
        ++pilot_.shares[i];
        pilot_.credits -= stock_.price;
        pilot_.shareCost[i] = stock_.price;
    }
    return bought;
}

int ShareTrade::sell(int shares) {
    if (!tradable()) return 0;
    const size_t i = static_cast<size_t>(slot_);
    int sold = 0;
    for (; sold < shares && pilot_.shares[i] > 0; ++sold) {
        --pilot_.shares[i];
        pilot_.credits += stock_.price;
    }
    return sold;
}

}  // namespace vantrell
