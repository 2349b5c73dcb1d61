#pragma once

namespace vantrell {

// The game trades ten commodities; pilot holds, ship holds and planet prices are indexed by
// commodity number 0..9.
inline constexpr int kCommodityCount = 10;

}  // namespace vantrell
