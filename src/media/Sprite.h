#pragma once

#include <string>

#include "media/PixelMask.h"
#include "media/Picture.h"

namespace vantrell {

// A picture holding a sheet of equally sized animation frames, laid out row by row, with a
// world position (top-left corner) and a collision radius.
class Sprite {
public:
    explicit Sprite(Kit& kit) : picture_(kit) {}

    bool load(const std::string& path, int frameWidth, int frameHeight, int frameCount);
    void setColourKey(Colour key);
    void setGlow(bool on);
    void setFrame(int frame) { frame_ = frame; }
    void setPosition(int x, int y) {
        x_ = x;
        y_ = y;
    }
    void setX(int x) { x_ = x; }
    void setY(int y) { y_ = y; }
    void draw(double cameraX, double cameraY, double angle);
    bool overlaps(const Sprite& other) const;
    // Reads the sheet's solid pixels for hit tests; call after load.
    bool buildCollisionMask();
    const PixelMask& collisionMask() const { return mask_; }
    // The source rectangle of a frame in the sheet.
    KitRect frameRect(int frame) const;

    int frame() const { return frame_; }
    int frameWidth() const { return frameWidth_; }
    int frameHeight() const { return frameHeight_; }
    int frameCount() const { return frameCount_; }
    int x() const { return x_; }
    int y() const { return y_; }
    double radius() const { return radius_; }
    void setRadius(double r) { radius_ = r; }
    bool colourKeyed() const { return colourKeyed_; }
    Picture& picture() { return picture_; }

private:
    Picture picture_;
    PixelMask mask_;
    std::string path_;
    std::optional<Colour> colourKey_;
    bool colourKeyed_ = false;
    int frameWidth_ = 1;
    int frameHeight_ = 1;
    int frameCount_ = 0;
    int frame_ = 0;
    int x_ = 0;
    int y_ = 0;
    double radius_ = 1.0;
};

}  // namespace vantrell
