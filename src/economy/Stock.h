#pragma once

#include <array>
#include <string>

namespace vantrell {

class GameRandom;

// One listed company: its value wanders with a trend that itself wanders, and its share
// price is that value scaled by the market's indices. A price below 0.02 means bankruptcy,
// acted on the following day.
class Stock {
public:
    static constexpr int kHistoryDays = 50;
    static constexpr double kBankruptBelow = 0.02;

    bool bankrupt() const { return price < kBankruptBelow; }
    // One market day; marketLevel is the global level times the company's sector level.
    void walk(GameRandom& random, double marketLevel);
    // The oldest day drops out and today's price comes in.
    void pushHistory();

    std::string name;
    int sector = 0;
    double trend = 0.0;
    double trendLimit = 0.0;
    double noise = 0.0;
    double value = 0.0;
    double price = 0.0;
    std::array<double, kHistoryDays> history{};  // oldest first
};

}  // namespace vantrell
