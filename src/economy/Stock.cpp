/*
 * Moves a company by one market day and records its price in the fixed-length history.
 */
#include "economy/Stock.h"

#include <algorithm>

#include "media/GameRandom.h"

namespace vantrell {

void Stock::walk(GameRandom& random, double marketLevel) {
    if (trend > trendLimit) trend = random.plusMinus(trend);
    if (trend < -trendLimit) trend = random.plusMinus(trend);
    trend += random.plusMinus(noise);
    value += trend + random.plusMinus(2 * trend);
    price = value * marketLevel;
    pushHistory();
}

void Stock::pushHistory() {
    // The oldest entry shifts out: [a, b, c] becomes [b, c, price].
    std::shift_left(history.begin(), history.end(), 1);
    history.back() = price;
}

}  // namespace vantrell
