/*
 * Builds the on-screen text for credit amounts, decimals and catalogue figures, and parses
 * integers back. formatMoney writes each digit through digit(), which scales by a power of ten and
 * floors, and adds separators by magnitude. The cent digits and formatDecimal share a small nudge
 * against binary error.
 */
#include "media/NumberFormat.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace vantrell {

namespace {

// Binary doubles hold 5.07 as 5.0699999...; a nudge far below a cent keeps the written digits.
constexpr double kCentNudge = 1e-6;

// The k-th decimal digit of the integer part (k >= 0), or the -k-th after the point.
char digit(double x, int k) {
    // Digits after the point get the nudge: 5.07 * 100 is 506.999..., which becomes 507 after the
    // nudge, so digit -2 is 7, not 6.
    const double scaled =
        k >= 0 ? std::floor(x / std::pow(10.0, k)) : std::floor(x * std::pow(10.0, -k) + kCentNudge);
    return static_cast<char>('0' + static_cast<int>(std::fmod(scaled, 10.0)));
}

}  // namespace

std::string formatMoney(double x, bool withCents, bool fullMillions) {
    std::string out;
    if (x < 0) {
        out += '-';
        x = -x;
    }
    // These are the millions digits. Nothing above 10^8 is written, so 1,234,567,890 reads
    // 234,567,890.
    for (int k = 8; k >= 6; --k) {
        if (x >= std::pow(10.0, k)) out += digit(x, k);
    }
    // Short-form example: 12,345,678 writes "12", ".", "34" and stops as "12.34 Million".
    const bool shortForm = x >= 1e6 && !fullMillions;
    if (x >= 1e6) out += fullMillions ? ',' : '.';
    // A digit is written only once x reaches its place, so the text has no leading zeros.
    for (int k = 5; k >= 4; --k) {
        if (x >= std::pow(10.0, k)) out += digit(x, k);
    }
    if (shortForm) return out + " Million";
    if (x >= 1000) {
        out += digit(x, 3);
        out += ',';
    }
    if (x >= 100) out += digit(x, 2);
    if (x >= 10) out += digit(x, 1);
    out += digit(x, 0);
    if (withCents) {
        out += '.';
        out += digit(x, -1);
        out += digit(x, -2);
    }
    return out;
}

std::string formatDecimal(double x) {
    if (x >= 1e12) return "too much";
    // Truncates toward zero, and the cents use the absolute value, so -3.25 gives -3 and 25.
    const auto whole = static_cast<int64_t>(x);
    const int cents = static_cast<int>(std::fmod(std::fabs(x) * 100.0 + kCentNudge, 100.0));
    char buffer[48];
    // A value between -1 and 0 has no sign in its integer part; keep it in the text.
    const char* sign = (x < 0 && whole == 0) ? "-" : "";
    std::snprintf(buffer, sizeof buffer, "%s%lld.%02d", sign, static_cast<long long>(whole), cents);
    return buffer;
}

std::string intToText(int value) {
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "%i", value);
    return buffer;
}

std::string formatFigure(double value) {
    // Example: 2.604 becomes 260 hundredths, giving "2" and cents "60", and the trailing zero is
    // dropped to give "2.6".
    const double hundredths = roundHalfAway(value * 100.0);
    const bool negative = hundredths < 0;
    const auto total = static_cast<long long>(std::fabs(hundredths));
    std::string whole = std::to_string(total / 100);
    // Commas go in from the right every three digits, so "1234567" becomes "1,234,567".
    for (int at = static_cast<int>(whole.size()) - 3; at > 0; at -= 3) whole.insert(static_cast<size_t>(at), ",");
    std::string text = (negative ? "-" : "") + whole;
    const int cents = static_cast<int>(total % 100);
    if (cents != 0) {
        char fraction[4];
        std::snprintf(fraction, sizeof fraction, "%02d", cents);
        std::string digits = fraction;
        if (digits.back() == '0') digits.pop_back();
        text += "." + digits;
    }
    return text;
}

int textToInt(const std::string& text) {
    const long value = std::strtol(text.c_str(), nullptr, 10);
    // Clamps to the int range before narrowing from long.
    return static_cast<int>(std::clamp<long>(value, INT32_MIN, INT32_MAX));
}

double roundHalfAway(double value) { return value < 0 ? -std::floor(-value + 0.5) : std::floor(value + 0.5); }

double distance(double x1, double y1, double x2, double y2) { return std::hypot(x2 - x1, y2 - y1); }

}  // namespace vantrell
