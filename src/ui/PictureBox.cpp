#include "ui/PictureBox.h"

#include "ui/UiContext.h"
#include "ui/UiDrawing.h"

namespace vantrell {

PictureBox::PictureBox(UiContext& game, int width, int height, int x, int y, bool framed,
                       const std::string& fileName)
    : ui_(&game),
      width_(width),
      height_(height),
      x_(x),
      y_(y),
      framed_(framed),
      fileName_(fileName),
      picture_(game.kit) {
    picture_.load(fileName_);
}

void PictureBox::setPicture(const std::string& fileName) {
    if (fileName == fileName_) return;
    fileName_ = fileName;
    picture_.load(fileName_);
}

void PictureBox::draw(int ownerX, int ownerY) {
    const int left = ownerX + x_;
    const int top = ownerY + y_;
    picture_.drawOpaque(left, top);
    // The frame goes around the picture where it is drawn, on panels anywhere on screen.
    if (framed_) drawInsetFrame(*ui_, left, top, left + width_, top + height_, false);
}

}  // namespace vantrell
