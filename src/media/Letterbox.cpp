/*
 * Fits the frame into the output at one scale, the smaller of the two axis ratios, and centres it.
 * toFrame inverts that mapping, and worstMappingError checks it pixel by pixel.
 */
#include "media/Letterbox.h"

#include <algorithm>
#include <cmath>

namespace vantrell {

Letterbox::Letterbox(int frameWidth, int frameHeight, int outputWidth, int outputHeight)
    : frameWidth_(frameWidth), frameHeight_(frameHeight) {
    // Example: an 800x600 frame in 1920x1080 takes min(2.4, 1.8) = 1.8, so it sits at 1440x1080
    // with x 240, y 0.
    const double scale = std::min(static_cast<double>(outputWidth) / frameWidth,
                                  static_cast<double>(outputHeight) / frameHeight);
    // A floor of 1 keeps toFrame's divisions by width_ and height_ defined for a tiny output.
    width_ = std::max(1, static_cast<int>(std::lround(frameWidth * scale)));
    height_ = std::max(1, static_cast<int>(std::lround(frameHeight * scale)));
    x_ = (outputWidth - width_) / 2;
    y_ = (outputHeight - height_) / 2;
}

void Letterbox::toFrame(double outputX, double outputY, int& frameX, int& frameY) const {
    const double fx = std::floor((outputX - x_) * frameWidth_ / width_);
    const double fy = std::floor((outputY - y_) * frameHeight_ / height_);
    frameX = static_cast<int>(std::clamp(fx, 0.0, frameWidth_ - 1.0));
    frameY = static_cast<int>(std::clamp(fy, 0.0, frameHeight_ - 1.0));
}

double Letterbox::worstMappingError() const {
    double worst = 0.0;
    // This makes one toFrame call per output pixel inside the frame.
    for (int py = y_; py < y_ + height_; ++py) {
        for (int px = x_; px < x_ + width_; ++px) {
            int fx = 0;
            int fy = 0;
            toFrame(px + 0.5, py + 0.5, fx, fy);
            const double exactX = (px + 0.5 - x_) * frameWidth_ / width_;
            const double exactY = (py + 0.5 - y_) * frameHeight_ / height_;
            worst = std::max({worst, std::fabs(fx + 0.5 - exactX), std::fabs(fy + 0.5 - exactY)});
        }
    }
    return worst;
}

}  // namespace vantrell
