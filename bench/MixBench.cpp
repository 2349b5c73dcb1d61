#include <benchmark/benchmark.h>

#include <random>
#include <vector>

#include "BenchReport.h"
#include "media/MixLimiter.h"

namespace vantrell {
namespace {

constexpr int kRate = 44100;
constexpr int kChannels = 2;
constexpr int kBufferFrames = 1024;  // what the sound device asks for at a time

// The last stage of the mix on one device buffer of a loud battle: noise over the ceiling, so
// the limiter measures and turns down all the way through. Reported per buffer; the device
// asks for one every 23 ms.
void BM_LimitOneBuffer(benchmark::State& state) {
    MixLimiter limiter(kChannels, kRate * 3 / 2000, kRate * 3 / 20);
    std::mt19937 random(7);
    std::normal_distribution<float> noise(0.0f, 1.0f);
    std::vector<float> source(static_cast<size_t>(kBufferFrames) * kChannels);
    for (float& sample : source) sample = noise(random);
    std::vector<float> buffer(source.size());
    for (auto _ : state) {
        buffer = source;
        limiter.process(buffer.data(), kBufferFrames);
        benchmark::DoNotOptimize(buffer.data());
    }
}
BENCHMARK(BM_LimitOneBuffer)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace vantrell

int main(int argc, char** argv) {
    return vantrell::bench::runAndReport(argc, argv, {{"BM_LimitOneBuffer", "limitBufferMs"}});
}
