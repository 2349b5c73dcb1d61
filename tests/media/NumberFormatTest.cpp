/*
 * Pins the exact text of the money, decimal and figure formatters, the conversions between int and
 * text, and half-away-from-zero rounding, each against a table of inputs and expected strings.
 */
#include "media/NumberFormat.h"

#include <gtest/gtest.h>

namespace vantrell {
namespace {

struct MoneyCase {
    double amount;
    bool withCents;
    bool fullMillions;
    const char* expected;
};

TEST(FormatMoney, WritesEveryDocumentedShape) {
    // withCents adds two decimals; with fullMillions false, amounts of a million and over switch
    // to the Million form with two truncated decimals.
    const MoneyCase cases[] = {
        {0, false, true, "0"},
        {7, false, true, "7"},
        {999, false, true, "999"},
        {1000, false, true, "1,000"},
        {1005, false, true, "1,005"},
        {100500, false, true, "100,500"},
        {1234567, false, true, "1,234,567"},
        {1000000, false, false, "1.00 Million"},
        {12345678, false, false, "12.34 Million"},  // truncated, not rounded
        {999999999, false, false, "999.99 Million"},
        {5.07, true, true, "5.07"},
        {1234.5, true, true, "1,234.50"},
        {-250, false, true, "-250"},
        {-1234567, false, true, "-1,234,567"},
        // Digits above the hundred-millions are not printed.
        {1234567890, false, true, "234,567,890"},
    };
    for (const MoneyCase& c : cases) {
        EXPECT_EQ(formatMoney(c.amount, c.withCents, c.fullMillions), c.expected) << c.amount;
    }
}

TEST(FormatDecimal, TwoTruncatedDigitsAndTheCeiling) {
    // Decimals are cut rather than rounded, so 7.999 gives 7.99; amounts from 1e12 upwards print
    // "too much", while 999999999999 still prints in full.
    const std::pair<double, const char*> cases[] = {
        {12.5, "12.50"}, {-3.25, "-3.25"}, {0.05, "0.05"}, {7.999, "7.99"},
        {5e12, "too much"}, {1e12, "too much"}, {999999999999.0, "999999999999.00"},
        // A negative amount above -1 keeps its sign.
        {-0.5, "-0.50"},
    };
    for (const auto& [amount, expected] : cases) EXPECT_EQ(formatDecimal(amount), expected) << amount;
}

TEST(FormatFigure, SeparatedRoundedAndWithoutTrailingZeros) {
    // Unlike formatDecimal, formatFigure rounds to two places and drops trailing zeros: 999.999
    // becomes 1,000, 0.005 becomes 0.01, and -0.001 becomes a plain 0 with no sign.
    const std::pair<double, const char*> cases[] = {
        {2.6, "2.6"},        {1.0 / 2.6, "0.38"}, {10000, "10,000"}, {1234567.891, "1,234,567.89"},
        {0.005, "0.01"},     {0.004, "0"},        {-12.5, "-12.5"},  {100, "100"},
        {-0.001, "0"},       {999.999, "1,000"},
    };
    for (const auto& [value, expected] : cases) EXPECT_EQ(formatFigure(value), expected) << value;
}

TEST(NumberText, ConversionsBothWays) {
    EXPECT_EQ(intToText(-42), "-42");
    const std::pair<const char*, int> cases[] = {
        {"42", 42}, {"42abc", 42}, {"abc", 0}, {"", 0}, {"-7", -7}, {"  15", 15}, {"99999999999", 2147483647},
    };
    for (const auto& [text, expected] : cases) EXPECT_EQ(textToInt(text), expected) << text;
}

TEST(Rounding, HalfGoesAwayFromZero) {
    // Ties move away from zero in both directions, so 2.5 gives 3 and -2.5 gives -3, while 2.49
    // and -2.49 stay at 2 and -2.
    const std::pair<double, double> cases[] = {{2.5, 3}, {-2.5, -3}, {2.49, 2}, {-2.49, -2}, {0.5, 1}, {-0.5, -1}, {0, 0}};
    for (const auto& [value, expected] : cases) EXPECT_EQ(roundHalfAway(value), expected) << value;
}

}  // namespace
}  // namespace vantrell
