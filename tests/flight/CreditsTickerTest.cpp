/*
 * Checks the credits ticker: after a gain it rings the cash sound once and shows a balance
 * counting up from the old one over 2.5 seconds, then hides it and clears the gain.
 */
#include <gtest/gtest.h>

#include "flight/CreditsTicker.h"

namespace vantrell {
namespace {

// One expected result of a 0.5 s step: whether the cash sound plays, whether a value shows, and
// which.
struct TickerStep {
    double elapsed;  // seconds since the gain when the step runs
    bool cash;
    bool shows;
    double shown;
};

TEST(CreditsTicker, CountsUpFromTheOldBalanceForTwoAndAHalfSeconds) {
    CreditsTicker ticker;
    EXPECT_FALSE(ticker.step(5000, 0.5).shown);  // nothing before the first payment
    ticker.addGain(1000);
    // Balance 5000 after a gain of 1000 starts the count at 4000 and adds 200 per half-second
    // step.
    const TickerStep steps[] = {
        {0.0, true, true, 4000},  {0.5, false, true, 4200}, {1.0, false, true, 4400},
        {1.5, false, true, 4600}, {2.0, false, true, 4800}, {2.5, false, false, 0},
    };
    for (const TickerStep& s : steps) {
        const CreditsTicker::Frame frame = ticker.step(5000, 0.5);
        EXPECT_EQ(frame.cashSound, s.cash) << s.elapsed;
        ASSERT_EQ(frame.shown.has_value(), s.shows) << s.elapsed;
        if (s.shows) {
            EXPECT_DOUBLE_EQ(*frame.shown, s.shown) << s.elapsed;
        }
    }
    EXPECT_EQ(ticker.gain(), 0.0);
}

}  // namespace
}  // namespace vantrell
