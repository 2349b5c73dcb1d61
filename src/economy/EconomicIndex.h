#pragma once

#include <string>

namespace vantrell {

class GameRandom;

// A market index (one per sector, and one global) that drifts each day with a bounded
// velocity inside bounded levels. The three scales are what a company founded in the sector
// draws its value, trend limit and noise from; the global index has none.
class EconomicIndex {
public:
    // One market day: the velocity takes a random kick, and whenever it or the level runs
    // out of bounds the velocity starts afresh.
    void walk(GameRandom& random);

    std::string name;
    double level = 1.0;
    double maximum = 0.0;
    double minimum = 0.0;
    double velocity = 0.0;
    double maximumVelocity = 0.0;
    double step = 0.0;
    double valueScale = 0.0;
    double trendScale = 0.0;
    double noiseScale = 0.0;
};

}  // namespace vantrell
