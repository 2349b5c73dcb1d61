#pragma once

#include <string>

namespace vantrell {

struct TypedKey;
struct UiContext;
class Font;

// A one-line typed input: letters (Shift for capitals), space, full stop and digits, or
// digits only, up to a maximum length, with a blinking cursor while it has the focus.
class TextEntry {
public:
    static constexpr double kBlinkSeconds = 0.5;

    // x, y absolute.
    TextEntry(UiContext& game, int maxChars, int x, int y, Font& font, bool digitsOnly, bool alwaysFocused);

    // Once per frame: takes every key press since the last frame, in the order typed.
    void type();
    void draw();
    bool contains(int px, int py) const { return x_ < px && px < right_ && y_ < py && py < bottom_; }

    const std::string& text() const { return text_; }
    void setText(const std::string& text) { text_ = text.substr(0, maxChars_); }
    bool focused() const { return focused_; }
    void setFocused(bool focused) { focused_ = focused; }
    bool cursorVisible() const { return cursorVisible_; }
    int x() const { return x_; }
    int y() const { return y_; }
    int right() const { return right_; }
    int bottom() const { return bottom_; }

private:
    void typeKey(const TypedKey& key);
    void blink();

    UiContext* ui_;
    int maxChars_;
    int x_;
    int y_;
    int right_;
    int bottom_;
    Font* font_;
    bool digitsOnly_;
    bool alwaysFocused_;
    bool focused_ = true;
    std::string text_;
    bool cursorVisible_ = true;
    double blinkTimer_ = 0.0;
};

}  // namespace vantrell
