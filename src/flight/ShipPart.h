#pragma once

namespace vantrell {

struct ShipPartTemplate;

// A breakable decoration of a monster, animated and shown by its ship's integrity.
struct ShipPart {
    const ShipPartTemplate* shape = nullptr;
    int frame = 0;
    bool backwards = false;
    double frameTimer = 0.0;
    double pauseTimer = 0.0;
    bool visible = false;
    bool wasVisible = false;
};

}  // namespace vantrell
