// A busy battle in the start system: its own traffic plus waves of pirate fleet 10 and
// fixed fleet 19 around the player, fighting. Measures the whole simulation frame (computer
// pilots, arrivals, collisions, steps, explosions) and the drawn frame with HUD and radar.
#include <benchmark/benchmark.h>

#include <cmath>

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

constexpr size_t kWantedShips = 200;
constexpr size_t kFewestShips = 150;
constexpr int kPirateFleet = 10;
constexpr int kFixedFleet = 19;

class Battle {
    bench::BenchGame bench_{4242};

public:
    Battle() : game(bench_.game()) { setUp(); }

    // Once the fighting has thinned the field, start the battle again.
    void refill() {
        if (game.space->ships().size() < kFewestShips) setUp();
        game.setGameState(kStateSpace);
    }

    void simulate() {
        computer_pilots::driveAll(game);
        weapons_fire::resolveHits(game);
        weapons_fire::expireShots(game);
        game.deliverEvents();
        game.space->stepAndDraw(false);
        traffic::arrivalsStep(game);
        bench_.tick();
    }

    // A whole flying frame as the space screen runs it, HUD and radar included.
    void simulateAndDraw() {
        game.screens.runFrame(game);
        bench_.tick();
    }

    size_t ships() const { return game.space->ships().size(); }
    size_t shots() const { return game.space->shots().size(); }

    Game& game;

private:
    void placeFleet(const Fleet& fleet, double angle) {
        const Ship& player = *game.space->playerShip();
        for (size_t i = 0; i < fleet.members.size(); ++i) {
            Ship& ship = traffic::spawnFromTemplate(game, fleet.members[i]);
            const double a = angle + static_cast<double>(i) * 0.3;
            ship.x = player.x + std::cos(a) * (300 + 40 * static_cast<double>(i));
            ship.y = player.y + std::sin(a) * (300 + 40 * static_cast<double>(i));
        }
    }

    void setUp() {
        game.galaxy->enterSystem(game, 23);
        // The player watches: a lost ship would end the flight and the measurement.
        game.space->playerShip()->vulnerable = false;
        double angle = 0;
        while (game.space->ships().size() < kWantedShips) {
            placeFleet(game.roster->pirateFleet(kPirateFleet), angle);
            placeFleet(game.roster->fleet(kFixedFleet), angle + 3.14);
            angle += 0.7;
        }
        // Let the fight get going before anything is measured.
        for (int i = 0; i < 120; ++i) simulate();
    }
};

Battle& battle() {
    static Battle instance;
    return instance;
}

void BattleSimulationFrame(benchmark::State& state) {
    Battle& b = battle();
    for (auto _ : state) {
        state.PauseTiming();
        b.refill();
        state.ResumeTiming();
        b.simulate();
    }
    state.counters["ships"] = static_cast<double>(b.ships());
    state.counters["shots"] = static_cast<double>(b.shots());
}
BENCHMARK(BattleSimulationFrame)->Unit(benchmark::kMillisecond);

void BattleDrawnFrame(benchmark::State& state) {
    Battle& b = battle();
    for (auto _ : state) {
        state.PauseTiming();
        b.refill();
        state.ResumeTiming();
        b.simulateAndDraw();
    }
}
BENCHMARK(BattleDrawnFrame)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace vantrell

int main(int argc, char** argv) {
    return vantrell::bench::runAndReport(
        argc, argv, {{"BattleSimulationFrame", "battle_sim_ms"}, {"BattleDrawnFrame", "battle_draw_ms"}}, [] {
            return "ships=" + std::to_string(vantrell::battle().ships()) +
                   " shots=" + std::to_string(vantrell::battle().shots());
        });
}
