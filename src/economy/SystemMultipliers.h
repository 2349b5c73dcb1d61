#pragma once

#include <array>

namespace vantrell {

// Per-system, per-commodity multipliers on the laid-out prices, so that neighbouring systems
// still trade at different prices. Rows are system indices; columns 10 and 11 are spare.
inline constexpr int kMultiplierRows = 120;
inline constexpr int kMultiplierColumns = 12;
using SystemMultiplierTable = std::array<std::array<double, kMultiplierColumns>, kMultiplierRows>;

extern const SystemMultiplierTable kSystemMultipliers;

}  // namespace vantrell
