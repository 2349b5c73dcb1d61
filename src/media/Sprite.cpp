/*
 * Loads a frame sheet into a picture, picks each frame's source rectangle by row-major position,
 * and draws it relative to a camera, rotated or not. Collision works two ways: a circle test
 * between sprites from their frame centres and radii, and a pixel mask built from the same file
 * and colour key.
 */
#include "media/Sprite.h"

#include "media/NumberFormat.h"

namespace vantrell {

bool Sprite::load(const std::string& path, int frameWidth, int frameHeight, int frameCount) {
    frameWidth_ = frameWidth;
    frameHeight_ = frameHeight;
    frameCount_ = frameCount;
    // The default radius is four tenths of a frame's width, so a 50-pixel frame gets 20; setRadius
    // can replace it.
    radius_ = frameWidth * 0.4;
    path_ = path;
    return picture_.load(path);
}

void Sprite::setColourKey(Colour key) {
    picture_.setColourKey(key);
    colourKey_ = key;
    colourKeyed_ = true;
}

// Reads the file again from path_, so load must come first; with no key set, colourKey_ is passed
// empty.
bool Sprite::buildCollisionMask() { return mask_.load(picture_.kit(), path_, colourKey_); }

void Sprite::setGlow(bool on) {
    if (KitImage* image = picture_.image()) image->setGlow(on);
}

KitRect Sprite::frameRect(int frame) const {
    // A 256-wide sheet of 64-wide frames holds 4 per row, so frame 6 sits at column 2, row 1,
    // source (128, 64).
    const int perRow = frameWidth_ > 0 ? picture_.width() / frameWidth_ : 0;
    if (perRow <= 0) return KitRect{0, 0, frameWidth_, frameHeight_};
    return KitRect{(frame % perRow) * frameWidth_, (frame / perRow) * frameHeight_, frameWidth_, frameHeight_};
}

void Sprite::draw(double cameraX, double cameraY, double angle) {
    KitImage* image = picture_.image();
    if (!image) return;
    const KitRect source = frameRect(frame_);
    const double sx = x_ - cameraX;
    const double sy = y_ - cameraY;
    // Rotation draws at fractional coordinates with filtering; the unrotated path truncates to
    // whole pixels.
    if (angle != 0.0) {
        image->setLinearFilter(true);
        picture_.kit().blitRotated(*image, source, sx, sy, angle, 1.0, 1.0);
    } else {
        picture_.kit().blit(*image, source, static_cast<int>(sx), static_cast<int>(sy), true);
    }
}

bool Sprite::overlaps(const Sprite& other) const {
    const int cx = x_ + frameWidth_ / 2;
    const int cy = y_ + frameHeight_ / 2;
    const int ox = other.x_ + other.frameWidth_ / 2;
    const int oy = other.y_ + other.frameHeight_ / 2;
    // Strictly greater, so two circles that only touch do not overlap.
    return radius_ + other.radius_ > distance(cx, cy, ox, oy);
}

}  // namespace vantrell
