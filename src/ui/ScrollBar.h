#pragma once

#include "ui/PointerInput.h"

namespace vantrell {

struct UiContext;

// A vertical scroll bar over an amount (pixels of a list or text) of which a part is
// visible. The thumb can be dragged, and a press above or below it pages. With nothing to
// scroll the bar is disabled (state 2) and only its black track is drawn.
class ScrollBar {
public:
    enum State { Normal = 0, Pressed = 1, Disabled = 2, Hover = 3 };

    // x, y relative to the owner's origin (ownerX, ownerY).
    ScrollBar(UiContext& game, int x, int y, int width, int trackHeight, int ownerX, int ownerY, int visible);

    void setTotal(int total);
    void setPosition(int position);
    // Takes the position from where the thumb is and answers it.
    int positionFromThumb();
    void moveThumb(int y);
    // True when the thumb moved. The pointer is absolute.
    bool update(const PointerInput& pointer);
    void draw();

    bool onThumb(int px, int py) const;
    bool aboveThumb(int px, int py) const;
    bool belowThumb(int px, int py) const;

    int state() const { return state_; }
    int position() const { return position_; }
    int total() const { return total_; }
    int thumbTop() const { return thumbTop_; }
    int thumbBottom() const { return thumbBottom_; }
    bool atEnd() const { return atEnd_; }
    bool dragging() const { return dragging_; }
    int top() const { return top_; }
    int bottom() const { return bottom_; }
    int left() const { return left_; }
    int right() const { return right_; }

private:
    bool withinWidth(int px) const { return left_ < px && px < right_; }

    UiContext* ui_;
    int trackHeight_;
    int left_;
    int top_;
    int right_;
    int bottom_;
    int visible_;
    int total_ = 0;
    int position_ = 0;
    int thumbTop_;
    int thumbBottom_;
    int thumbLength_ = 0;
    int state_ = Disabled;
    bool dragging_ = false;
    int grabOffset_ = 0;
    bool atEnd_ = false;
};

}  // namespace vantrell
