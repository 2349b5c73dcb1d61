#include "ui/InsetFrame.h"

#include "ui/UiDrawing.h"

namespace vantrell {

void InsetFrame::draw(Game& game) const {
    drawInsetFrame(game, left_, top_, right_, bottom_, true);
}

}  // namespace vantrell
