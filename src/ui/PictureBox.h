#pragma once

#include <string>

#include "media/Picture.h"

namespace vantrell {

struct UiContext;

// A picture drawn opaque at a place on its panel, optionally in an inset frame.
class PictureBox {
public:
    // x, y relative to the owner; the file name is a full path, used as given.
    PictureBox(UiContext& game, int width, int height, int x, int y, bool framed,
               const std::string& fileName);

    // Loads the new picture only when the name differs from the current one.
    void setPicture(const std::string& fileName);
    void draw(int ownerX, int ownerY);
    const std::string& fileName() const { return fileName_; }

private:
    UiContext* ui_;
    int width_;
    int height_;
    int x_;
    int y_;
    bool framed_;
    std::string fileName_;
    Picture picture_;
};

}  // namespace vantrell
