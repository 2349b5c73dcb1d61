#pragma once

#include <memory>
#include <string>

#include "media/WrappedText.h"
#include "ui/Button.h"
#include "ui/PointerInput.h"
#include "ui/ScrollBar.h"

namespace vantrell {

struct UiContext;
class Font;

// A framed block of word-wrapped text. Only a text taller than the block gets the arrow
// buttons and scroll bar; a click on an arrow scrolls 10 pixels and holding it keeps going.
class TextPanel {
public:
    // x, y relative to the owner's origin (ownerX, ownerY).
    TextPanel(UiContext& game, int width, int height, int x, int y, int ownerX, int ownerY,
              const std::string& text, Font& font);

    void setText(const std::string& text);
    // The pointer is absolute.
    void update(const PointerInput& pointer);
    void draw();

    bool scrollable() const { return scrollable_; }
    const std::string& text() const { return text_; }
    WrappedText& block() { return *block_; }
    // Only while scrollable.
    ScrollBar* scrollBar() { return scrollBar_.get(); }
    Button* upButton() { return up_.get(); }
    Button* downButton() { return down_.get(); }

private:
    void wrap(int rightInset);
    // Scrolls one pixel at a time, up (-1) or down (1), stopping at the end.
    void scrollBy(int pixels, int direction);

    UiContext* ui_;
    int width_;
    int height_;
    int x_;
    int y_;
    int ownerX_;
    int ownerY_;
    int left_;
    int top_;
    int right_;
    int bottom_;
    Font* font_;
    std::string text_;
    std::unique_ptr<WrappedText> block_;
    bool scrollable_ = false;
    std::unique_ptr<Button> up_;
    std::unique_ptr<Button> down_;
    std::unique_ptr<ScrollBar> scrollBar_;
};

}  // namespace vantrell
