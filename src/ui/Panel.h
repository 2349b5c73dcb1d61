#pragma once

#include <memory>
#include <string>
#include <vector>

#include "ui/Button.h"
#include "ui/FocusMove.h"
#include "ui/Gauge.h"
#include "ui/InsetFrame.h"
#include "ui/Label.h"
#include "ui/ListBox.h"
#include "ui/PictureBox.h"
#include "ui/PointerInput.h"
#include "ui/Slider.h"
#include "ui/TextEntry.h"
#include "ui/TextPanel.h"

namespace vantrell {

struct UiContext;
class Font;

// The framed window every screen is built in. It owns its widgets; a screen adds them with
// positions relative to the panel, then each frame calls update (which answers the index of
// the push button clicked, or -1) and draw.
//
// A game pad works every panel the same way: the d-pad or the left stick moves a visible
// focus between the push and toggle buttons, lists, text entries and sliders on screen (up
// and down step a focused list's rows, left and right a focused slider), and A presses the
// focused widget.
class Panel {
public:
    static constexpr int kNoClick = -1;
    // The framed value of a caption field, as wide on every screen that shows one.
    static constexpr int kCaptionWidth = 150;

    Panel(UiContext& game, int width, int height, int x, int y, bool hasTitle, const std::string& title);

    // A push button's index is its place in the order of adding.
    Button& addPushButton(int width, int height, int x, int y, Button::Kind kind, const std::string& label,
                          int hotKey = Button::kNoHotKey);
    Button& addToggleButton(int width, int height, int x, int y, Button::Kind kind, const std::string& label);
    PictureBox& addPictureBox(int width, int height, int x, int y, bool framed, const std::string& fileName);
    TextPanel& addTextPanel(int width, int height, int x, int y, const std::string& text, Font& font);
    TextEntry& addTextEntry(int maxChars, int x, int y, Font& font, bool digitsOnly, bool alwaysFocused);
    Label& addLabel(int x, int y, Font& font, const std::string& text, bool rightAligned);
    ListBox& addListBox(int width, int height, int x, int y, Font& font, int secondColumnOffset);
    InsetFrame& addInsetFrame(int x, int y, int width, int height);
    Gauge& addGauge(int width, int height, int x, int y, Colour colour);
    Slider& addSlider(int width, int height, int x, int y, Colour colour);
    // A small caption over a framed value; answers the value label's index.
    int addCaptionField(int x, int y, const std::string& caption, const std::string& value,
                        int frameWidth = kCaptionWidth);

    void draw(bool fillBackground);
    int update();
    // Off for a panel whose screen gives the pad's buttons other work (the flight's HUD).
    void setPadNavigation(bool on) { padNavigation_ = on; }
    // The keyboard works the panel's push buttons as the pad does, for windows that only ask
    // for a choice (dialogues): with one button Enter, Space or Escape presses it; with
    // several the focus shows on the first, the arrow keys move it and Enter presses it.
    void setKeyNavigation();

    // The mouse, when strictly inside the panel less a margin.
    struct PointerHit {
        bool inside = false;
        int x = -1;
        int y = -1;
        bool released = false;
        bool pressed = false;
    };
    PointerHit pointerInside(int margin) const;
    bool pointInside(int px, int py) const { return left_ < px && px < right_ && top_ < py && py < bottom_; }

    Button& pushButton(int index) { return *pushButtons_[index]; }
    Button& toggleButton(int index) { return *toggleButtons_[index]; }
    Label& label(int index) { return *labels_[index]; }

    int x() const { return x_; }
    int y() const { return y_; }
    int left() const { return left_; }
    int top() const { return top_; }
    int right() const { return right_; }
    int bottom() const { return bottom_; }

private:
    enum class FocusKind { None, Push, Toggle, List, Entry, Slider };
    struct FocusTarget {
        FocusKind kind = FocusKind::None;
        size_t index = 0;
        bool operator==(const FocusTarget&) const = default;
    };

    // The pad's part of update (and the keyboard's, with key navigation): the push button
    // it pressed, or kNoClick.
    int followPad();
    PadStep arrowStep() const;
    bool keyPressed(int code) const;
    std::vector<FocusTarget> focusTargets() const;
    FocusRect focusRect(const FocusTarget& target) const;
    // A step the focused widget takes itself (a list's rows, a slider's fraction).
    bool stepWithinFocus(PadStep step);
    int pressFocused();
    void drawFocus();
    void readMouse();
    void drawFrame(bool fillBackground);
    void drawTitle();
    void drawWidgets();
    PointerInput absolutePointer() const;
    PointerInput relativePointer() const;

    UiContext* ui_;
    int width_;
    int x_;
    int y_;
    int left_;
    int top_;
    int right_;
    int bottom_;
    bool hasTitle_;
    std::string title_;
    bool down_ = false;
    bool previousDown_ = false;
    bool released_ = false;
    bool pressed_ = false;
    bool padNavigation_ = true;
    bool keyNavigation_ = false;
    bool focusShown_ = false;
    FocusTarget focus_;

    std::vector<std::unique_ptr<PictureBox>> pictureBoxes_;
    std::vector<std::unique_ptr<InsetFrame>> insetFrames_;
    std::vector<std::unique_ptr<ListBox>> listBoxes_;
    std::vector<std::unique_ptr<Gauge>> gauges_;
    std::vector<std::unique_ptr<Slider>> sliders_;
    std::vector<std::unique_ptr<Label>> labels_;
    std::vector<std::unique_ptr<TextEntry>> textEntries_;
    std::vector<std::unique_ptr<TextPanel>> textPanels_;
    std::vector<std::unique_ptr<Button>> pushButtons_;
    std::vector<std::unique_ptr<Button>> toggleButtons_;
};

}  // namespace vantrell
