/*
 * Draws into a headless 800 by 600 window cleared to black, then reads single pixels back to pin
 * down where shapes, text and pictures land. This covers their one-pixel offsets and their
 * clipping at the frame edges. A derived fixture writes a plain white font sheet and glyph table
 * to a temporary folder and loads them, so text widths and line breaks follow from fixed
 * five-pixel glyphs. Text blocks are checked through their break offsets, lines, total height and
 * scroll offset.
 */
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <filesystem>

#include "media/Font.h"
#include "media/GlyphTable.h"
#include "media/HeadlessKit.h"
#include "media/Picture.h"
#include "media/WrappedText.h"

namespace vantrell {
namespace {

constexpr uint32_t kWhite = 0xffffff;
constexpr uint32_t kBlack = 0x000000;

class DrawingTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(kit.createWindow(800, 600, 32, true, "test"));
        canvas.clearScreen(colourBlack);
    }
    HeadlessKit kit;
    Picture canvas{kit};
};

TEST_F(DrawingTest, FillCoversItsCornersLeftAndTopInclusive) {
    // The arguments are two corners, not a size. The lit area is x 10..29 and y 20..39, so the
    // right and bottom coordinates are left out.
    canvas.fillRect(10, 20, 30, 40, colourWhite);
    EXPECT_EQ(kit.readPixel(10, 20), kWhite);
    EXPECT_EQ(kit.readPixel(29, 39), kWhite);
    EXPECT_EQ(kit.readPixel(30, 20), kBlack);
    EXPECT_EQ(kit.readPixel(10, 40), kBlack);
    EXPECT_EQ(kit.readPixel(9, 20), kBlack);
}

TEST_F(DrawingTest, RectangleOutlineClosesItsLastCorner) {
    canvas.rectangle(100, 100, 110, 120, colourWhite);
    EXPECT_EQ(kit.readPixel(100, 100), kWhite);
    EXPECT_EQ(kit.readPixel(110, 100), kWhite);
    EXPECT_EQ(kit.readPixel(110, 121), kWhite);  // the right edge runs one pixel past the bottom
    // The outline leaves the inside untouched.
    EXPECT_EQ(kit.readPixel(105, 110), kBlack);
}

TEST_F(DrawingTest, FilledCircleIsClippedToTheWindowRows) {
    canvas.filledCircle(400, 590, 20, colourWhite);
    // Rows 570..599 are lit on the centre column. The top reaches cy - r = 570, and the rows past
    // 599 are cut off.
    EXPECT_EQ(kit.readPixel(400, 569), kBlack);
    EXPECT_EQ(kit.readPixel(400, 570), kWhite);
    EXPECT_EQ(kit.readPixel(400, 599), kWhite);
    // Column 419 lit and column 421 dark put the right edge just short of cx + r + 1.
    EXPECT_EQ(kit.readPixel(419, 590), kWhite);
    EXPECT_EQ(kit.readPixel(421, 590), kBlack);
}

TEST_F(DrawingTest, FilledCircleEntirelyOffScreenDrawsNothing) {
    // 625 - 20 lies below the last row, 599, and -25 + 20 lies above row 0, so each circle clips
    // to nothing.
    canvas.filledCircle(400, 625, 20, colourWhite);
    canvas.filledCircle(400, -25, 20, colourWhite);
    for (int x = 380; x <= 420; x += 5) {
        EXPECT_EQ(kit.readPixel(x, 599), kBlack);
        EXPECT_EQ(kit.readPixel(x, 0), kBlack);
    }
}

TEST_F(DrawingTest, CircleOutlineSitsOneRowBelowItsCentre) {
    canvas.circle(200, 200, 10, colourWhite);
    EXPECT_EQ(kit.readPixel(200, 211), kWhite);  // bottom point at cy + 1 + r
    EXPECT_EQ(kit.readPixel(200, 191), kWhite);  // top point at cy + 1 - r
    EXPECT_EQ(kit.readPixel(210, 201), kWhite);
    // The centre stays dark, so only the outline is drawn.
    EXPECT_EQ(kit.readPixel(200, 201), kBlack);
}

// A font whose every glyph is 5 pixels wide, so widths are easy to reason about:
// n characters with spacing 1 measure 6n - 1.
class FixtureFont : public DrawingTest {
protected:
    void SetUp() override {
        DrawingTest::SetUp();
        folder = std::filesystem::temp_directory_path() / ("vantrell-font-" + std::to_string(::getpid()));
        std::filesystem::create_directories(folder);
        // A 320 by 10 sheet filled opaque white, so every glyph drawn from it is a solid white
        // block.
        SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 5 * 64, 10, 32, SDL_PIXELFORMAT_ARGB8888);
        SDL_FillRect(surface, nullptr, 0xffffffff);
        IMG_SavePNG(surface, (folder / "font.png").c_str());
        SDL_FreeSurface(surface);
        std::vector<Glyph> glyphs;
        const std::string chars = "abcdefghijklmnopqrstuvwxyz ";
        for (size_t i = 0; i < chars.size(); ++i) {
            // Glyph i covers columns i*5 to i*5+4 of the sheet and rows 0 to 9; the 27 characters
            // need 135 of the 320 columns.
            const auto left = static_cast<int16_t>(i * 5);
            glyphs.push_back(Glyph{static_cast<int16_t>(chars[i]), left, 0, static_cast<int16_t>(left + 4), 9, 5, 10});
        }
        ASSERT_TRUE(GlyphTable::write((folder / "font.glyphs").string(), glyphs));
        ASSERT_TRUE(font.load(kit, (folder / "font.png").string(), (folder / "font.glyphs").string(), 10, 1));
    }
    void TearDown() override { std::filesystem::remove_all(folder); }

    std::filesystem::path folder;
    Font font;
};

