/*
 * Formats and draws one line of text. Right alignment ends the text at x_, and a cut label is
 * clipped at cutX_.
 */
#include "ui/Label.h"

#include "media/Font.h"
#include "media/NumberFormat.h"

namespace vantrell {

void Label::setNumber(int value) {
    text_ = intToText(value);
}

int Label::right() const {
    // A right-aligned label already ends at x_.
    return rightAligned_ ? x_ : x_ + font_->width(text_);
}

void Label::draw() {
    if (rightAligned_) {
        font_->drawTextColoured(0, y_, x_, text_, TextAlign::Right, colour_);
    } else if (cutX_ > 0) {
        font_->drawTextCut(x_, y_, text_, cutX_);
    } else {
        font_->drawTextColoured(x_, y_, 0, text_, TextAlign::Left, colour_);
    }
}

}  // namespace vantrell
