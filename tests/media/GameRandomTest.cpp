/*
 * Checks GameRandom's raw 15-bit draws from a fixed seed, keeps its three range helpers within
 * their bounds, checks that intBetween rejects bad ranges, and rebuilds plusMinus from two
 * reference draws.
 */
#include "media/GameRandom.h"

#include <gtest/gtest.h>

namespace vantrell {
namespace {

TEST(GameRandom, ClassicSequenceFromSeedOne) {
    // The 15-bit generator's well-known opening from seed 1.
    GameRandom random(1);
    const int expected[] = {41, 18467, 6334, 26500, 19169};
    for (int value : expected) EXPECT_EQ(random.draw(), value);
}

TEST(GameRandom, HelpersStayInTheirRanges) {
    GameRandom random(7);
    // Two thousand draws from one seed sample each helper widely; the checks are inclusive, so
    // either endpoint may be returned.
    for (int i = 0; i < 2000; ++i) {
        const double pm = random.plusMinus(3.0);
        EXPECT_GE(pm, -3.0);
        EXPECT_LE(pm, 3.0);
        const double between = random.between(2.0, 5.0);
        EXPECT_GE(between, 2.0);
        EXPECT_LE(between, 5.0);
        const int n = random.intBetween(3, 6);
        EXPECT_GE(n, 3);
        EXPECT_LE(n, 6);
    }
}

TEST(GameRandom, IntBetweenRefusesBadRanges) {
    GameRandom random(1);
    // A negative low bound and a low bound above the high one both give -1; an equal pair gives
    // that single value.
    EXPECT_EQ(random.intBetween(-1, 5), -1);
    EXPECT_EQ(random.intBetween(5, 4), -1);
    EXPECT_EQ(random.intBetween(4, 4), 4);
}

TEST(GameRandom, PlusMinusTakesSignFromTheFirstDrawAndSizeFromTheSecond) {
    GameRandom reference(3);
    const int signDraw = reference.draw();
    const int sizeDraw = reference.draw();
    GameRandom random(3);
    // Dividing by 32767, the largest 15-bit draw, scales the size into 0..1 before the bound
    // multiplies it.
    const double expected = (signDraw % 2 ? 1.0 : -1.0) * sizeDraw / 32767.0 * 10.0;  // odd is positive
    EXPECT_DOUBLE_EQ(random.plusMinus(10.0), expected);
}

}  // namespace
}  // namespace vantrell
