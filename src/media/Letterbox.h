#pragma once

namespace vantrell {

// Where the fixed-size game frame sits, scaled as large as it fits with its shape kept, in
// an output of any size, and which frame pixel lies under an output point.
class Letterbox {
public:
    Letterbox(int frameWidth, int frameHeight, int outputWidth, int outputHeight);

    int x() const { return x_; }
    int y() const { return y_; }
    int width() const { return width_; }
    int height() const { return height_; }

    // The frame pixel under an output point (output pixels, fractions allowed), clamped to
    // the frame so a pointer on the black bars stays on the nearest edge.
    void toFrame(double outputX, double outputY, int& frameX, int& frameY) const;
    // Over every output pixel inside the frame, the largest distance in frame pixels between
    // the middle of the frame pixel toFrame reports under the output pixel's middle and the
    // exact frame point there: how far a click can land from where the player aimed.
    double worstMappingError() const;

private:
    int frameWidth_;
    int frameHeight_;
    int x_;
    int y_;
    int width_;
    int height_;
};

}  // namespace vantrell
