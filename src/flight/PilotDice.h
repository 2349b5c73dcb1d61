#pragma once

#include "media/GameRandom.h"

namespace vantrell::pilot_dice {

// The parity of one draw: odd is 1.
inline int coin(GameRandom& random) { return random.draw() % 2; }

// A draw below range, positive when a first coin shows 1 and negative when it shows 0.
inline int coinSigned(GameRandom& random, int range) {
    const bool positive = coin(random) == 1;
    const int size = random.draw() % range;
    return positive ? size : -size;
}

}  // namespace vantrell::pilot_dice
