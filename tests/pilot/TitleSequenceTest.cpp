/*
 * Tests TitleSequence on its own, stepping it in fixed 10 ms frames and sampling the logo's alpha,
 * the bark, the title's alpha, the flying words and the time-out.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "pilot/TitleSequence.h"

namespace vantrell {
namespace {

constexpr double kStepSeconds = 0.01;  // 10 ms frames keep the clock on whole milliseconds

// Runs the sequence in 10 ms frames until its logo clock reads the given time.
void runUntil(TitleSequence& sequence, double ms) {
    while (sequence.logoTimer() < ms) sequence.step(kStepSeconds);
}

TEST(TitleSequenceTest, LogoFadesInHoldsAndFadesOutWithABarkOnTheWay) {
    struct Moment {
        double ms;
        int logoAlpha;
        bool barking;
        bool logoShowing;
    };
    // Alphas are truncated: halfway through a fade, 255 / 2 gives 127, and 10 ms before the logo
    // is gone, 255 × 0.01 = 2.55 gives 2. The bark is on from 2510 through 2840 and off again at
    // 2850.
    const Moment moments[] = {
        {1000, 127, false, true}, {2500, 255, false, true}, {2510, 255, true, true},
        {2840, 255, true, true},  {2850, 255, false, true}, {4500, 127, false, true},
        {4990, 2, false, true},   {5000, 0, false, false},  {7000, 0, false, false},
    };
    TitleSequence sequence;
    for (const Moment& m : moments) {
        runUntil(sequence, m.ms);
        EXPECT_EQ(sequence.logoAlpha(), m.logoAlpha) << m.ms;
        EXPECT_EQ(sequence.barking(), m.barking) << m.ms;
        EXPECT_EQ(sequence.logoShowing(), m.logoShowing) << m.ms;
        if (m.logoShowing) {
            // The title's alpha stays 0 while the logo shows.
            EXPECT_EQ(sequence.titleAlpha(), 0) << "the title waits for the logo";
        }
    }
}

TEST(TitleSequenceTest, TitleFadesInThenWordsWaitTwoFramesAndFlyToRest) {
    TitleSequence sequence;
    runUntil(sequence, 5000);
    // At 5000 ms the title clock already reads 10, so it runs 4990 ms behind the logo clock.
    EXPECT_DOUBLE_EQ(sequence.titleTimer(), 10.0) << "the title clock starts with the logo's last frame";
    runUntil(sequence, 5240);
    // The title clock reads 250 ms here; at half of a 500 ms fade, 127.5 truncates to 127.
    EXPECT_EQ(sequence.titleAlpha(), 127);
    runUntil(sequence, 5490);
    EXPECT_EQ(sequence.titleAlpha(), 255);

    // For two frames after the title is opaque, the first word stays at its starting x of 900.
    for (int frame = 0; frame < 2; ++frame) {
        sequence.step(kStepSeconds);
        EXPECT_DOUBLE_EQ(sequence.words()[0].x, 900.0) << "opaque frame " << frame;
    }
    sequence.step(kStepSeconds);
    // 20 pixels (2000 a second for 10 ms) along the line from (900, 900) to (53, 43).
    const double dx = 53.0 - 900.0, dy = 43.0 - 900.0, length = std::hypot(dx, dy);
    EXPECT_NEAR(sequence.words()[0].x, 900.0 + dx / length * 20.0, 1e-9);
    EXPECT_NEAR(sequence.words()[0].y, 900.0 + dy / length * 20.0, 1e-9);

    runUntil(sequence, 7000);
    for (int i = 0; i < TitlePictures::kWords; ++i) {
        // Exact equality: by 7000 ms the words sit exactly at their resting places.
        EXPECT_EQ(sequence.words()[i].x, TitlePictures::kWordsAtRest[i].x) << "word " << i;
        EXPECT_EQ(sequence.words()[i].y, TitlePictures::kWordsAtRest[i].y) << "word " << i;
    }
    EXPECT_FALSE(sequence.timedOut());
    runUntil(sequence, 7500);
    // Time-out needs the clock to pass 7500 ms, so one more step sets it.
    EXPECT_FALSE(sequence.timedOut()) << "7.5 s exactly is not yet past";
    sequence.step(kStepSeconds);
    EXPECT_TRUE(sequence.timedOut());
}

}  // namespace
}  // namespace vantrell
