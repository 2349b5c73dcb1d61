#include "media/WrappedText.h"

#include "media/Picture.h"

namespace vantrell {

WrappedText::WrappedText(const std::string& text, int x, int y, int width, int height, Font& font,
                         const ClipBand& clip)
    : text_(text), x_(x), y_(y), width_(width), height_(height), font_(&font), clip_(clip) {
    wrap();
}

// A line grows word by word; when the next candidate no longer fits, the line ends after
// the previous break. A single word wider than the block therefore comes out one character
// per line until its rest fits.
void WrappedText::wrap() {
    breaks_.clear();
    const int length = static_cast<int>(text_.size());
    int lineStart = 0;
    int lastBreak = 0;
    for (int i = 0; i < length; ++i) {
        const char c = text_[static_cast<size_t>(i)];
        if (c != ' ' && c != '\n' && i != length - 1) continue;
        const int w = font_->kitWidth(text_.substr(static_cast<size_t>(lineStart), static_cast<size_t>(i - lineStart)));
        if (w > width_) {
            i = lastBreak + 1;
            lineStart = lastBreak + 1;
            breaks_.push_back(i);
        } else if (c == '\n') {
            lineStart = i;
            breaks_.push_back(i);
        }
        lastBreak = i;
    }
    breaks_.push_back(length);
    cutLines();
}

void WrappedText::cutLines() {
    lines_.clear();
    int start = 0;
    for (int end : breaks_) {
        std::string line = end > start ? text_.substr(static_cast<size_t>(start), static_cast<size_t>(end - start)) : "";
        const size_t first = line.find_first_not_of(' ');
        lines_.push_back(first == std::string::npos ? std::string() : line.substr(first));
        start = end;
    }
}

void WrappedText::draw(Picture& canvas) {
    const int lh = font_->lineHeight();
    int y = y_ - offset_;
    BitmapFont* bitmap = font_->bitmap();
    for (const std::string& line : lines_) {
        if (bitmap && clip_.top < y && y < clip_.bottom - lh + 6) bitmap->draw(x_, y, line, font_->spacing());
        y += lh + 3;
    }
    canvas.fillRect(clip_.left, clip_.top, clip_.right, clip_.top + lh / 2, colourBlack);
    canvas.fillRect(clip_.left, clip_.bottom - lh / 2, clip_.right, clip_.bottom, colourBlack);
}

}  // namespace vantrell
