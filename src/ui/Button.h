#pragma once

#include <memory>
#include <string>

#include "media/Sprite.h"
#include "ui/PointerInput.h"

namespace vantrell {

struct UiContext;

// A push or toggle button, drawn either as a skinned text button or from a four-frame
// picture (frame = state). A push button fires when the mouse button is released over it
// after a press that began over it; dragging out on the way shows the hover face and
// releasing outside cancels.
class Button {
public:
    enum Kind { PictureKind = 0, TextKind = 1 };
    enum State { Normal = 0, Pressed = 1, Disabled = 2, Hover = 3 };
    static constexpr int kNoHotKey = -1;
    // A held button repeats only after this long.
    static constexpr double kRepeatDelayMs = 500.0;

    // x, y are relative to the owner's origin (ownerX, ownerY). A text button narrower than
    // 1 takes its label's width, a height below 1 the button font's line height plus 6.
    Button(UiContext& game, int width, int height, int x, int y, Kind kind, const std::string& label,
           int hotKey, int ownerX, int ownerY);

    // Push-button update with the pointer relative to the owner; true on a click.
    bool updatePush(const PointerInput& pointer);
    // Toggle-button update: a release over it flips between on (state 1) and off.
    void updateToggle(const PointerInput& pointer);
    // Steps accrued while held past the repeat delay, at the given rate per second.
    int holdRepeat(double ratePerSecond);
    void draw();

    // The pointer let go over the button while it is disabled: nothing happens, but the
    // screen may say why.
    bool clickedWhileDisabled() const;
    void disable();
    void enable();
    void setEnabled(bool on) { on ? enable() : disable(); }
    int state() const { return state_; }
    void setState(int state);
    void setTooltip(const std::string& text, double delaySeconds);
    void setClickSound(bool on) { clickSound_ = on; }
    // kNoHotKey while the key has other work (typing, for one).
    void setHotKey(int key) { hotKey_ = key; }
    int hotKey() const { return hotKey_; }

    const std::string& label() const { return label_; }
    int left() const { return left_; }
    int top() const { return top_; }
    int width() const { return width_; }
    int height() const { return height_; }
    int right() const { return right_; }
    int bottom() const { return bottom_; }

private:
    bool inside(const PointerInput& pointer) const;
    // The pointer part of a push button's update; true on a click.
    bool followPointer(const PointerInput& pointer);
    void drawText();
    void drawTooltipIfDue();

    UiContext* ui_;
    int width_;
    int height_;
    int x_;
    int y_;
    int left_;
    int top_;
    int right_;
    int bottom_;
    Kind kind_;
    std::string label_;
    std::unique_ptr<Sprite> picture_;
    int state_ = Normal;
    bool armed_ = false;
    int hotKey_;
    bool clickSound_ = true;
    double pressStart_;
    double lastRepeat_;
    bool tooltipEnabled_ = false;
    std::string tooltip_;
    double tooltipDelay_ = 0.0;
    double hoverTime_ = 0.0;
};

}  // namespace vantrell
