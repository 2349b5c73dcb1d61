/*
 * Copies the finished frame at the stored brightness once per request, then draws that still as a
 * backdrop, or black.
 */
#include "ui/ScreenStill.h"

#include "media/Colour.h"

namespace vantrell {

void ScreenStill::takeIfWanted() {
    if (!wanted_) return;
    wanted_ = false;
    picture_.copyFrame(kBrightness);
}

void ScreenStill::draw(Picture& canvas) {
    if (picture_.loaded()) {
        picture_.drawOpaque(0, 0);
    } else {
        canvas.clearScreen(colourBlack);
    }
}

}  // namespace vantrell
