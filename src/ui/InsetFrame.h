#pragma once

namespace vantrell {

struct UiContext;

// A black recess with the skin's inset corners, for grouping or as a field's background.
class InsetFrame {
public:
    // Absolute corners.
    InsetFrame(int left, int top, int right, int bottom)
        : left_(left), top_(top), right_(right), bottom_(bottom) {}

    void draw(UiContext& game) const;

private:
    int left_;
    int top_;
    int right_;
    int bottom_;
};

}  // namespace vantrell
