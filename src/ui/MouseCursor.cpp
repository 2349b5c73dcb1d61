/*
 * Reads the pointer position each frame and restarts the idle timer on movement, a held left
 * button or touch(). The cursor is drawn only until five idle seconds have passed.
 */
#include "ui/MouseCursor.h"

#include "media/InputManager.h"

namespace vantrell {

MouseCursor::MouseCursor(Kit& kit, const std::string& picturePath, double gameClock)
    : picture_(kit), lastActivity_(gameClock) {
    picture_.setColourKey(colourBlue);
    picture_.load(picturePath);
}

void MouseCursor::update(const InputManager& input, bool leftButtonDown, double gameClock) {
    previousX_ = x_;
    previousY_ = y_;
    input.mousePosition(x_, y_);
    if (x_ != previousX_ || y_ != previousY_ || leftButtonDown) lastActivity_ = gameClock;
}

void MouseCursor::draw(double gameClock) {
    if (visible(gameClock)) picture_.draw(x_, y_);
}

}  // namespace vantrell
