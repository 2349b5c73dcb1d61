/*
 * Packs three colour fractions into one integer and unpacks them back to bytes or fractions, and
 * names the palette built this way. Packing truncates, so a round trip loses a little: 0.5 packs
 * to 127, which unpacks to 127/255, about 0.498. Packing needs no run-time work, so the palette is
 * fixed at compile time.
 */
#pragma once

#include <cstdint>

namespace vantrell {

// A packed colour: red in bits 0-7, green 8-15, blue 16-23. Built from fractions by
// truncating fraction x 255, so 0.666 gives a9 and 0.5 gives 7f.
using Colour = uint32_t;

// The three channels as 0..255 bytes, taken from a packed colour.
struct ColourBytes {
    uint8_t r = 0;
    uint8_t g = 0;
    uint8_t b = 0;
};

// The three channels as 0..1 fractions, each byte divided by 255.
struct ColourFractions {
    double r = 0.0;
    double g = 0.0;
    double b = 0.0;
};

// Each fraction is expected in 0..1; 1 gives 255, the most a channel's 8 bits hold. Example: (0.2,
// 0.4, 1) gives 51, 102 and 255, packed as 0xff6633.
constexpr Colour packColour(double r, double g, double b) {
    return static_cast<Colour>(static_cast<uint32_t>(r * 255.0) | (static_cast<uint32_t>(g * 255.0) << 8) |
                               (static_cast<uint32_t>(b * 255.0) << 16));
}

// Masks each channel's byte back out of its bit range.
constexpr ColourBytes unpackBytes(Colour c) {
    return ColourBytes{static_cast<uint8_t>(c & 0xff), static_cast<uint8_t>((c >> 8) & 0xff),
                       static_cast<uint8_t>((c >> 16) & 0xff)};
}

// Divides each unpacked byte by 255, so 0xff gives exactly 1.0.
constexpr ColourFractions unpackFractions(Colour c) {
    const ColourBytes b = unpackBytes(c);
    return ColourFractions{b.r / 255.0, b.g / 255.0, b.b / 255.0};
}

// The palette every screen draws with.
inline constexpr Colour colourGreen = packColour(0, 1, 0);
inline constexpr Colour colourDarkGreen = packColour(0, 0.666, 0);
inline constexpr Colour colourRed = packColour(1, 0, 0);
inline constexpr Colour colourMidRed = packColour(0.666, 0, 0);
inline constexpr Colour colourGrey = packColour(0.5, 0.5, 0.5);
inline constexpr Colour colourWhite = packColour(1, 1, 1);
// These grey steps truncate too: 0.16 gives 40 per channel and 0.83 gives 211.
inline constexpr Colour colourGrey1 = packColour(0.16, 0.16, 0.16);
inline constexpr Colour colourGrey2 = packColour(0.33, 0.33, 0.33);
inline constexpr Colour colourGrey3 = packColour(0.66, 0.66, 0.66);
inline constexpr Colour colourGrey4 = packColour(0.83, 0.83, 0.83);
inline constexpr Colour colourBlack = packColour(0, 0, 0);
inline constexpr Colour colourNavy1 = packColour(0, 0, 0.166);
inline constexpr Colour colourNavy2 = packColour(0, 0, 0.333);
inline constexpr Colour colourNavy3 = packColour(0, 0, 0.5);
inline constexpr Colour colourNavy4 = packColour(0, 0, 0.666);
inline constexpr Colour colourNavy5 = packColour(0, 0, 0.833);
inline constexpr Colour colourBlue = packColour(0, 0, 1);
inline constexpr Colour colourPale1 = packColour(0.166, 0.166, 1);
inline constexpr Colour colourPale2 = packColour(0.333, 0.333, 1);
inline constexpr Colour colourPale3 = packColour(0.5, 0.5, 1);
inline constexpr Colour colourPale4 = packColour(0.666, 0.666, 1);
inline constexpr Colour colourPale5 = packColour(0.833, 0.833, 1);
inline constexpr Colour colourPanelBlue = packColour(0.2, 0.4, 1);
inline constexpr Colour colourPanelDark = packColour(0, 0, 0.4);
inline constexpr Colour colourDarkRed = packColour(0.8, 0, 0);

}  // namespace vantrell
