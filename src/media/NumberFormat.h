#pragma once

#include <string>

namespace vantrell {

// Every credit amount on screen. Amounts of a billion and more lose their top digits;
// in the short form millions read "12.34 Million" (truncated, never rounded).
std::string formatMoney(double amount, bool withCents, bool fullMillions);
// Integer part, ".", two truncated digits; "too much" from 1e12 up.
std::string formatDecimal(double amount);
std::string intToText(int value);
// A catalogue figure for reading: thousands separated, at most two decimals (rounded half away
// from zero), no trailing zeros: 2.6, 0.38, 10,000.
std::string formatFigure(double value);
// Base 10, leading digits only (after optional blanks and sign); 0 when there are none.
int textToInt(const std::string& text);
// Rounds half away from zero.
double roundHalfAway(double value);
double distance(double x1, double y1, double x2, double y2);

}  // namespace vantrell
