#pragma once

#include <chrono>

namespace vantrell {

// Real elapsed time for the frame-time overlay. The game's own clock is the kit's (fixed
// steps on the headless kit), so what the machine actually spent is read here instead.
class Stopwatch {
public:
    Stopwatch() : start_(std::chrono::steady_clock::now()) {}

    double elapsedMs() const {
        return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start_).count();
    }

private:
    std::chrono::steady_clock::time_point start_;
};

}  // namespace vantrell
