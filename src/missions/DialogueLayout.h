#pragma once

#include <vector>

namespace vantrell {

// Where the parts of a dialogue window go for one of the seven layouts, relative to the
// window. A layout without a picture has no caption either (pictureWidth 0).
struct DialogueLayout {
    static constexpr int kTypeCount = 7;
    static constexpr int kButtonHeight = 28;
    static constexpr int kButtonPadding = 30;

    int width = 0;
    int height = 0;
    int pictureWidth = 0;
    int pictureHeight = 0;
    int pictureX = 0;
    int pictureY = 0;
    int captionLeft = 0;
    int captionSpan = 0;
    int captionY = 0;
    int textWidth = 0;
    int textHeight = 0;
    int textX = 0;
    int textY = 0;
    int rowLeft = 0;
    int rowWidth = 0;
    int rowY = 0;

    // The layout of a type 0-6 (others fall back to 0); lineHeight is the caption font's.
    static DialogueLayout forType(int type, int lineHeight);
    bool hasPicture() const { return pictureWidth > 0; }
    // The x of each button on the row: the space left over is shared out as equal gaps, half
    // a gap before the first button.
    std::vector<int> buttonXs(const std::vector<int>& buttonWidths) const;
};

}  // namespace vantrell
