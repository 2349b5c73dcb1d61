#pragma once

#include <deque>

namespace vantrell {

// The real frame times of the last second, for the frame-time overlay: how many frames a
// second that makes, their mean and the worst of them.
class FrameStats {
public:
    static constexpr double kWindowMs = 1000.0;

    // Adds the latest frame's time and forgets the frames that ended a second or more ago.
    void add(double frameMs);
    double meanMs() const { return frames_.empty() ? 0.0 : totalMs_ / static_cast<double>(frames_.size()); }
    double worstMs() const;
    // Frames per second at the mean frame time; 0 before the first frame.
    double perSecond() const { return meanMs() > 0.0 ? 1000.0 / meanMs() : 0.0; }

private:
    std::deque<double> frames_;
    double totalMs_ = 0.0;
};

}  // namespace vantrell
