/*
 * Lays out word-wrapped text inside an inset frame, and adds up and down arrow buttons and a
 * scroll bar only when the wrapped text fills the block. setText builds the block, measures it,
 * and, if it is scrollable, wraps it again narrower and creates the controls. update keeps the bar
 * and the block offset in step and turns arrow clicks and holds into one-pixel steps. draw paints
 * the block first and the frame over it, so the corner art covers the text's edges.
 */
#include "ui/TextPanel.h"

#include "media/Font.h"
#include "media/Picture.h"
#include "ui/PlayerText.h"
#include "ui/UiContext.h"
#include "ui/UiDrawing.h"

namespace vantrell {

namespace {

// The text sits inside the frame by these margins, three pixels clear of the frame and of
// the inset corners' brackets.
constexpr int kMarginLeft = 6;
constexpr int kMarginTop = 8;
constexpr int kMarginRight = 6;
constexpr int kMarginBottom = 5;
// Room kept on the right for the arrows and the bar.
constexpr int kScrollerWidth = 16;
constexpr int kArrowSize = 16;
constexpr int kBarWidth = 14;
// One click moves this many pixels. Holding an arrow adds pixels at the repeat rate on top of
// that.
constexpr int kClickPixels = 10;
constexpr double kRepeatPixelsPerSecond = 150.0;

}  // namespace

TextPanel::TextPanel(UiContext& game, int width, int height, int x, int y, int ownerX, int ownerY,
                     const std::string& text, Font& font)
    : ui_(&game),
      width_(width),
      height_(height),
      x_(x),
      y_(y),
      ownerX_(ownerX),
      ownerY_(ownerY),
      left_(x + ownerX),
      top_(y + ownerY),
      right_(left_ + width),
      bottom_(top_ + height),
      font_(&font) {
    setText(text);
}

// Rebuilds the block inside the margins, leaving rightInset pixels free on the right. It clips to
// the whole frame and starts scrolled to the top, so every call loses the previous offset.
void TextPanel::wrap(int rightInset) {
    const int blockWidth = right_ - rightInset - (left_ + kMarginLeft);
    const int blockHeight = bottom_ - kMarginBottom - (top_ + kMarginTop);
    block_ = std::make_unique<WrappedText>(text_, left_ + kMarginLeft, top_ + kMarginTop, blockWidth,
                                           blockHeight, *font_, ClipBand{left_, top_, right_, bottom_});
    block_->scrollToTop();
}

void TextPanel::setText(const std::string& text) {
    // An empty text is replaced by a single space before the player's name is put in.
    text_ = substitutePlayerName(*ui_, text.empty() ? " " : text);
    wrap(kMarginRight);
    const int blockHeight = bottom_ - kMarginBottom - (top_ + kMarginTop);
    // The test is >=, so a text exactly as tall as the block also gets the scroll controls.
    scrollable_ = block_->totalHeight() >= blockHeight;
    up_.reset();
    down_.reset();
    scrollBar_.reset();
    if (!scrollable_) return;
    // The narrower wrap can only add lines, so the bar's total is read from this second block and
    // not from the first.
    wrap(kMarginRight + kScrollerWidth);
    up_ = std::make_unique<Button>(*ui_, kArrowSize, kArrowSize, right_ - 15, top_, Button::PictureKind,
                                   "gui/uplistbutton.bmp", Button::kNoHotKey, 0, 0);
    down_ = std::make_unique<Button>(*ui_, kArrowSize, kArrowSize, right_ - 15, bottom_ - 15,
                                     Button::PictureKind, "gui/downlistbutton.bmp", Button::kNoHotKey, 0, 0);
    // The bar takes owner-relative x_, y_ plus the owner's origin. It spans between the two
    // 16-pixel arrows, 31 pixels shorter than the panel.
    scrollBar_ = std::make_unique<ScrollBar>(*ui_, x_ + width_ - 14, y_ + 16, kBarWidth, height_ - 31,
                                             ownerX_, ownerY_, blockHeight);
    scrollBar_->setTotal(block_->totalHeight());
}

void TextPanel::update(const PointerInput& pointer) {
    if (!scrollable_) return;
    // The bar is synced from the block before the drag is read, so arrow scrolling from earlier
    // frames shows on the thumb.
    scrollBar_->setPosition(block_->offset());
    if (scrollBar_->update(pointer)) block_->setOffset(scrollBar_->positionFromThumb());
    const bool upClicked = up_->updatePush(pointer);
    // For example, a click in a frame whose hold also yields 2 pixels scrolls up 12. scrollBy
    // stops early at the top.
    scrollBy((upClicked ? kClickPixels : 0) + up_->holdRepeat(kRepeatPixelsPerSecond), -1);
    const bool downClicked = down_->updatePush(pointer);
    scrollBy((downClicked ? kClickPixels : 0) + down_->holdRepeat(kRepeatPixelsPerSecond), 1);
}

void TextPanel::scrollBy(int pixels, int direction) {
    for (int i = 0; i < pixels; ++i) {
        if (direction < 0) {
            if (block_->atTop()) return;
            block_->scrollUp();
        } else {
            if (block_->atBottom()) return;
            block_->scrollDown();
        }
    }
}

void TextPanel::draw() {
    Picture& canvas = *ui_->canvas;
    canvas.fillRect(left_, top_, right_, bottom_, colourBlack);
    block_->draw(canvas);
    drawInsetFrame(*ui_, left_, top_, right_, bottom_, false);
    if (!scrollable_) return;
    canvas.rectangle(right_ - 15, top_, right_, bottom_, colourPanelDark);
    up_->draw();
    down_->draw();
    canvas.line(right_ - 15, top_ + 16, right_ - 15, bottom_ - 16, colourPanelBlue);
    canvas.line(right_, top_ + 16, right_, bottom_ - 16, colourPanelBlue);
    scrollBar_->draw();
}

}  // namespace vantrell
