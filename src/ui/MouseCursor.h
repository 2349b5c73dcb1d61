#pragma once

#include "media/Picture.h"

namespace vantrell {

class InputManager;

// The game's own pointer, drawn over every screen and hidden after five seconds of rest.
class MouseCursor {
public:
    static constexpr double kIdleMs = 5000.0;

    MouseCursor(Kit& kit, const std::string& picturePath, double gameClock);

    void update(const InputManager& input, bool leftButtonDown, double gameClock);
    void draw(double gameClock);
    void touch(double gameClock) { lastActivity_ = gameClock; }
    bool visible(double gameClock) const { return lastActivity_ + kIdleMs > gameClock; }
    // False when the cursor picture could not be loaded: the game cannot be pointed at.
    bool loaded() const { return picture_.loaded(); }
    int x() const { return x_; }
    int y() const { return y_; }

private:
    Picture picture_;
    int x_ = 0;
    int y_ = 0;
    int previousX_ = 0;
    int previousY_ = 0;
    double lastActivity_;
};

}  // namespace vantrell
