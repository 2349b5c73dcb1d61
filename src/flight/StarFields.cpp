/*
 * Creates the three star layers from one random source, in declaration order: main, then far, then
 * near.
 */
#include "flight/StarFields.h"

namespace vantrell {

namespace {

constexpr StarPalette kMainPalette{0.1, 0.3, 0.3, 0.5, 0.2, 0.4, 0.3, 0.5};
constexpr StarPalette kFarPalette{0.0, 0.3, 0.0, 0.0, 0.0, 0.0, 0.2, 0.4};
// Near stars get no colour extras, so they are grey at base brightness.
constexpr StarPalette kNearPalette{0.3, 0.4, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0};

}  // namespace

StarFields::StarFields(GameRandom& random)
    : main_(200, kMainPalette, random), far_(100, kFarPalette, random), near_(100, kNearPalette, random) {}

}  // namespace vantrell
