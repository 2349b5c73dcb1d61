#include "shell/FrameStats.h"

#include <algorithm>

namespace vantrell {

void FrameStats::add(double frameMs) {
    frames_.push_back(frameMs);
    totalMs_ += frameMs;
    // The oldest frame ended as long ago as every later frame took together.
    while (frames_.size() > 1 && totalMs_ - frames_.front() >= kWindowMs) {
        totalMs_ -= frames_.front();
        frames_.pop_front();
    }
}

double FrameStats::worstMs() const {
    return frames_.empty() ? 0.0 : *std::max_element(frames_.begin(), frames_.end());
}

}  // namespace vantrell
