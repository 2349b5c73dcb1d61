#include <algorithm>
#include <climits>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "UiFixture.h"
#include "media/Font.h"
#include "media/Picture.h"
#include "ui/ListBox.h"
#include "ui/TextPanel.h"

namespace vantrell {
namespace {

// Text must keep this many clear pixels from a box's frame and its corner brackets, in
// every direction, so a line never reads as touching them.
constexpr int kClearPixels = 3;

// The frame as drawn, read back from the screenshot it would be.
class FramePixels {
public:
    FramePixels(HeadlessKit& kit, const std::filesystem::path& folder) {
        std::filesystem::create_directories(folder);
        const std::string path = (folder / "padding.png").string();
        read_ = kit.saveScreenshot(path) && kit.loadPixels(path, pixels_, width_, height_);
    }
    bool read() const { return read_; }
    uint32_t at(int x, int y) const { return pixels_[static_cast<size_t>(y * width_ + x)] & 0xFFFFFF; }
    // The skin's blue: the frame, its brackets and the scroller's edges.
    bool frame(int x, int y) const {
        const int r = (at(x, y) >> 16) & 0xff, b = at(x, y) & 0xff;
        return b > r + 60;
    }
    // The fonts are white and grey.
    bool text(int x, int y) const {
        const int r = (at(x, y) >> 16) & 0xff, g = (at(x, y) >> 8) & 0xff, b = at(x, y) & 0xff;
        return r > 40 && std::abs(r - b) < 40 && std::abs(g - b) < 40;
    }

private:
    bool read_ = false;
    std::vector<uint32_t> pixels_;
    int width_ = 0;
    int height_ = 0;
};

struct Box {
    int left, top, right, bottom;
};

// The clear pixels between text and frame, and the text pixel nearest the frame.
struct Gap {
    int clear = -1;
    int x = -1;
    int y = -1;
};

std::ostream& operator<<(std::ostream& out, const Gap& gap) {
    return out << gap.clear << " clear pixels, text at (" << gap.x << ", " << gap.y << ")";
}

// The smallest Chebyshev distance from a text pixel inside the text area to a frame pixel
// of the box (one pixel around it included), less one. The clear count stays -1 when the
// area holds no text at all, so a blank drawing cannot pass.
Gap clearPixelsToFrame(const FramePixels& pixels, const Box& box, const Box& textArea) {
    std::vector<std::pair<int, int>> frame;
    for (int y = box.top - 1; y <= box.bottom + 1; ++y) {
        for (int x = box.left - 1; x <= box.right + 1; ++x) {
            if (pixels.frame(x, y)) frame.emplace_back(x, y);
        }
    }
    Gap gap;
    for (int y = textArea.top; y <= textArea.bottom; ++y) {
        for (int x = textArea.left; x <= textArea.right; ++x) {
            if (!pixels.text(x, y)) continue;
            int nearest = INT_MAX;
            for (const auto& [fx, fy] : frame)
                nearest = std::min(nearest, std::max(std::abs(fx - x), std::abs(fy - y)));
            if (gap.clear < 0 || nearest - 1 < gap.clear) gap = Gap{nearest - 1, x, y};
        }
    }
    return gap;
}

// Words that reach every edge: capitals and descenders, wide and narrow letters, lines
// filled up to the wrapping width.
std::string edgeWords(int count) {
    const char* words[] = {"Wj", "jury", "Alexander", "WWW", "gypsy", "J", "quay", "Tiny", "MW"};
    std::string text;
    for (int i = 0; i < count; ++i) text += std::string(i ? " " : "") + words[i % 9];
    return text;
}

class TextPaddingTest : public UiFixture {
protected:
    void clear() { game->canvas->clearScreen(colourBlack); }
};

struct PanelCase {
    const char* what;
    Font Fonts::*font;
    int words;
    int scrolledPixels;
};

// A message box, a mission description: 300 x 150 at (200, 200), short and long texts, at
// the top and scrolled so that lines are cut at both edges of the box.
TEST_F(TextPaddingTest, TextPanelTextKeepsClearOfTheFrameAndItsBrackets) {
    const PanelCase cases[] = {
        {"short text, medium font", &Fonts::mediumFont, 12, 0},
        {"short text, text font", &Fonts::textFont, 12, 0},
        {"long text at the top", &Fonts::mediumFont, 200, 0},
        {"long text scrolled by part of a line", &Fonts::mediumFont, 200, 23},
        {"long text scrolled, small font", &Fonts::smallFont, 200, 31},
    };
    for (const PanelCase& c : cases) {
        TextPanel panel(*game, 300, 150, 200, 200, 0, 0, edgeWords(c.words), (*game->fonts).*c.font);
        for (int i = 0; i < c.scrolledPixels; ++i) panel.block().scrollDown();
        clear();
        panel.draw();
        const FramePixels pixels(kit, folder);
        ASSERT_TRUE(pixels.read());
        // The scroller's arrows are pictures with white in them: text stops left of them.
        const int textRight = panel.scrollable() ? 500 - 16 : 500;
        const Gap gap = clearPixelsToFrame(pixels, {200, 200, 500, 350}, {200, 200, textRight, 350});
        EXPECT_GE(gap.clear, kClearPixels) << c.what << ": " << gap;
    }
}

struct ListCase {
    const char* what;
    Font Fonts::*font;
    int height;
};

// A full list with text in all three columns, each row starting and ending on letters that
// reach their cell's edges; one list exactly a whole number of rows high.
TEST_F(TextPaddingTest, ListRowsKeepClearOfTheFrame) {
    const ListCase cases[] = {
        {"medium font", &Fonts::mediumFont, 200},
        {"medium font, whole rows", &Fonts::mediumFont, 15 * 13},
        {"small font, whole rows", &Fonts::smallFont, 13 * 10},
        {"text font, whole rows", &Fonts::textFont, 18 * 8},
        {"text font, whole rows and the inset", &Fonts::textFont, 18 * 8 + 3},
    };
    for (const ListCase& c : cases) {
        Font& font = (*game->fonts).*c.font;
        ListBox list(*game, 300, c.height, 200, 200, 0, 0, font, 150);
        for (int i = 0; i < 20; ++i) list.addRow("Wjg Jury", "gyW", "9,999 jW");
        clear();
        list.draw();
        const FramePixels pixels(kit, folder);
        ASSERT_TRUE(pixels.read());
        const Box box{list.left(), list.top(), list.right(), list.bottom()};
        const Gap gap = clearPixelsToFrame(pixels, box, box);
        EXPECT_GE(gap.clear, kClearPixels) << c.what << ": " << gap;
    }
}

}  // namespace
}  // namespace vantrell
