#pragma once

#include <limits>

namespace vantrell {

// Adds one to a counter of things that happened (shots, kills, leaps, days), which stops at
// the largest int instead of wrapping round to a negative count.
inline void countOne(int& counter) {
    if (counter < std::numeric_limits<int>::max()) ++counter;
}

}  // namespace vantrell
