#pragma once

#include <string>
#include <vector>

namespace vantrell {

class Font;
struct PilotContext;

// The options screen's box that shows one action's key and captures a new one: a click inside
// selects it (a click elsewhere lets go), and while selected the next key pressed becomes its
// key unless another field already holds that key. Its rectangle is in screen pixels.
class KeyField {
public:
    // The bottom is one font line plus 3 below the top, or minimumBottom if that is lower.
    KeyField(int left, int top, int right, int minimumBottom, int keyCode, Font& font);

    // others are every field of the screen (this one may be among them): a key one of them
    // holds is refused. Answers the refused key when one was pressed, else 0.
    int update(const PilotContext& game, const std::vector<KeyField>& others);
    void draw(PilotContext& game) const;
    // Shows the key by the name the input manager gives it.
    void setKey(const PilotContext& game, int code);

    int keyCode() const { return keyCode_; }
    bool selected() const { return selected_; }
    const std::string& text() const { return text_; }
    int left() const { return left_; }
    int top() const { return top_; }
    int right() const { return right_; }
    int bottom() const { return bottom_; }

private:
    bool pointerInside(const PilotContext& game) const;
    // The highest key pressed this frame that no field holds yet, or 0; refused is the
    // highest pressed key that another field holds, or 0.
    int capturedKey(const PilotContext& game, const std::vector<KeyField>& fields, int& refused) const;

    int left_;
    int top_;
    int right_;
    int bottom_;
    int keyCode_;
    bool selected_ = false;
    std::string text_;
    Font* font_;
};

}  // namespace vantrell
