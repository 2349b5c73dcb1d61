// A busy battle in the start system: its own traffic plus waves of pirate fleet 10 and
// fixed fleet 19 around the player, fighting. Measures the whole simulation frame (computer
// pilots, arrivals, collisions, steps, explosions) and the whole drawn frame of the game
// loop, which steps the same simulation with HUD and radar.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdio>
#include <string>

#include "BenchReport.h"
#include "FleetBattle.h"
#include "flight/SpaceScene.h"
#include "shell/Game.h"

namespace vantrell {
namespace {

constexpr size_t kWantedShips = 200;
constexpr size_t kFewestShips = 150;
constexpr size_t kNoLimit = SIZE_MAX;
constexpr double kWaveTurn = 0.7;
constexpr bench::FleetRing kRing{300.0, 40.0, 0.3};

class Battle {
public:
    Battle() { setUp(); }

    // Once the fighting has thinned the field, start the battle again.
    void refill() {
        if (battle_.ships() < kFewestShips) setUp();
    }

    void simulate() { battle_.simulate(); }
    void playFrame() { battle_.playFrame(); }
    bool flying() { return battle_.game().gameState() == kStateSpace; }
    bench::Census census() { return battle_.census(); }

private:
    void setUp() {
        battle_.clear();
        const Ship& player = *battle_.game().space->playerShip();
        for (double angle = 0; battle_.ships() < kWantedShips; angle += kWaveTurn)
            battle_.placePair(player.x, player.y, angle, kNoLimit);
        battle_.warmUp();
    }

    bench::FleetBattle battle_{4242, kRing};
};

Battle& battle() {
    static Battle instance;
    return instance;
}

template <bool Drawn>
void Frame(benchmark::State& state) {
    Battle& b = battle();
    for (auto _ : state) {
        state.PauseTiming();
        b.refill();
        state.ResumeTiming();
        if (Drawn) {
            b.playFrame();
        } else {
            b.simulate();
        }
    }
    if (!b.flying()) state.SkipWithError("the game left flight, so the frames measured something else");
    const bench::Census c = b.census();
    state.counters["ships"] = c.ships;
    state.counters["shots"] = c.shots;
    state.counters["explosions"] = c.explosions;
}
BENCHMARK(Frame<false>)->Name("BattleSimulationFrame")->Unit(benchmark::kMillisecond);
BENCHMARK(Frame<true>)->Name("BattleDrawnFrame")->Unit(benchmark::kMillisecond);

std::string census(const bench::Medians&) {
    const bench::Census c = battle().census();
    char text[128];
    std::snprintf(text, sizeof text, "ships=%.0f shots=%.0f explosions=%.0f", c.ships, c.shots, c.explosions);
    return text;
}

}  // namespace
}  // namespace vantrell

int main(int argc, char** argv) {
    return vantrell::bench::runAndReport(
        argc, argv, {{"BattleSimulationFrame", "battle_sim_ms"}, {"BattleDrawnFrame", "battle_draw_ms"}},
        vantrell::census);
}
