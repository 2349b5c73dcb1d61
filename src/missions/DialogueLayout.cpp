/*
 * Computes each dialogue type's geometry as plain numbers relative to the window. Helpers cover
 * three families: picture beside the text, picture above it, and text only. forType maps types 0-6
 * onto them, and buttonXs spreads the answer buttons along the row the layout reserves.
 */
#include "missions/DialogueLayout.h"

namespace vantrell {

namespace {

// A picture beside the text (types 1 and 3): caption under the picture, text and buttons
// to its right.
DialogueLayout besidePicture(int w, int h, int pictureWidth, int pictureHeight) {
    // The text column starts after a 15 margin, the picture and another 15; for type 1's 256-wide
    // picture that is 286, leaving 199 of text width in a 500 window.
    const int column = 15 + pictureWidth + 15;
    return {w,
            h,
            pictureWidth,
            pictureHeight,
            15,
            15,
            15,
            pictureWidth,
            15 + pictureHeight,
            w - column - 15,
            h - 58,
            column,
            15,
            column,
            w - column - 15,
            h - 38};
}

// A picture above the text (types 4 and 5): caption centred across the window under it.
DialogueLayout abovePicture(int w, int h, int pictureHeight, int lineHeight) {
    const int captionY = 15 + pictureHeight;
    // Pictures above the text are always 470 wide and centred across the window; in a 500 window
    // that puts them at x 15.
    return {w,
            h,
            470,
            pictureHeight,
            (w - 470) / 2,
            15,
            0,
            w,
            captionY,
            w - 30,
            h - captionY - 43 - lineHeight,
            14,
            captionY + lineHeight,
            15,
            w - 30,
            h - 38};
}

DialogueLayout textOnly(int w, int h) {
    return {w, h, 0, 0, 0, 0, 0, 0, 0, w - 30, h - 58, 14, 15, 15, w - 30, h - 38};
}

}  // namespace

DialogueLayout DialogueLayout::forType(int type, int lineHeight) {
    switch (type) {
        case 1:
            return besidePicture(500, 300, 256, 256);
        case 2:
            return {500,
                    300,
                    128,
                    128,
                    (500 - 128) / 2,
                    10,
                    0,
                    500,
                    138,
                    480,
                    300 - 176 - lineHeight,
                    9,
                    138 + lineHeight,
                    10,
                    480,
                    300 - 33};
        case 3:
            return besidePicture(500, 500, 128, 460);
        case 4:
            return abovePicture(500, 500, 300, lineHeight);
        case 5:
            return abovePicture(500, 500, 128, lineHeight);
        case 6:
            return textOnly(500, 500);
        // Type 0 and any unknown type get the small 350x200 text-only window.
        default:
            return textOnly(350, 200);
    }
}

std::vector<int> DialogueLayout::buttonXs(const std::vector<int>& buttonWidths) const {
    std::vector<int> xs;
    if (buttonWidths.empty()) return xs;
    int sum = 0;
    for (int w : buttonWidths) sum += w;
    // The leftover row space becomes equal gaps: a 480 row with buttons 100 and 80 gives a gap of
    // 150, so they sit at rowLeft+75 and rowLeft+325, leaving 75 on each side.
    const int gap = (rowWidth - sum) / static_cast<int>(buttonWidths.size());
    int x = rowLeft + gap / 2;
    for (int w : buttonWidths) {
        xs.push_back(x);
        x += w + gap;
    }
    return xs;
}

}  // namespace vantrell