TEST_F(FixtureFont, WidthsIncludeSpacingAndThePlacementPixel) {
    // kitWidth("abc") is 3 × 5 plus two gaps of 1, which is 17. width() adds the placement pixel,
    // so even empty text measures 1.
    EXPECT_EQ(font.kitWidth("abc"), 17);
    EXPECT_EQ(font.width("abc"), 18);
    EXPECT_EQ(font.charWidth('a'), 5);
    EXPECT_EQ(font.width(""), 1);
}

TEST_F(FixtureFont, TextLandsOneRightAndThreeDown) {
    font.drawText(100, 100, "a");
    EXPECT_EQ(kit.readPixel(100, 103), kBlack);
    EXPECT_EQ(kit.readPixel(101, 102), kBlack);
    // A glyph drawn at (100, 100) covers x 101..105 and y 103..112.
    EXPECT_EQ(kit.readPixel(101, 103), kWhite);
    EXPECT_EQ(kit.readPixel(105, 112), kWhite);
}

TEST_F(FixtureFont, AlignedTextCentresAndEndsInItsSpan) {
    font.drawTextAligned(100, 200, 40, "ab", TextAlign::Right, 1.0);  // 11 wide, ends at x 139
    // Lit columns 128..138 are the 11 pixels of "ab", and column 139 is dark.
    EXPECT_EQ(kit.readPixel(138, 203), kWhite);
    EXPECT_EQ(kit.readPixel(139, 203), kBlack);
    EXPECT_EQ(kit.readPixel(128, 203), kWhite);
    EXPECT_EQ(kit.readPixel(127, 203), kBlack);
    // Centred in a span narrower than the text, it starts left of x.
    font.drawTextAligned(300, 300, 5, "abc", TextAlign::Centre, 1.0);
    EXPECT_EQ(kit.readPixel(296, 303), kWhite);
}

TEST_F(FixtureFont, PicturesHangingOffTheFrameStillShowTheirVisiblePart) {
    Picture strip(kit);
    ASSERT_TRUE(strip.load((folder / "font.png").string()));  // 320 x 10, all white
    // At (-310, -5), only the sheet's last 10 columns and its lower 5 rows fall in the frame: x
    // 0..9 and y 0..4.
    strip.draw(-310, -5);
    EXPECT_EQ(kit.readPixel(0, 0), kWhite);
    EXPECT_EQ(kit.readPixel(9, 4), kWhite);
    EXPECT_EQ(kit.readPixel(10, 0), kBlack);
    strip.draw(-400, 100);  // wholly off the frame
    EXPECT_EQ(kit.readPixel(0, 100), kBlack);
    // Turned a quarter about its centre (800, -145), the strip stands upright across
    // x 795..804 and y -305..14: only its bottom corner reaches into the frame.
    kit.blitRotated(*strip.image(), KitRect{0, 0, 320, 10}, 640, -150, 90, 1.0, 1.0);
    EXPECT_EQ(kit.readPixel(797, 5), kWhite);
    EXPECT_EQ(kit.readPixel(797, 20), kBlack);
    EXPECT_EQ(kit.readPixel(790, 5), kBlack);
}

struct WrapCase {
    const char* text;
    int width;
    std::vector<int> breaks;
};

TEST_F(FixtureFont, WrapsAtSpacesNewlinesAndCutsOverlongWords) {
    // Breaks are the end offsets of each line in the text. At width 41, "aaa bbb" is 7 characters
    // and 6 × 7 − 1 = 41, so the first line ends after its space at offset 8 and the second at 11.
    // Empty text still gives one line, ending at 0.
    const WrapCase cases[] = {
        {"aaa bbb ccc", 41, {8, 11}},
        {"aaa bbb ccc", 100, {11}},
        {"ab\ncd", 100, {2, 5}},
        // One word wider than the block: single characters until the rest fits.
        {"abcdefgh", 17, {1, 2, 3, 4, 8}},
        {"", 50, {0}},
    };
    for (const WrapCase& c : cases) {
        WrappedText block(c.text, 0, 0, c.width, 100, font, ClipBand{0, 0, 800, 600});
        EXPECT_EQ(block.breaks(), c.breaks) << c.text << " in " << c.width;
    }
}

TEST_F(FixtureFont, WrappedLinesDropLeadingSpacesAndScrollByPixels) {
    // The block sits at (10, 10) and is 41 wide and 26 high, so it shows two of its three lines at
    // once.
    WrappedText block("aaa bbb ccc ddd eee", 10, 10, 41, 26, font, ClipBand{0, 0, 800, 600});
    ASSERT_EQ(block.lines().size(), 3u);
    EXPECT_EQ(block.lines()[1], "ccc ddd ");
    // Three lines make 39 pixels, 13 each.
    EXPECT_EQ(block.totalHeight(), 39);
    EXPECT_TRUE(block.atTop());
    EXPECT_FALSE(block.atBottom());
    // The block is 39 − 26 = 13 pixels taller than its view, and 14 scrolls are enough to cover
    // that overflow.
    for (int i = 0; i < 14; ++i) block.scrollDown();
    EXPECT_TRUE(block.atBottom());
    block.scrollToTop();
    // Scrolling up at the top is held at offset 0.
    block.scrollUp();
    EXPECT_EQ(block.offset(), 0);
}

}  // namespace
}  // namespace vantrell
