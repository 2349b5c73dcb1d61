#pragma once

#include "media/Colour.h"

namespace vantrell {

struct UiContext;

// A horizontal bar filled to a fraction of its width, optionally followed by a second
// segment in another colour (for example shields beyond hull). Screens set the fields.
class Gauge {
public:
    // x, y relative to the owner.
    Gauge(int width, int height, int x, int y, Colour colour)
        : width(width), height(height), x(x), y(y), colour(colour) {}

    void draw(UiContext& game, int ownerX, int ownerY) const;

    int width;
    int height;
    int x;
    int y;
    Colour colour;
    double fraction = 0.0;
    bool secondEnabled = false;
    double secondFraction = 0.0;
    Colour secondColour = colourBlack;
};

}  // namespace vantrell
