#include "ui/TextEntry.h"

#include "media/Font.h"
#include "media/InputManager.h"
#include "media/Picture.h"
#include "ui/UiContext.h"

namespace vantrell {

namespace {

// Larger than any blink period, so the cursor shows at once when the entry gains the focus.
constexpr double kUnfocusedTimer = 500.0;

}  // namespace

TextEntry::TextEntry(UiContext& game, int maxChars, int x, int y, Font& font, bool digitsOnly,
                     bool alwaysFocused)
    : ui_(&game),
      maxChars_(maxChars),
      x_(x),
      y_(y),
      right_(x + maxChars * font.charWidth('W') + 6),
      bottom_(y + font.lineHeight() + 2),
      font_(&font),
      digitsOnly_(digitsOnly),
      alwaysFocused_(alwaysFocused) {}

void TextEntry::type() {
    if (alwaysFocused_) focused_ = true;
    if (!focused_) {
        cursorVisible_ = false;
        blinkTimer_ = kUnfocusedTimer;
        return;
    }
    for (const TypedKey& key : ui_->input->typedKeys()) typeKey(key);
    blink();
}

// One key press as it came: Backspace takes the last character back, a letter (a capital
// with Shift), space, full stop or digit goes on the end while there is room.
void TextEntry::typeKey(const TypedKey& key) {
    if (key.code == kKeyBack) {
        if (!text_.empty()) text_.pop_back();
        return;
    }
    if (static_cast<int>(text_.size()) >= maxChars_) return;
    const int c = key.code;
    const bool digit = c >= '0' && c <= '9';
    const bool letter = c >= 'a' && c <= 'z';
    if (digit) {
        text_ += static_cast<char>(c);
    } else if (!digitsOnly_ && letter) {
        text_ += static_cast<char>(key.shift ? c - 'a' + 'A' : c);
    } else if (!digitsOnly_ && (c == ' ' || c == '.')) {
        text_ += static_cast<char>(c);
    }
}

void TextEntry::blink() {
    blinkTimer_ += ui_->timing.frameSeconds;
    if (blinkTimer_ > kBlinkSeconds) {
        blinkTimer_ = 0.0;
        cursorVisible_ = !cursorVisible_;
    }
}

void TextEntry::draw() {
    Picture& canvas = *ui_->canvas;
    canvas.fillRect(x_, y_, right_, bottom_, colourNavy1);
    canvas.rectangle(x_, y_, right_, bottom_, focused_ ? colourBlue : colourNavy3);
    font_->drawText(x_ + 3, y_ + 1, text_);
    if (cursorVisible_) {
        const int cursorX = x_ + font_->width(text_) + 3;
        canvas.line(cursorX, y_ + 2, cursorX, bottom_ - 2, colourBlue);
    }
}

}  // namespace vantrell
