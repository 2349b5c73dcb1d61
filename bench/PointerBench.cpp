#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>

#include "BenchReport.h"
#include "media/Letterbox.h"

namespace vantrell {
namespace {

struct WindowSize {
    int width;
    int height;
};

// Window sizes a player is likely to drag the window to or play full screen at.
constexpr WindowSize kSizes[] = {{1024, 768}, {1366, 768}, {1920, 1080}};

// The cost of turning one pointer position into a frame pixel, as each frame does once.
void BM_PointerToFrame(benchmark::State& state) {
    const Letterbox box(800, 600, 1920, 1080);
    double x = 0.0;
    for (auto _ : state) {
        int fx = 0;
        int fy = 0;
        box.toFrame(x, 540.0, fx, fy);
        benchmark::DoNotOptimize(fx + fy);
        x = x < 1919.0 ? x + 1.0 : 0.0;
    }
}
BENCHMARK(BM_PointerToFrame);

std::string mappingErrors(const bench::Medians&) {
    std::string text;
    for (const WindowSize& size : kSizes) {
        char figure[96];
        std::snprintf(figure, sizeof figure, " mappingError.%dx%d=%.4f", size.width, size.height,
                      Letterbox(800, 600, size.width, size.height).worstMappingError());
        text += figure;
    }
    return text;
}

}  // namespace
}  // namespace vantrell

int main(int argc, char** argv) {
    return vantrell::bench::runAndReport(argc, argv, {{"BM_PointerToFrame", "pointerToFrameNs"}},
                                         vantrell::mappingErrors);
}
