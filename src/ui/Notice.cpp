/*
 * Times a one-line message by its length and, while time remains, draws it centred near the
 * frame's bottom; update subtracts each frame's seconds.
 */
#include "ui/Notice.h"

#include <algorithm>

#include "media/Font.h"

namespace vantrell {

namespace {

constexpr int kFrameWidth = 800;
constexpr int kBottomMargin = 4;
constexpr int kFrameHeight = 600;

}  // namespace

void Notice::show(const std::string& text) {
    text_ = text;
    // 50 characters last 5 seconds; 10 characters last the 3-second floor.
    remainingSeconds_ = std::max(kShortestSeconds, kSecondsPerCharacter * static_cast<double>(text.size()));
}

void Notice::update(double frameSeconds) {
    if (remainingSeconds_ > 0.0) remainingSeconds_ -= frameSeconds;
}

void Notice::draw(Picture& canvas, Font& font) const {
    if (!showing()) return;
    const int x = (kFrameWidth - font.width(text_)) / 2;
    font.drawTextOnBlack(canvas, x, kFrameHeight - font.lineHeight() - kBottomMargin, text_);
}

}  // namespace vantrell
