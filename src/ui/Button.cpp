/*
 * Tracks one button's state from pointer and hot-key input each frame and draws it. The
 * constructor fixes absolute edges from the owner's origin. updatePush or updateToggle then move
 * state_ between Normal, Hover and Pressed. holdRepeat turns a held press into repeat steps, and
 * draw picks the skin face or the sprite frame from state_. The pointer is tested in
 * owner-relative coordinates, while clickedWhileDisabled and all drawing use the absolute edges.
 */
#include "ui/Button.h"

#include "media/Font.h"
#include "media/InputManager.h"
#include "media/SoundSystem.h"
#include "ui/GuiArt.h"
#include "ui/MouseCursor.h"
#include "ui/UiContext.h"
#include "ui/UiDrawing.h"

namespace vantrell {

namespace {

// One sprite frame per state value, so setFrame(state_) shows Hover from frame 3.
constexpr int kFrameCount = 4;
// Width of each cap piece; the face fill runs between the two caps.
constexpr int kCapWidth = 16;

// How a text button's face looks in each state.
struct Face {
    GuiArt::Piece leftCap;
    GuiArt::Piece rightCap;
    int faceTop;     // below the button's top
    int faceBottom;  // where the black strip starts
    Colour colour;
    int labelOffset;
    double opacity;
};

// Pressed moves the face and label 3 px down (face 3 to 27, label offset 6 instead of 3) and
// darkens the colour; Disabled keeps the normal skin but draws the label at 0.4 opacity.
Face faceFor(int state) {
    switch (state) {
        case Button::Pressed:
            return {GuiArt::ButtonLeftPressed, GuiArt::ButtonRightPressed, 3, 27, colourDarkRed, 6, 1.0};
        case Button::Hover:
            return {GuiArt::ButtonLeftHover, GuiArt::ButtonRightHover, 0, 24, colourRed, 3, 1.0};
        case Button::Disabled:
            return {GuiArt::ButtonLeft, GuiArt::ButtonRight, 0, 24, colourPanelBlue, 3, 0.4};
        default:
            return {GuiArt::ButtonLeft, GuiArt::ButtonRight, 0, 24, colourPanelBlue, 3, 1.0};
    }
}

}  // namespace

// A text button's label gets a trailing space before it is measured, so an automatic width
// includes that space; a picture button's label is its art path.
Button::Button(UiContext& game, int width, int height, int x, int y, Kind kind, const std::string& label,
               int hotKey, int ownerX, int ownerY)
    : ui_(&game),
      width_(width),
      height_(height),
      x_(x),
      y_(y),
      kind_(kind),
      label_(kind == TextKind ? label + " " : label),
      hotKey_(hotKey),
      pressStart_(game.timing.gameClock),
      lastRepeat_(game.timing.gameClock) {
    if (kind_ == TextKind) {
        Font& font = game.fonts->buttonFont;
        if (width_ < 1) width_ = font.width(label_);
        if (height_ < 1) height_ = font.lineHeight() + 6;
    } else {
        picture_ = std::make_unique<Sprite>(game.kit);
        picture_->load(game.paths.art(label_), width_, height_, kFrameCount);
    }
    // Absolute edges, used for drawing and by clickedWhileDisabled; x_ and y_ stay relative for
    // inside().
    left_ = x_ + ownerX;
    top_ = y_ + ownerY;
    right_ = left_ + width_;
    bottom_ = top_ + height_;
}

// Strict comparisons, so a pointer on an edge pixel counts as outside.
bool Button::inside(const PointerInput& pointer) const {
    return x_ < pointer.x && pointer.x < x_ + width_ && y_ < pointer.y && pointer.y < y_ + height_;
}

bool Button::updatePush(const PointerInput& pointer) {
    bool click = false;
    if (state_ != Disabled) {
        // A hot-key release counts as a click at once, which skips pointer tracking and the
        // tooltip timer for that frame.
        if (hotKey_ != kNoHotKey && ui_->input->keyState(hotKey_) == kKeyReleased) return true;
        click = followPointer(pointer);
    }
    if (tooltipEnabled_) {
        // Hover time grows by each frame's seconds while hovered or pressed and drops to 0
        // otherwise, so the tooltip needs tooltipDelay_ seconds of unbroken hover.
        hoverTime_ = state_ == Pressed || state_ == Hover ? hoverTime_ + ui_->timing.frameSeconds : 0.0;
    }
    return click;
}

bool Button::clickedWhileDisabled() const {
    const MouseState& mouse = ui_->mouse;
    // Uses the absolute mouse position and edges, unlike inside().
    return state_ == Disabled && ui_->input->keyState(kKeyMouseLeft) == kKeyReleased && left_ < mouse.x &&
           mouse.x < right_ && top_ < mouse.y && mouse.y < bottom_;
}

bool Button::followPointer(const PointerInput& pointer) {
    const bool over = inside(pointer);
    // Hovering keeps the cursor from hiding.
    if (over) ui_->cursor->touch(ui_->timing.gameClock);
    // Only a press that starts over the button arms it; a release outside disarms it and so
    // cancels the click.
    if (pointer.pressed && over) armed_ = true;
    if (pointer.released && !over) armed_ = false;
    if (!armed_) {
        // Unarmed, a pointer held down after a press elsewhere shows Normal, not Hover.
        state_ = over && !pointer.down ? Hover : Normal;
        return false;
    }
    if (!over) {
        state_ = Hover;  // still armed: coming back before the release still clicks
        return false;
    }
    state_ = pointer.down ? Pressed : Hover;
    if (!pointer.released) return false;
    // Disarming makes the click fire once; the next click needs a new press over the button.
    armed_ = false;
    if (clickSound_ && ui_->sound) ui_->sound->playClick();
    return true;
}

void Button::updateToggle(const PointerInput& pointer) {
    if (state_ == Disabled) return;
    if (inside(pointer)) {
        if (pointer.released) {
            // A release flips between Hover (off) and Pressed (on); Pressed is kept while the
            // pointer is away, so the on state lasts.
            state_ = state_ == Hover ? Pressed : Hover;
        } else if (state_ != Pressed) {
            state_ = Hover;
        }
    } else if (state_ == Hover) {
        state_ = Normal;
    }
}

int Button::holdRepeat(double ratePerSecond) {
    const double now = ui_->timing.gameClock;
    // Any frame that is not pressed restarts the hold.
    if (state_ != Pressed) {
        pressStart_ = now;
        return 0;
    }
    // During the delay lastRepeat_ keeps up with now, so repeats count from the end of the delay,
    // not from the press.
    if (now - pressStart_ <= kRepeatDelayMs) {
        lastRepeat_ = now;
        return 0;
    }
    // Whole steps since the last repeat: a rate of 10 with 250 ms elapsed gives 2.5, truncated to
    // 2, and lastRepeat_ jumps to now, dropping the half step.
    const int count = static_cast<int>((now - lastRepeat_) * ratePerSecond / 1000.0);
    if (count > 0) lastRepeat_ = now;
    return count;
}

void Button::draw() {
    if (kind_ == TextKind) {
        drawText();
    } else {
        picture_->setFrame(state_);
        picture_->draw(-left_, -top_, 0.0);
    }
    drawTooltipIfDue();
}

void Button::drawText() {
    const Face face = faceFor(state_);
    GuiArt& art = *ui_->guiArt;
    Picture& canvas = *ui_->canvas;
    art[face.leftCap].draw(left_, top_);
    art[face.rightCap].draw(right_ - kCapWidth, top_);
    canvas.fillRect(left_ + kCapWidth, top_ + face.faceTop, right_ - kCapWidth, top_ + face.faceBottom,
                    face.colour);
    // Black strip from the face's bottom down to 28 px below the top.
    canvas.fillRect(left_ + kCapWidth, top_ + face.faceBottom, right_ - kCapWidth, top_ + 28, colourBlack);
    ui_->fonts->buttonFont.drawTextAligned(left_ + face.labelOffset, top_ + face.labelOffset, width_, label_,
                                           TextAlign::Centre, face.opacity);
}

void Button::drawTooltipIfDue() {
    if (tooltipEnabled_ && hoverTime_ > tooltipDelay_) {
        // One fifth across and just below: a width of 100 puts the tooltip at left_ + 20, bottom_
        // + 1.
        drawTooltip(*ui_, tooltip_, left_ + (right_ - left_) / 5, bottom_ + 1, colourPanelBlue);
    }
}

void Button::disable() {
    state_ = Disabled;
    // Clearing armed_ stops a press made before disabling from clicking after enable().
    armed_ = false;
}

void Button::enable() {
    // Enabling a button that is already enabled keeps its current state.
    if (state_ != Disabled) return;
    state_ = Normal;
    armed_ = false;
}

void Button::setState(int state) {
    // A disabled button ignores setState until enable().
    if (state_ != Disabled) state_ = state;
}

void Button::setTooltip(const std::string& text, double delaySeconds) {
    tooltipEnabled_ = true;
    tooltip_ = text;
    tooltipDelay_ = delaySeconds;
}

}  // namespace vantrell
