#pragma once

namespace vantrell {

// The mouse as a widget's update sees it: a position (absolute or relative to the owner,
// as the owner decides) and the left button's edges in this update.
struct PointerInput {
    int x = -1;
    int y = -1;
    bool down = false;
    bool released = false;
    bool pressed = false;
};

}  // namespace vantrell
