// The battle at growing sizes: 150, 300, 600 and 1000 ships fighting over an area that grows
// with their number, so each ship meets about as many others at every size. Measures the
// simulation frame (computer pilots, hits, expiry, steps, arrivals) and the whole drawn frame
// of the game loop, which steps the same simulation. Beside each figure it reports the ships,
// shots and explosions the frames held on average and the cost per ship; a cost that grows no
// faster than the ships shows as a flat cost per ship and a growth near 1.
//
// The player turns on the spot with the trigger held, so the player's shots are tested too.
// The measured frames run out of line, so a profiler can count them alone, here the same 100
// frames (one a repetition) of the simulation at 1000 ships:
//   valgrind --tool=callgrind
//     --toggle-collect='vantrell::(anonymous namespace)::Battle::simulate()' bench_scale
//     --benchmark_filter='ScaleSimulation/1000$' --benchmark_min_time=0 --benchmark_repetitions=100
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <map>
#include <memory>
#include <string>

#include "BenchReport.h"
#include "FleetBattle.h"
#include "flight/SpaceScene.h"
#include "shell/Game.h"

namespace vantrell {
namespace {

constexpr int kSizes[] = {150, 300, 600, 1000};
// Each pair of opposed fleets gets about this much room: fleet centres lie on a sunflower
// spiral, so the battle's area grows in step with its ships.
constexpr double kSpiralStep = 450.0;
constexpr double kGoldenAngle = 2.39996;
constexpr bench::FleetRing kRing{150.0, 25.0, 0.5};

class Battle {
public:
    explicit Battle(size_t ships) : wanted_(ships) { setUp(); }

    // Once the fighting has thinned the field by a quarter, start the battle again.
    void refill() {
        if (battle_.ships() < wanted_ * 3 / 4) setUp();
    }

    [[gnu::noinline]] void simulate() { battle_.simulate(); }
    [[gnu::noinline]] void playFrame() { battle_.playFrame(); }
    bool flying() { return battle_.game().gameState() == kStateSpace; }

    size_t wanted() const { return wanted_; }
    bench::Census census() { return battle_.census(); }

private:
    void setUp() {
        battle_.clear();
        const Ship& player = *battle_.game().space->playerShip();
        for (int k = 0; battle_.ships() < wanted_; ++k) {
            const double d = kSpiralStep * std::sqrt(static_cast<double>(k));
            battle_.placePair(player.x + d * std::cos(k * kGoldenAngle),
                              player.y + d * std::sin(k * kGoldenAngle), 0.0, wanted_);
        }
        battle_.warmUp();
    }

    bench::FleetBattle battle_{4242, kRing};
    size_t wanted_;
};

// One battle at a time: each holds a whole game.
Battle& battle(size_t ships) {
    static std::unique_ptr<Battle> current;
    if (!current || current->wanted() != ships) {
        current.reset();
        current = std::make_unique<Battle>(ships);
    }
    return *current;
}

// What the frames of each benchmark held on average, by its name; the last repetition's.
std::map<std::string, bench::Census>& censuses() {
    static std::map<std::string, bench::Census> held;
    return held;
}

std::string figureName(bool drawn, int size) {
    return std::string(drawn ? "ScaleDrawnFrame/" : "ScaleSimulation/") + std::to_string(size);
}

template <bool Drawn>
void Frame(benchmark::State& state) {
    Battle& b = battle(static_cast<size_t>(state.range(0)));
    bench::Census sum;
    for (auto _ : state) {
        state.PauseTiming();
        b.refill();
        const bench::Census now = b.census();
        sum.ships += now.ships;
        sum.shots += now.shots;
        sum.explosions += now.explosions;
        state.ResumeTiming();
        if (Drawn) {
            b.playFrame();
        } else {
            b.simulate();
        }
    }
    if (!b.flying()) state.SkipWithError("the game left flight, so the frames measured something else");
    const double frames = static_cast<double>(state.iterations());
    const bench::Census average{sum.ships / frames, sum.shots / frames, sum.explosions / frames};
    state.counters["ships"] = average.ships;
    state.counters["shots"] = average.shots;
    state.counters["explosions"] = average.explosions;
    censuses()[figureName(Drawn, static_cast<int>(state.range(0)))] = average;
}

std::string prefix(bool drawn) {
    return drawn ? "frame" : "sim";
}

// Beside each figure: what its frames held and the cost per ship; then how the simulation's
// cost grows with the ships between the smallest and the largest battle (1 is linear).
std::string perShipFigures(const bench::Medians& medians) {
    std::string text;
    char figure[160];
    for (bool drawn : {false, true}) {
        for (int size : kSizes) {
            const std::string name = figureName(drawn, size);
            const auto median = medians.find(name);
            const auto held = censuses().find(name);
            if (median == medians.end() || held == censuses().end()) continue;
            const bench::Census& c = held->second;
            std::snprintf(figure, sizeof figure,
                          "%s%s_us_per_ship_%d=%.4f %s_ships_%d=%.0f %s_shots_%d=%.0f %s_explosions_%d=%.0f",
                          text.empty() ? "" : " ", prefix(drawn).c_str(), size,
                          median->second * 1000.0 / c.ships, prefix(drawn).c_str(), size, c.ships,
                          prefix(drawn).c_str(), size, c.shots, prefix(drawn).c_str(), size, c.explosions);
            text += figure;
        }
    }
    const std::string smallest = figureName(false, kSizes[0]);
    const std::string largest = figureName(false, kSizes[std::size(kSizes) - 1]);
    if (medians.count(smallest) && medians.count(largest) && censuses().count(smallest) &&
        censuses().count(largest)) {
        const double growth = std::log(medians.at(largest) / medians.at(smallest)) /
                              std::log(censuses()[largest].ships / censuses()[smallest].ships);
        std::snprintf(figure, sizeof figure, " sim_growth=%.3f", growth);
        text += figure;
    }
    return text;
}

}  // namespace
}  // namespace vantrell

int main(int argc, char** argv) {
    using namespace vantrell;
    std::vector<std::pair<std::string, std::string>> figures;
    for (int n : kSizes) {
        benchmark::RegisterBenchmark("ScaleSimulation", Frame<false>)->Arg(n)->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark("ScaleDrawnFrame", Frame<true>)->Arg(n)->Unit(benchmark::kMillisecond);
        figures.emplace_back(figureName(false, n), "sim_ms_" + std::to_string(n));
        figures.emplace_back(figureName(true, n), "frame_ms_" + std::to_string(n));
    }
    return bench::runAndReport(argc, argv, figures, perShipFigures);
}
