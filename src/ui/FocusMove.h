#pragma once

#include <vector>

#include "media/InputManager.h"

namespace vantrell {

// A rectangle in window pixels a focus can sit on.
struct FocusRect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
};

// Where a game pad's focus goes: to the nearest rectangle whose centre lies past the current
// one's edge the way the step points, measured edge to edge, with the sideways gap counted
// double so the focus keeps to its row or column; on a tie, the nearer centre.
namespace focus_move {

// The index of the rectangle the focus moves to from current (-1: none yet, which takes
// the first rectangle); current itself when nothing lies that way.
int next(const std::vector<FocusRect>& rects, int current, PadStep step);

}  // namespace focus_move

}  // namespace vantrell
