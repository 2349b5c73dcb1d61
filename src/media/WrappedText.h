#pragma once

#include <string>
#include <vector>

#include "media/Font.h"

namespace vantrell {

struct ClipBand {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
};

// A word-wrapped block of text drawn inside a clipping band and scrolled by whole pixels.
class WrappedText {
public:
    WrappedText(const std::string& text, int x, int y, int width, int height, Font& font, const ClipBand& clip);

    void draw(Picture& canvas);
    void scrollToTop() { offset_ = 0; }
    void scrollUp() { offset_ = offset_ > 0 ? offset_ - 1 : 0; }
    void scrollDown() { ++offset_; }
    bool atTop() const { return offset_ < 1; }
    bool atBottom() const { return totalHeight() - height_ < offset_; }
    int totalHeight() const { return (font_->lineHeight() + 3) * static_cast<int>(breaks_.size()); }
    int offset() const { return offset_; }
    void setOffset(int offset) { offset_ = offset; }
    const std::vector<int>& breaks() const { return breaks_; }
    // The text of each line as drawn (leading spaces removed).
    const std::vector<std::string>& lines() const { return lines_; }

private:
    void wrap();
    void cutLines();

    std::string text_;
    int x_;
    int y_;
    int width_;
    int height_;
    Font* font_;
    ClipBand clip_;
    int offset_ = 0;
    std::vector<int> breaks_;
    std::vector<std::string> lines_;  // cut once, drawn every frame
};

}  // namespace vantrell
