/*
 * Holds a window's widgets, routes each frame's mouse and pad or keyboard input to them, and draws
 * the frame, title bar, widgets and focus outline. Widgets are kept by kind in lists of unique
 * pointers, so the references the add methods return stay valid as the lists grow. update reads
 * the mouse edges once, gives pad and keyboard navigation the first chance to press a button, then
 * feeds the pointer to the widgets and answers the first push button clicked. The focus is a kind
 * and an index, checked each update against the enabled widgets lying fully on screen.
 */
#include "ui/Panel.h"

#include <algorithm>

#include "media/Font.h"
#include "media/InputManager.h"
#include "media/Picture.h"
#include "ui/GuiArt.h"
#include "ui/UiContext.h"
#include "ui/UiDrawing.h"

namespace vantrell {

namespace {

constexpr int kCorner = 12;
constexpr int kCaptionHeight = 24;
// The frame's size in pixels, which bounds the widgets that pad focus may land on.
constexpr int kFrameWidth = 800;
constexpr int kFrameHeight = 600;
// A pad step moves a focused slider by 5% of its range.
constexpr double kSliderPadStep = 0.05;
constexpr int kFocusMargin = 2;

// True only when the rectangle lies wholly within the frame; a widget even partly off screen takes
// no focus.
bool onScreen(const FocusRect& r) {
    return r.left >= 0 && r.top >= 0 && r.right <= kFrameWidth && r.bottom <= kFrameHeight;
}

// Constructs a widget in place, appends its owning pointer and answers a reference to it; the heap
// object does not move when the list reallocates.
template <typename T, typename... Args>
T& addTo(std::vector<std::unique_ptr<T>>& list, Args&&... args) {
    list.push_back(std::make_unique<T>(std::forward<Args>(args)...));
    return *list.back();
}

}  // namespace

// Edges are inclusive: x 100 with width 200 gives left 100 and right 299.
Panel::Panel(UiContext& game, int width, int height, int x, int y, bool hasTitle, const std::string& title)
    : ui_(&game),
      width_(width),
      x_(x),
      y_(y),
      left_(x),
      top_(y),
      right_(x + width - 1),
      bottom_(y + height - 1),
      hasTitle_(hasTitle),
      title_(title) {}

// Buttons, text panels and lists take panel-relative positions plus the panel origin; entries,
// labels and inset frames get absolute positions computed here; pictures, gauges and sliders stay
// relative and are offset when drawn.
Button& Panel::addPushButton(int width, int height, int x, int y, Button::Kind kind, const std::string& label,
                             int hotKey) {
    return addTo(pushButtons_, *ui_, width, height, x, y, kind, label, hotKey, x_, y_);
}

Button& Panel::addToggleButton(int width, int height, int x, int y, Button::Kind kind,
                               const std::string& label) {
    return addTo(toggleButtons_, *ui_, width, height, x, y, kind, label, Button::kNoHotKey, x_, y_);
}

PictureBox& Panel::addPictureBox(int width, int height, int x, int y, bool framed,
                                 const std::string& fileName) {
    return addTo(pictureBoxes_, *ui_, width, height, x, y, framed, fileName);
}

TextPanel& Panel::addTextPanel(int width, int height, int x, int y, const std::string& text, Font& font) {
    return addTo(textPanels_, *ui_, width, height, x, y, x_, y_, text, font);
}

TextEntry& Panel::addTextEntry(int maxChars, int x, int y, Font& font, bool digitsOnly, bool alwaysFocused) {
    return addTo(textEntries_, *ui_, maxChars, x + x_, y + y_, font, digitsOnly, alwaysFocused);
}

Label& Panel::addLabel(int x, int y, Font& font, const std::string& text, bool rightAligned) {
    return addTo(labels_, x + x_, y + y_, font, text, rightAligned);
}

ListBox& Panel::addListBox(int width, int height, int x, int y, Font& font, int secondColumnOffset) {
    return addTo(listBoxes_, *ui_, width, height, x, y, x_, y_, font, secondColumnOffset);
}

InsetFrame& Panel::addInsetFrame(int x, int y, int width, int height) {
    return addTo(insetFrames_, x + x_, y + y_, x + x_ + width, y + y_ + height);
}

Gauge& Panel::addGauge(int width, int height, int x, int y, Colour colour) {
    return addTo(gauges_, width, height, x, y, colour);
}

Slider& Panel::addSlider(int width, int height, int x, int y, Colour colour) {
    return addTo(sliders_, width, height, x, y, colour);
}

int Panel::addCaptionField(int x, int y, const std::string& caption, const std::string& value,
                           int frameWidth) {
    // The caption sits 10 pixels in, the value 15 below it, and the 24-high frame starts 11 below
    // the caption so that it surrounds the value line.
    addLabel(x + 10, y, ui_->fonts->smallFont, caption, false);
    addLabel(x + 10, y + 15, ui_->fonts->textFont, value, false);
    addInsetFrame(x, y + 11, frameWidth, kCaptionHeight);
    // The value label was added last, so its index is the list's size less one, for later updates
    // through label(index).
    return static_cast<int>(labels_.size()) - 1;
}

void Panel::readMouse() {
    // A button released this frame still reads as down, so the release lands one update later.
    down_ = ui_->input->keyState(kKeyMouseLeft) != kKeyUp;
    // Edges come from comparing with the previous update, so readMouse must run once per update; a
    // second call in the same frame would clear them.
    released_ = !down_ && previousDown_;
    pressed_ = down_ && !previousDown_;
    previousDown_ = down_;
}

PointerInput Panel::absolutePointer() const {
    return PointerInput{ui_->mouse.x, ui_->mouse.y, down_, released_, pressed_};
}

PointerInput Panel::relativePointer() const {
    return PointerInput{ui_->mouse.x - x_, ui_->mouse.y - y_, down_, released_, pressed_};
}

int Panel::update() {
    readMouse();
    const int padClick = followPad();
    // A pad or keyboard press takes the frame; no widget then sees the mouse.
    if (padClick != kNoClick) return padClick;
    const PointerInput absolute = absolutePointer();
    const PointerInput relative = relativePointer();
    // Lists and text panels take the absolute pointer; toggles, sliders and push buttons take it
    // relative to the panel origin.
    for (auto& list : listBoxes_) list->update(absolute);
    for (auto& text : textPanels_) text->update(absolute);
    if (pressed_) {
        // A press anywhere focuses the entry under it, or unfocuses every entry when none is hit.
        for (auto& entry : textEntries_) entry->setFocused(entry->contains(absolute.x, absolute.y));
    }
    for (auto& entry : textEntries_) entry->type();
    for (auto& toggle : toggleButtons_) toggle->updateToggle(relative);
    for (auto& slider : sliders_) slider->update(relative);
    // Buttons are checked in order of adding; the first that reports a click is answered and later
    // buttons are not updated this frame.
    for (size_t i = 0; i < pushButtons_.size(); ++i) {
        if (pushButtons_[i]->updatePush(relative)) return static_cast<int>(i);
    }
    return kNoClick;
}

Panel::PointerHit Panel::pointerInside(int margin) const {
    const int mx = ui_->mouse.x;
    const int my = ui_->mouse.y;
    // Strictly inside: a margin of 5 on a panel from 100 to 299 accepts x from 106 to 293.
    if (left_ + margin < mx && mx < right_ - margin && top_ + margin < my && my < bottom_ - margin) {
        return PointerHit{true, mx, my, released_, pressed_};
    }
    // Outside, the default hit answers inside false and position -1, -1.
    return PointerHit{};
}

void Panel::draw(bool fillBackground) {
    drawFrame(fillBackground);
    if (hasTitle_) drawTitle();
    drawWidgets();
    // Focus is drawn last so that its outline lies over every widget.
    drawFocus();
}

void Panel::setKeyNavigation() {
    keyNavigation_ = true;
    // With one button no outline is shown; followPad presses it on Enter, Space or Escape instead.
    if (pushButtons_.size() < 2) return;
    focusShown_ = true;
    focus_ = FocusTarget{FocusKind::Push, 0};
}

bool Panel::keyPressed(int code) const {
    return ui_->input->keyState(code) == kKeyPressed;
}

PadStep Panel::arrowStep() const {
    if (!keyNavigation_) return PadStep::None;
    // Only one arrow counts per frame, tried in the order left, right, up, down.
    if (keyPressed(kKeyLeftArrow)) return PadStep::Left;
    if (keyPressed(kKeyRightArrow)) return PadStep::Right;
    if (keyPressed(kKeyUpArrow)) return PadStep::Up;
    if (keyPressed(kKeyDownArrow)) return PadStep::Down;
    return PadStep::None;
}

int Panel::followPad() {
    // Checked before the pad-navigation switch, so a single-button window answers these keys even
    // with pad navigation off; a disabled button ignores them.
    if (keyNavigation_ && pushButtons_.size() == 1 && pushButtons_[0]->state() != Button::Disabled &&
        (keyPressed(kKeyEnter) || keyPressed(kKeySpace) || keyPressed(kKeyEscape)))
        return 0;
    if (!padNavigation_) return kNoClick;
    const InputManager& input = *ui_->input;
    const PadStep padStep = input.padStep();
    // A pad step takes precedence over an arrow key in the same frame.
    const PadStep step = padStep != PadStep::None ? padStep : arrowStep();
    const bool press = input.padState(kPadA) == kKeyPressed || (keyNavigation_ && keyPressed(kKeyEnter));
    if (step == PadStep::None && !press) return kNoClick;
    const std::vector<FocusTarget> targets = focusTargets();
    // With nothing to focus the outline stays hidden and no press lands.
    if (targets.empty()) return kNoClick;
    focusShown_ = true;
    const auto found = std::find(targets.begin(), targets.end(), focus_);
    // A focus whose widget is disabled, off screen or never set is not found; it is cleared to
    // None and current is -1.
    const int current = found == targets.end() ? -1 : static_cast<int>(found - targets.begin());
    if (current < 0) focus_ = FocusTarget{};
    // A focused list or slider gets the first claim on a step; otherwise focus_move::next picks
    // the new target from the on-screen rectangles.
    if (step != PadStep::None && !(current >= 0 && stepWithinFocus(step))) {
        std::vector<FocusRect> rects;
        for (const FocusTarget& target : targets) rects.push_back(focusRect(target));
        focus_ = targets[static_cast<size_t>(focus_move::next(rects, current, step))];
    }
    // The press applies after any move, so a step and A in one frame press the newly focused
    // widget.
    return press && focus_.kind != FocusKind::None ? pressFocused() : kNoClick;
}

std::vector<Panel::FocusTarget> Panel::focusTargets() const {
    std::vector<FocusTarget> targets;
    auto addAll = [&](FocusKind kind, size_t count) {
        for (size_t i = 0; i < count; ++i) {
            const FocusTarget target{kind, i};
            if (onScreen(focusRect(target))) targets.push_back(target);
        }
    };
    // The order of kinds fixes each target's index in the rectangles handed to focus_move::next.
    addAll(FocusKind::Push, pushButtons_.size());
    addAll(FocusKind::Toggle, toggleButtons_.size());
    addAll(FocusKind::List, listBoxes_.size());
    addAll(FocusKind::Entry, textEntries_.size());
    addAll(FocusKind::Slider, sliders_.size());
    // Disabled push and toggle buttons are dropped; the other kinds have no disabled check here.
    std::erase_if(targets, [this](const FocusTarget& t) {
        return (t.kind == FocusKind::Push && pushButtons_[t.index]->state() == Button::Disabled) ||
               (t.kind == FocusKind::Toggle && toggleButtons_[t.index]->state() == Button::Disabled);
    });
    return targets;
}

FocusRect Panel::focusRect(const FocusTarget& target) const {
    switch (target.kind) {
        case FocusKind::Push: {
            const Button& b = *pushButtons_[target.index];
            return {b.left(), b.top(), b.right(), b.bottom()};
        }
        case FocusKind::Toggle: {
            const Button& b = *toggleButtons_[target.index];
            return {b.left(), b.top(), b.right(), b.bottom()};
        }
        case FocusKind::List: {
            const ListBox& l = *listBoxes_[target.index];
            return {l.left(), l.top(), l.right(), l.bottom()};
        }
        case FocusKind::Entry: {
            const TextEntry& e = *textEntries_[target.index];
            return {e.x(), e.y(), e.right(), e.bottom()};
        }
        case FocusKind::Slider: {
            const Slider& s = *sliders_[target.index];
            // A slider's position is relative to the panel, so the origin is added here.
            return {x_ + s.x, y_ + s.y, x_ + s.x + s.width, y_ + s.y + s.height};
        }
        case FocusKind::None:
            break;
    }
    // A None target gives a default rectangle.
    return {};
}

bool Panel::stepWithinFocus(PadStep step) {
    const bool vertical = step == PadStep::Up || step == PadStep::Down;
    if (focus_.kind == FocusKind::List && vertical) {
        ListBox& list = *listBoxes_[focus_.index];
        const int row = list.selectedRow();
        // At the first or last row the step leaves the list.
        if (step == PadStep::Up && row <= 0) return false;
        // With 5 rows, Down from row 4 leaves the list; from row 3 it selects row 4.
        if (step == PadStep::Down && row + 1 >= list.rowCount()) return false;
        list.stepByPad(step == PadStep::Up ? -1 : 1);
        return true;
    }
    if (focus_.kind == FocusKind::Slider && !vertical) {
        Slider& slider = *sliders_[focus_.index];
        const double change = step == PadStep::Left ? -kSliderPadStep : kSliderPadStep;
        // A step at either end still answers true, so focus stays on the slider: 0.98 plus 0.05
        // clamps to 1.0.
        slider.fraction = std::clamp(slider.fraction + change, 0.0, 1.0);
        return true;
    }
    // Any other step, such as left on a list or up on a slider, answers false so the focus moves.
    return false;
}

int Panel::pressFocused() {
    switch (focus_.kind) {
        case FocusKind::Push:
            // Only a push button answers an index; toggles and entries change in place, and lists
            // and sliders ignore the press.
            return static_cast<int>(focus_.index);
        case FocusKind::Toggle: {
            Button& toggle = *toggleButtons_[focus_.index];
            // Flips between Pressed and Normal.
            toggle.setState(toggle.state() == Button::Pressed ? Button::Normal : Button::Pressed);
            break;
        }
        case FocusKind::Entry:
            // Focuses the chosen entry and unfocuses every other.
            for (size_t i = 0; i < textEntries_.size(); ++i) textEntries_[i]->setFocused(i == focus_.index);
            break;
        default:
            break;
    }
    return kNoClick;
}

void Panel::drawFocus() {
    if (!focusShown_ || focus_.kind == FocusKind::None) return;
    const FocusRect r = focusRect(focus_);
    Picture& canvas = *ui_->canvas;
    // Margins 2 and 3 give a two-pixel white outline, two pixels clear of the widget's rectangle.
    for (int m = kFocusMargin; m <= kFocusMargin + 1; ++m)
        canvas.rectangle(r.left - m, r.top - m, r.right + m, r.bottom + m, colourWhite);
}

void Panel::drawFrame(bool fillBackground) {
    Picture& canvas = *ui_->canvas;
    GuiArt& art = *ui_->guiArt;
    // Fills inside the blue edges: 8 pixels in at the sides, 4 at top and bottom.
    if (fillBackground) canvas.fillRect(left_ + 8, top_ + 4, right_ - 8, bottom_ - 4, colourPanelDark);
    // Corner art is placed 12 pixels in from the right and bottom edges; the straight edges fill
    // between the corners.
    art[GuiArt::PanelTopLeft].draw(left_, top_);
    art[GuiArt::PanelTopRight].draw(right_ - kCorner, top_);
    art[GuiArt::PanelBottomLeft].draw(left_, bottom_ - kCorner);
    art[GuiArt::PanelBottomRight].draw(right_ - kCorner, bottom_ - kCorner);
    canvas.fillRect(left_ + kCorner, top_, right_ - kCorner, top_ + 4, colourPanelBlue);
    canvas.fillRect(left_ + kCorner, bottom_ - 4, right_ - kCorner, bottom_, colourPanelBlue);
    canvas.fillRect(left_, top_ + 4, left_ + 8, bottom_ - 4, colourPanelBlue);
    canvas.fillRect(right_ - 8, top_ + 4, right_, bottom_ - 4, colourPanelBlue);
    canvas.line(left_ + 8, bottom_ - 1, right_ - 8, bottom_ - 1, colourBlack);
    canvas.line(left_ + 8, top_, right_ - 8, top_, colourBlack);
    canvas.line(left_, top_ + 4, left_, bottom_ - 4, colourBlack);
    canvas.line(right_ - 1, top_ + 4, right_ - 1, bottom_ - 4, colourBlack);
}

void Panel::drawTitle() {
    Picture& canvas = *ui_->canvas;
    GuiArt& art = *ui_->guiArt;
    // A black bar from 4 to 25 pixels below the top, rounded by bar art, over a blue strip from 25
    // to 29.
    canvas.fillRect(left_ + 8, top_ + 4, right_ - 8, top_ + 25, colourBlack);
    art[GuiArt::BarTopLeftBlack].draw(left_ + 8, top_ + 21);
    art[GuiArt::BarTopRightBlack].draw(right_ - kCorner, top_ + 21);
    art[GuiArt::BarBottomLeftBlue].drawOpaque(left_ + 8, top_ + 29);
    art[GuiArt::BarBottomRightBlue].drawOpaque(right_ - kCorner, top_ + 29);
    canvas.fillRect(left_ + 8, top_ + 25, right_ - 8, top_ + 29, colourPanelBlue);
    art[GuiArt::BarBottomLeftBlack].draw(left_ + 8, top_ + 4);
    art[GuiArt::BarBottomRightBlack].draw(right_ - kCorner, top_ + 4);
    // The title is centred across the panel's full width, 6 pixels below its top.
    ui_->fonts->textFont.drawTextAligned(left_, top_ + 6, width_, title_, TextAlign::Centre, 1.0);
}

void Panel::drawWidgets() {
    // Later lists draw over earlier ones: pictures lie underneath and buttons on top.
    for (auto& picture : pictureBoxes_) picture->draw(x_, y_);
    for (auto& frame : insetFrames_) frame->draw(*ui_);
    for (auto& list : listBoxes_) list->draw();
    for (auto& gauge : gauges_) gauge->draw(*ui_, x_, y_);
    for (auto& slider : sliders_) slider->draw(*ui_, x_, y_);
    for (auto& label : labels_) label->draw();
    for (auto& entry : textEntries_) entry->draw();
    for (auto& text : textPanels_) text->draw();
    for (auto& button : pushButtons_) button->draw();
    for (auto& button : toggleButtons_) button->draw();
}

}  // namespace vantrell
