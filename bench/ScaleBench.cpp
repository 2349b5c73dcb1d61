// The battle at growing sizes: 150, 300, 600 and 1000 ships fighting over an area that grows
// with their number, so each ship meets about as many others at every size. Measures the
// simulation frame (computer pilots, hits, expiry, steps, arrivals) and the whole drawn
// frame; their difference is the drawing. A cost that grows no faster than the ships shows
// as a flat cost per ship across the sizes.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <memory>
#include <string>

#include "BenchGame.h"
#include "BenchReport.h"
#include "flight/ComputerPilots.h"
#include "flight/Fleet.h"
#include "flight/PilotRoster.h"
#include "flight/SpaceScene.h"
#include "flight/Traffic.h"
#include "flight/WeaponsFire.h"
#include "galaxy/Galaxy.h"
#include "shell/Game.h"
#include "shell/ScreenTable.h"

namespace vantrell {
namespace {

constexpr int kSizes[] = {150, 300, 600, 1000};
constexpr int kPirateFleet = 10;
constexpr int kFixedFleet = 19;
// Each pair of opposed fleets gets about this much room: fleet centres lie on a sunflower
// spiral, so the battle's area grows in step with its ships.
constexpr double kSpiralStep = 450.0;
constexpr double kGoldenAngle = 2.39996;

class Battle {
    bench::BenchGame bench_{4242};

public:
    explicit Battle(size_t ships) : game(bench_.game()), wanted_(ships) { setUp(); }

    // Once the fighting has thinned the field by a quarter, start the battle again.
    void refill() {
        if (game.space->ships().size() < wanted_ * 3 / 4) setUp();
        game.setGameState(kStateSpace);
    }

    void simulate() {
        computer_pilots::driveAll(game);
        weapons_fire::resolveHits(game);
        weapons_fire::expireShots(game);
        game.space->stepAndDraw(false);
        traffic::arrivalsStep(game);
        bench_.tick();
    }

    void simulateAndDraw() {
        game.screens.runFrame(game);
        bench_.tick();
    }

    size_t wanted() const { return wanted_; }
    size_t ships() const { return game.space->ships().size(); }
    size_t shots() const { return game.space->shots().size(); }

    Game& game;

private:
    void placeFleet(const Fleet& fleet, double cx, double cy, double angle) {
        for (size_t i = 0; i < fleet.members.size() && ships() < wanted_; ++i) {
            Ship& ship = traffic::spawnFromTemplate(game, fleet.members[i]);
            const double a = angle + static_cast<double>(i) * 0.5;
            ship.x = cx + std::cos(a) * (150 + 25 * static_cast<double>(i));
            ship.y = cy + std::sin(a) * (150 + 25 * static_cast<double>(i));
        }
    }

    void setUp() {
        game.galaxy->enterSystem(game, 23);
        Ship& player = *game.space->playerShip();
        // The player watches: a lost ship would end the flight and the measurement.
        player.vulnerable = false;
        for (int k = 0; ships() < wanted_; ++k) {
            const double d = kSpiralStep * std::sqrt(static_cast<double>(k));
            const double cx = player.x + d * std::cos(k * kGoldenAngle);
            const double cy = player.y + d * std::sin(k * kGoldenAngle);
            placeFleet(game.roster->pirateFleet(kPirateFleet), cx, cy, 0.0);
            placeFleet(game.roster->fleet(kFixedFleet), cx, cy, 3.14);
        }
        // Let the fight get going before anything is measured.
        for (int i = 0; i < 120; ++i) simulate();
    }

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

template <bool Draw>
void Frame(benchmark::State& state) {
    Battle& b = battle(static_cast<size_t>(state.range(0)));
    double ships = 0, shots = 0;
    for (auto _ : state) {
        state.PauseTiming();
        b.refill();
        ships += static_cast<double>(b.ships());
        shots += static_cast<double>(b.shots());
        state.ResumeTiming();
        if (Draw) {
            b.simulateAndDraw();
        } else {
            b.simulate();
        }
    }
    state.counters["ships"] = benchmark::Counter(ships, benchmark::Counter::kAvgIterations);
    state.counters["shots"] = benchmark::Counter(shots, benchmark::Counter::kAvgIterations);
}

}  // namespace
}  // namespace vantrell

int main(int argc, char** argv) {
    using namespace vantrell;
    std::vector<std::pair<std::string, std::string>> figures;
    for (int n : kSizes) {
        benchmark::RegisterBenchmark("ScaleSimulation", Frame<false>)->Arg(n)->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark("ScaleDrawnFrame", Frame<true>)->Arg(n)->Unit(benchmark::kMillisecond);
        figures.emplace_back("ScaleSimulation/" + std::to_string(n), "sim_ms_" + std::to_string(n));
        figures.emplace_back("ScaleDrawnFrame/" + std::to_string(n), "frame_ms_" + std::to_string(n));
    }
    return bench::runAndReport(argc, argv, figures);
}
