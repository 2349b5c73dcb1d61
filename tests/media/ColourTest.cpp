/*
 * Checks each named palette colour against its packed 0xBBGGRR value, and unpacking back to bytes
 * and to fractions of 255.
 */
#include "media/Colour.h"

#include <gtest/gtest.h>

namespace vantrell {
namespace {

// Packed values as 0xBBGGRR (red in the low byte).
TEST(Palette, PacksByTruncatingEachFraction) {
    const std::pair<Colour, uint32_t> cases[] = {
        {colourGreen, 0x00ff00},     {colourDarkGreen, 0x00a900}, {colourMidRed, 0x0000a9},
        {colourGrey, 0x7f7f7f},      {colourGrey1, 0x282828},     {colourGrey2, 0x545454},
        {colourGrey3, 0xa8a8a8},     {colourGrey4, 0xd3d3d3},     {colourNavy1, 0x2a0000},
        {colourNavy2, 0x540000},     {colourNavy5, 0xd40000},     {colourPale1, 0xff2a2a},
        {colourPale5, 0xffd4d4},     {colourPanelBlue, 0xff6633}, {colourPanelDark, 0x660000},
        {colourDarkRed, 0x0000cc},   {colourBlue, 0xff0000},      {colourRed, 0x0000ff},
    };
    // A Colour compares directly with a uint32_t, and a mismatch prints the expected value in hex.
    for (const auto& [colour, packed] : cases) EXPECT_EQ(colour, packed) << std::hex << packed;
}

TEST(Palette, UnpacksToBytesAndFractions) {
    // 0xff6633, with red in the low byte, unpacks to red 0x33, green 0x66 and blue 0xff.
    const ColourBytes b = unpackBytes(colourPanelBlue);
    EXPECT_EQ(b.r, 0x33);
    EXPECT_EQ(b.g, 0x66);
    EXPECT_EQ(b.b, 0xff);
    // Grey packs to 0x7f per channel, so each fraction is 127/255, just under a half.
    const ColourFractions f = unpackFractions(colourGrey);
    EXPECT_DOUBLE_EQ(f.r, 127.0 / 255.0);
    EXPECT_DOUBLE_EQ(f.b, 127.0 / 255.0);
}

}  // namespace
}  // namespace vantrell
