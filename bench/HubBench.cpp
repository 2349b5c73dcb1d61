// A scripted visit to the pilot screens and a planet, played frame by frame as the game runs
// headless: the title, the main menu, the intro, the new pilot screen and the options, then
// flight under the welcome message, landing, the hub, a thousand units traded with B and S
// held, the shipyard, a ship's specifications, buying and naming a ship, the stock market and
// a history graph, the galaxy map (with its find field and zoom buttons), the load pilot
// screen, the take-off and a leap to the next system. Reports the median frame, the worst one and the worst frame of
// each screen (by its state number), in real time and in the game thread's processor time.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <regex>
#include <sstream>

#include "BenchReport.h"
#include "media/HeadlessKit.h"
#include "media/InputManager.h"
#include "shell/Game.h"
#include "shell/ScriptRunner.h"

namespace vantrell {
namespace {

namespace fs = std::filesystem;

// Forwards to the script and notes the screen the frame runs: a script's jump takes effect
// before the frame's input, so the state before the frame began may not be the one drawn.
class ScreenNote : public FrameObserver {
public:
    explicit ScreenNote(FrameObserver& script) : script_(script) {}
    void beforeInput(Game& game) override {
        script_.beforeInput(game);
        screen_ = game.gameState();
    }
    void beforePresent(Game& game) override { script_.beforePresent(game); }
    int screen() const { return screen_; }

private:
    FrameObserver& script_;
    int screen_ = -1;
};

// The game with the tour's script feeding it, in a throw-away user folder.
class HubTour {
public:
    HubTour() : folder_(fs::temp_directory_path() / ("vantrell-hub-bench-" + std::to_string(::getpid()))) {
        fs::remove_all(folder_);
        fs::create_directories(folder_);
        GameOptions options;
        options.userFolder = (folder_ / "user").string();
        options.appFolder = std::string(VANTRELL_APP_DIR) + "/";
        options.seed = 7;
        game_ = std::make_unique<Game>(kit_, options);
        Script script;
        std::string error;
        if (!game_->start() || !script.load(writeScript(), *game_->input, error)) {
            std::fprintf(stderr, "the hub tour cannot start: %s %s\n", game_->startError.c_str(),
                         error.c_str());
            std::abort();
        }
        runner_ = std::make_unique<ScriptRunner>(std::move(script), kit_);
        note_ = std::make_unique<ScreenNote>(*runner_);
        game_->setObserver(note_.get());
    }
    ~HubTour() {
        game_.reset();
        fs::remove_all(folder_);
    }

    bool finished() const {
        if (!runner_->failure().empty()) {
            std::fprintf(stderr, "the hub tour failed: %s\n", runner_->failure().c_str());
            std::abort();
        }
        return runner_->quitRequested();
    }
    void frame() { game_->runFrame(); }
    long frameNumber() const { return game_->frameNumber; }
    int state() const { return game_->gameState(); }
    // The screen the last frame ran.
    int screenRun() const { return note_->screen(); }

private:
    std::string writeScript() const {
        std::stringstream text;
        text << std::ifstream(fs::path(VANTRELL_SOURCE_DIR) / "bench/hub-tour.script").rdbuf();
        const fs::path path = folder_ / "hub-tour.script";
        std::ofstream(path) << std::regex_replace(text.str(), std::regex("%OUT%"), folder_.string());
        return path.string();
    }

    HeadlessKit kit_;
    fs::path folder_;
    std::unique_ptr<Game> game_;
    std::unique_ptr<ScriptRunner> runner_;
    std::unique_ptr<ScreenNote> note_;
};

struct WorstFrame {
    double ms = 0.0;
    long frame = 0;
    int state = 0;
    int tours = 0;
} worst;
// The worst frame of each screen, by the screen the frame ran: in real time,
// and in the processor time the game's thread spent on it (which a busy machine's other work
// does not inflate).
std::map<int, double> worstByState;
std::map<int, double> worstCpuByState;

double threadCpuMs() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return now.tv_sec * 1000.0 + now.tv_nsec / 1.0e6;
}

void HubTourFrame(benchmark::State& state) {
    std::unique_ptr<HubTour> tour;
    for (auto _ : state) {
        state.PauseTiming();
        if (!tour || tour->finished()) {
            worst.tours += tour != nullptr;
            tour.reset();
            tour = std::make_unique<HubTour>();
        }
        state.ResumeTiming();
        const double cpuStart = threadCpuMs();
        const auto start = std::chrono::steady_clock::now();
        tour->frame();
        const double ms =
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        const int screen = tour->screenRun();
        worstCpuByState[screen] = std::max(worstCpuByState[screen], threadCpuMs() - cpuStart);
        if (ms > worst.ms) worst = WorstFrame{ms, tour->frameNumber(), tour->state(), worst.tours};
        worstByState[screen] = std::max(worstByState[screen], ms);
    }
}
// Two whole tours a repetition.
BENCHMARK(HubTourFrame)->Unit(benchmark::kMillisecond)->Iterations(1360);

}  // namespace
}  // namespace vantrell

int main(int argc, char** argv) {
    return vantrell::bench::runAndReport(argc, argv, {{"HubTourFrame", "hub_frame_ms"}}, [](const auto&) {
        char text[160];
        std::snprintf(text, sizeof text, "hub_worst_frame_ms=%.4f hub_worst_frame=%ld hub_worst_state=%d",
                      vantrell::worst.ms, vantrell::worst.frame, vantrell::worst.state);
        std::string report = text;
        for (const auto& [screen, ms] : vantrell::worstByState) {
            std::snprintf(text, sizeof text, " hub_worst_ms.state%d=%.4f", screen, ms);
            report += text;
        }
        for (const auto& [screen, ms] : vantrell::worstCpuByState) {
            std::snprintf(text, sizeof text, " hub_worst_cpu_ms.state%d=%.4f", screen, ms);
            report += text;
        }
        return report;
    });
}
