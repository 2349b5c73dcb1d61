/*
 * One day's random walk of an index. The velocity takes a kick and is reset to a fresh
 * random.plusMinus(step) when it passes its limit. The level is clamped to minimum and maximum,
 * also with a fresh velocity, so it does not keep pressing against a bound.
 */
#include "economy/EconomicIndex.h"

#include "media/GameRandom.h"

namespace vantrell {

void EconomicIndex::walk(GameRandom& random) {
    velocity += random.plusMinus(step);
    if (velocity > maximumVelocity) velocity = random.plusMinus(step);
    if (velocity < -maximumVelocity) velocity = random.plusMinus(step);
    level += velocity;
    if (level > maximum) {
        level = maximum;
        velocity = random.plusMinus(step);
    }
    if (level < minimum) {
        level = minimum;
        velocity = random.plusMinus(step);
    }
}

}  // namespace vantrell
