#pragma once

#include "media/Picture.h"

namespace vantrell {

class Kit;

// A darkened still of the screen a window opened over, so the window stands over the place
// the player came from rather than over black. The screen that opens the window asks for it;
// the frame loop takes it once that screen has drawn its frame and before anything that is
// drawn over every screen (the notice line, the pointer).
class ScreenStill {
public:
    // How much of its light the screen keeps under the window.
    static constexpr double kBrightness = 0.35;

    explicit ScreenStill(Kit& kit) : picture_(kit) {}

    void want() { wanted_ = true; }
    void takeIfWanted();
    // The still, or black when there is none.
    void draw(Picture& canvas);
    void release() { picture_.release(); }
    bool held() const { return picture_.loaded(); }

private:
    Picture picture_;
    bool wanted_ = false;
};

}  // namespace vantrell
