#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "BenchGame.h"
#include "BenchReport.h"
#include "media/InputManager.h"
#include "shell/SessionRecorder.h"

namespace vantrell {
namespace {

constexpr int kFramesPerMinute = 60 * 60;

// How often a player's input comes, in frames at 60 a second: a key pressed (and let go
// twelve frames later), the pointer moved, a click.
struct InputProfile {
    const char* name;
    int keyEvery;
    int pointerEvery;
    int clickEvery;
};

// Flying by the keys; the menus and shops by the mouse; and a busy mix of both, on which
// the time is measured.
constexpr InputProfile kFlight{"flight", 30, 0, 0};
constexpr InputProfile kMenus{"menus", 0, 3, 60};
constexpr InputProfile kBusy{"busy", 30, 10, 0};

// A minute of input as the recorder hears it on a display whose frames come a little early
// or late (the steps wander by tenths of a millisecond).
void playMinuteInput(SessionRecorder& recorder, const InputManager& input, long& frame, const InputProfile& profile) {
    const int keys[] = {kKeyUpArrow, kKeyLeftArrow, kKeyRightArrow, kKeySpace};
    const auto every = [&](int period, int offset) { return period > 0 && frame % period == offset; };
    for (int i = 0; i < kFramesPerMinute; ++i, ++frame) {
        const int key = input.kitKeyFor(keys[frame / 30 % 4]);
        if (every(profile.keyEvery, 0)) recorder.heard(KitInput{KitInput::Kind::KeyDown, key, 0});
        if (every(profile.keyEvery, 12)) recorder.heard(KitInput{KitInput::Kind::KeyUp, key, 0});
        if (every(profile.pointerEvery, 1)) recorder.heard(KitInput{KitInput::Kind::Pointer, static_cast<int>(frame % 800), 300});
        if (every(profile.clickEvery, 2)) recorder.heard(KitInput{KitInput::Kind::ButtonDown, 0, 0});
        if (every(profile.clickEvery, 8)) recorder.heard(KitInput{KitInput::Kind::ButtonUp, 0, 0});
        const int64_t jitter = (frame * 7919 % 5 - 2) * 100;
        recorder.framePolled(frame, 16700 + jitter);
    }
}

// What recording costs one frame: its share of the input, the step, and the write that
// spills a second's worth to the file, measured over whole minutes.
void BM_RecordMinute(benchmark::State& state) {
    bench::BenchGame bench(7);
    SessionRecorder recorder;
    std::string error;
    if (!recorder.start(bench.game(), error)) {
        state.SkipWithError(error.c_str());
        return;
    }
    long frame = 1;
    uint64_t bytesBefore = 0;
    for (auto _ : state) {
        bytesBefore = recorder.bytesWritten();
        playMinuteInput(recorder, *bench.game().input, frame, kBusy);
    }
    state.counters["bytesPerMinute"] = static_cast<double>(recorder.bytesWritten() - bytesBefore);
    recorder.finish();
}
BENCHMARK(BM_RecordMinute)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

// A flight frame of the whole game, to set the recording's cost against.
void BM_FlightFrame(benchmark::State& state) {
    bench::BenchGame bench(7);
    for (int i = 0; i < 60; ++i) bench.playFrame();
    for (auto _ : state) bench.playFrame();
}
BENCHMARK(BM_FlightFrame)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

// The bytes of a minute after the first, for each kind of play.
double bytesPerMinute(const InputProfile& profile) {
    bench::BenchGame bench(7);
    SessionRecorder recorder;
    std::string error;
    if (!recorder.start(bench.game(), error)) return 0.0;
    long frame = 1;
    playMinuteInput(recorder, *bench.game().input, frame, profile);
    const uint64_t afterFirst = recorder.bytesWritten();
    playMinuteInput(recorder, *bench.game().input, frame, profile);
    recorder.finish();
    return static_cast<double>(recorder.bytesWritten() - afterFirst);
}

// The share of a flight frame that recording takes, and the bytes a minute and an hour.
std::string recordingFigures(const bench::Medians& medians) {
    const auto minute = medians.find("BM_RecordMinute");
    const auto flight = medians.find("BM_FlightFrame");
    const double frameUs = minute == medians.end() ? 0.0 : minute->second * 1000.0 / kFramesPerMinute;
    const double share = flight == medians.end() ? 0.0 : frameUs / 1000.0 / flight->second * 100.0;
    char text[160];
    std::snprintf(text, sizeof text, " recordFrameUs=%.3f recordShareOfFlightFrame=%.4f%%", frameUs, share);
    std::string figures = text;
    for (const InputProfile& profile : {kFlight, kMenus, kBusy}) {
        const double bytes = bytesPerMinute(profile);
        std::snprintf(text, sizeof text, " bytesPerMinute.%s=%.0f megabytesPerHour.%s=%.3f", profile.name, bytes,
                      profile.name, bytes * 60.0 / 1e6);
        figures += text;
    }
    return figures;
}

}  // namespace
}  // namespace vantrell

int main(int argc, char** argv) {
    return vantrell::bench::runAndReport(argc, argv,
                                         {{"BM_RecordMinute", "recordMinuteMs"}, {"BM_FlightFrame", "flightFrameMs"}},
                                         vantrell::recordingFigures);
}
