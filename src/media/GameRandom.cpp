/*
 * Advances a 32-bit state by multiply and add, wrapping modulo 2^32, and returns bits 16 to 30.
 * Seed 1 becomes 2745024, whose draw is 41.
 */
#include "media/GameRandom.h"

namespace vantrell {

int GameRandom::draw() {
    state_ = state_ * 214013u + 2531011u;
    return static_cast<int>((state_ >> 16) & 0x7fff);
}

double GameRandom::plusMinus(double x) {
    const bool positive = draw() % 2 != 0;
    const double magnitude = static_cast<double>(draw()) / kMax * x;
    return positive ? magnitude : -magnitude;
}

double GameRandom::upTo(double x) { return static_cast<double>(draw()) / kMax * x; }

double GameRandom::between(double a, double b) { return a + upTo(b - a); }

int GameRandom::intBetween(int a, int b) {
    if (a < 0 || b < a) return -1;
    // intBetween(1, 6) gives 1 + draw % 6.
    return a + draw() % (b - a + 1);
}

}  // namespace vantrell
