#pragma once

#include <cstdint>

namespace vantrell {

// The game's one source of randomness: a 15-bit linear congruential generator, so a seed
// replays a whole session exactly. Every random choice in the game draws from it.
class GameRandom {
public:
    static constexpr int kMax = 32767;

    explicit GameRandom(uint32_t seed = 1) : state_(seed) {}
    void seed(uint32_t seed) { state_ = seed; }

    // 0..32767.
    int draw();
    // A first draw picks the sign (odd is positive), a second the magnitude.
    double plusMinus(double x);
    double upTo(double x);
    double between(double a, double b);
    // -1 when a < 0 or b < a.
    int intBetween(int a, int b);

private:
    uint32_t state_;
};

}  // namespace vantrell
