/*
 * Checks that Letterbox fits an 800 by 600 frame into each window size by filling one side,
 * keeping the 4:3 shape and centring it, and that window points map back into frame pixels,
 * clamped to the frame's edges.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "media/Letterbox.h"

namespace vantrell {
namespace {

struct OutputCase {
    int width;
    int height;
};

class LetterboxCases : public ::testing::TestWithParam<OutputCase> {};

TEST_P(LetterboxCases, TheFrameFitsCentredWithItsShapeAndThePointerMapsWithinAPixel) {
    const OutputCase c = GetParam();
    const Letterbox box(800, 600, c.width, c.height);
    EXPECT_TRUE(box.width() == c.width || box.height() == c.height);
    EXPECT_LE(box.width(), c.width);
    EXPECT_LE(box.height(), c.height);
    EXPECT_NEAR(static_cast<double>(box.width()) / box.height(), 4.0 / 3.0, 0.01);
    // Compares the left bar with the right bar; when the spare width is odd, rounding can leave
    // them one pixel apart.
    EXPECT_LE(std::abs(box.x() - (c.width - box.x() - box.width())), 1);
    EXPECT_LE(std::abs(box.y() - (c.height - box.y() - box.height())), 1);
    EXPECT_LT(box.worstMappingError(), 1.0);
}

INSTANTIATE_TEST_SUITE_P(WindowSizes, LetterboxCases,
                         ::testing::Values(OutputCase{800, 600}, OutputCase{1920, 1080},
                                           OutputCase{1024, 768}, OutputCase{1366, 768}, OutputCase{640, 480},
                                           OutputCase{1000, 1000}, OutputCase{333, 777}));

TEST(Letterbox, APointerOnTheBarsStaysOnTheNearestFrameEdge) {
    const Letterbox box(800, 600, 1920, 1080);  // bars left and right
    int x = -1;
    int y = -1;
    // At 1920 by 1080 the frame scales by 1.8 to 1440 by 1080, leaving 240-pixel bars; x=10 lies
    // on the left bar and clamps to column 0, and y=540 maps to 540/1.8 = 300.
    box.toFrame(10.0, 540.0, x, y);
    EXPECT_EQ(x, 0);
    EXPECT_EQ(y, 300);
    box.toFrame(1910.0, 1079.5, x, y);
    EXPECT_EQ(x, 799);
    EXPECT_EQ(y, 599);
}

}  // namespace
}  // namespace vantrell
