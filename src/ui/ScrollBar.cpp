/*
 * Maps a scroll position in content units onto a thumb inside a vertical track and back. setTotal
 * sizes the thumb from the visible share and resets it to the top; setPosition and
 * positionFromThumb convert between the two scales with rounding. update drags the thumb or pages
 * it on a press in the track, answering whether it moved, and the owner then reads
 * positionFromThumb.
 */
#include "ui/ScrollBar.h"

#include <cmath>

#include "media/Picture.h"
#include "ui/MouseCursor.h"
#include "ui/UiContext.h"

namespace vantrell {

namespace {

// Rounds halves upward, so 2.5 gives 3 and -2.5 gives -2.
int roundHalfUp(double v) {
    return static_cast<int>(std::floor(v + 0.5));
}

// Paging keeps this many pixels of the content from the previous page in view.
constexpr double kPageOverlap = 10.0;

}  // namespace

ScrollBar::ScrollBar(UiContext& game, int x, int y, int width, int trackHeight, int ownerX, int ownerY,
                     int visible)
    : ui_(&game),
      trackHeight_(trackHeight),
      left_(x + ownerX),
      top_(y + ownerY),
      right_(left_ + width),
      bottom_(top_ + trackHeight),
      visible_(visible),
      thumbTop_(top_),
      thumbBottom_(top_) {}

void ScrollBar::setTotal(int total) {
    total_ = total;
    if (total_ == 0) {
        state_ = Disabled;
        return;
    }
    // Visible 100 of total 400 on a 200-pixel track gives a 50-pixel thumb.
    thumbLength_ = static_cast<int>(static_cast<double>(visible_) / total_ * trackHeight_);
    moveThumb(top_);
    // When everything fits, the bar is disabled and ignores the pointer.
    state_ = visible_ < total_ ? Normal : Disabled;
}

void ScrollBar::setPosition(int position) {
    if (total_ == 0) return;
    position_ = position;
    // Position 200 of 400 on that track puts the thumb 100 pixels down.
    moveThumb(roundHalfUp(static_cast<double>(trackHeight_) * position / total_) + top_);
}

int ScrollBar::positionFromThumb() {
    if (total_ != 0) position_ = roundHalfUp(static_cast<double>(total_) * (thumbTop_ - top_) / trackHeight_);
    return position_;
}

// Clamps the thumb into the track; reaching the bottom sets atEnd.
void ScrollBar::moveThumb(int y) {
    atEnd_ = false;
    if (y < top_) y = top_;
    int thumbBottom = y + thumbLength_;
    if (thumbBottom > bottom_) {
        atEnd_ = true;
        thumbBottom = bottom_;
        y = bottom_ - thumbLength_;
    }
    thumbTop_ = y;
    thumbBottom_ = thumbBottom;
}

bool ScrollBar::onThumb(int px, int py) const {
    return withinWidth(px) && thumbTop_ <= py && py <= thumbBottom_;
}

bool ScrollBar::aboveThumb(int px, int py) const {
    return withinWidth(px) && top_ < py && py < thumbTop_;
}

bool ScrollBar::belowThumb(int px, int py) const {
    return withinWidth(px) && thumbBottom_ < py && py < bottom_;
}

bool ScrollBar::update(const PointerInput& pointer) {
    const int previousThumbTop = thumbTop_;
    if (state_ == Disabled) return false;
    const bool over = onThumb(pointer.x, pointer.y);
    if (over) ui_->cursor->touch(ui_->timing.gameClock);
    if (pointer.pressed && over) {
        dragging_ = true;
        grabOffset_ = pointer.y - thumbTop_;
    }
    // A release away from the thumb ends the drag before it moves this frame; a release over it
    // moves first and then ends.
    if (pointer.released && !over) dragging_ = false;
    if (dragging_) {
        moveThumb(pointer.y - grabOffset_);
        state_ = over ? (pointer.down ? Pressed : Hover) : Hover;
        if (pointer.released) dragging_ = false;
        return thumbTop_ != previousThumbTop;
    }
    state_ = over && !pointer.down ? Hover : Normal;
    // A page moves a thumb length less step: with the numbers above step is 5, so a page moves 45
    // track pixels, 90 content pixels, keeping 10 of the previous page.
    const int step = static_cast<int>(static_cast<double>(trackHeight_) / total_ * kPageOverlap);
    if (pointer.pressed && aboveThumb(pointer.x, pointer.y)) {
        moveThumb(thumbTop_ + step - thumbLength_);
    } else if (pointer.pressed && belowThumb(pointer.x, pointer.y)) {
        moveThumb(thumbTop_ + thumbLength_ - step);
    }
    return thumbTop_ != previousThumbTop;
}

void ScrollBar::draw() {
    Picture& canvas = *ui_->canvas;
    canvas.fillRect(left_, top_, right_, bottom_, colourBlack);
    if (state_ == Disabled) return;
    const Colour face = state_ == Pressed ? colourDarkRed : state_ == Hover ? colourRed : colourPanelBlue;
    // A pressed thumb's face shifts one pixel further right and down.
    const int g = state_ == Pressed ? 2 : 1;
    canvas.fillRect(left_, thumbTop_, right_, thumbBottom_, colourBlue);
    canvas.fillRect(left_ + 3, thumbTop_ + 3, right_ - 1, thumbBottom_ - 1, colourBlack);
    canvas.fillRect(left_ + g, thumbTop_ + g, right_ + g - 4, thumbBottom_ + g - 4, face);
}

}  // namespace vantrell
