/*
 * Draws an inset frame at the absolute corners given at construction.
 */
#include "ui/InsetFrame.h"

#include "ui/UiDrawing.h"

namespace vantrell {

void InsetFrame::draw(UiContext& game) const {
    drawInsetFrame(game, left_, top_, right_, bottom_, true);
}

}  // namespace vantrell
