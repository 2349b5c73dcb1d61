#pragma once

#include "media/Colour.h"
#include "ui/PointerInput.h"

namespace vantrell {

struct UiContext;

// A bar like a gauge whose fraction follows the pointer while the button is held over it.
class Slider {
public:
    // x, y relative to the owner.
    Slider(int width, int height, int x, int y, Colour colour)
        : width(width), height(height), x(x), y(y), colour(colour) {}

    // The pointer relative to the owner.
    void update(const PointerInput& pointer);
    void draw(UiContext& game, int ownerX, int ownerY) const;

    int width;
    int height;
    int x;
    int y;
    Colour colour;
    double fraction = 0.5;
};

}  // namespace vantrell
