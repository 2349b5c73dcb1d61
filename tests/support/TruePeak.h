#pragma once

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace vantrell::test_support {

// The true peak of one channel of interleaved samples, measured apart from the game's own
// meter and more finely: the wave rebuilt sixteen times finer than the samples with a long
// windowed-sinc interpolator.
inline float truePeak(const std::vector<float>& samples, int channels, int channel) {
    constexpr int kSide = 32;
    constexpr int kFiner = 16;
    std::vector<float> x;
    for (size_t i = static_cast<size_t>(channel); i < samples.size(); i += static_cast<size_t>(channels))
        x.push_back(samples[i]);
    float peak = 0.0f;
    for (float v : x) peak = std::max(peak, std::fabs(v));
    for (int p = 1; p < kFiner; ++p) {
        const double offset = static_cast<double>(p) / kFiner;
        std::vector<double> kernel;
        for (int t = -kSide + 1; t <= kSide; ++t) {
            const double d = t - offset;
            const double sinc = std::sin(std::numbers::pi * d) / (std::numbers::pi * d);
            kernel.push_back(sinc * 0.5 * (1.0 + std::cos(std::numbers::pi * d / kSide)));
        }
        for (size_t i = kSide; i + kSide < x.size(); ++i) {
            double v = 0.0;
            for (int t = -kSide + 1; t <= kSide; ++t)
                v += x[i + t] * kernel[static_cast<size_t>(t + kSide - 1)];
            peak = std::max(peak, static_cast<float>(std::fabs(v)));
        }
    }
    return peak;
}

}  // namespace vantrell::test_support
