// A busy flight scene: 300 ships of mixed classes over 4000 x 4000 px, 600 computer shots
// chasing their targets and 60 of the player's. Measures one simulation frame without
// drawing, one drawn frame on the software renderer, and the drawn frame again with the
// frame-time overlay gathering and drawing its figures, so its own cost shows.
#include <benchmark/benchmark.h>

#include "BenchGame.h"
#include "BenchReport.h"
#include "catalog/WeaponCatalog.h"
#include "flight/SpaceScene.h"
#include "flight/WeaponsFire.h"
#include "media/Stopwatch.h"
#include "shell/FrameOverlay.h"
#include "shell/Game.h"

namespace vantrell {
namespace {

// The player plus the 299 ships that populate adds make 300. refill repopulates below 270 ships or
// 594 shots.
constexpr int kShips = 300;
constexpr int kComputerShots = 600;
constexpr int kPlayerShots = 60;
constexpr double kSpread = 4000.0;
// Cycled by i % 20, so ship 21 takes class 1 again.
const int kShipClasses[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 26, 27, 28};
const int kGunWeapons[] = {6, 8, 10, 12, 14, 16};
// Every third computer shot is a missile picked by i % 4: shot 0 takes weapon 0, shot 3 takes 4
// and shot 6 takes 3. The rest are guns picked by i % 6.
const int kMissileWeapons[] = {0, 1, 3, 4};

class BusyScene {
    // Declared before game, so it is built first: game's initializer reads bench_.game().
    bench::BenchGame bench_{99};

public:
    BusyScene() : game(&bench_.game()) { populate(); }

    Game* game;

    // Tops the scene back up when hits and expiry have thinned it out.
    void refill() {
        if (game->space->ships().size() < kShips * 9 / 10 ||
            game->space->shots().size() < (kComputerShots + kPlayerShots) * 9 / 10) {
            // Clears, then populates afresh; the benchmarks call refill with timing paused, so
            // this cost stays out of the figures.
            game->space->clearSystem();
            populate();
        }
    }

    void simulate() {
        weapons_fire::resolveHits(*game);
        weapons_fire::expireShots(*game);
        game->deliverEvents();
        game->space->stepAndDraw(false);
        bench_.tick();
    }

    // The same steps as simulate, but the scene also draws.
    void simulateAndDraw() {
        weapons_fire::resolveHits(*game);
        weapons_fire::expireShots(*game);
        game->deliverEvents();
        game->space->stepAndDraw(true);
        bench_.tick();
    }

    // The frame loop's overlay work around a drawn frame: the frame start, the screen's
    // timing and drawing report, and the overlay itself.
    void simulateAndDrawWithOverlay() {
        FrameOverlay& overlay = *game->overlay;
        overlay.frameStarted(game->timing.gameClock);
        // Started before the drawn frame, so screenTimed gets the screen's whole time, without the
        // overlay's own drawing.
        const Stopwatch screen;
        simulateAndDraw();
        overlay.reportDrawing(game->space->drawingMs());
        overlay.screenTimed(screen.elapsedMs());
        overlay.draw(*game);
    }

private:
    // Centred on zero, so the field spreads about the player at the origin.
    double spread() { return game->random.upTo(kSpread) - kSpread / 2; }

    void populate() {
        SpaceScene& scene = *game->space;
        Ship* player = scene.playerShip();
        player->x = player->y = 0;
        for (int i = 1; i < kShips; ++i) {
            const int shipClass = kShipClasses[i % std::size(kShipClasses)];
            Ship& ship =
                scene.addShip(std::make_unique<Ship>(*game, shipClass, i % 5, "Traffic", spread(), spread()));
            // Each axis gets up to the class's top speed in either direction.
            ship.vx = game->random.plusMinus(ship.stats.maxSpeed);
            ship.vy = game->random.plusMinus(ship.stats.maxSpeed);
        }
        const auto& ships = scene.ships();
        for (int i = 0; i < kComputerShots; ++i) {
            // Indices run from 1 to 299, skipping index 0, so the scene must already hold all 300
            // ships. For example, shot 1 flies from ships[2] at ships[11].
            Ship& owner = *ships[1 + i % (kShips - 1)];
            Ship& target = *ships[1 + (i * 7 + 3) % (kShips - 1)];
            const int weapon = i % 3 == 0 ? kMissileWeapons[i % 4] : kGunWeapons[i % 6];
            scene.addShot(Shot::fire(*game, weapon, owner.x, owner.y, owner.heading, owner.vx, owner.vy,
                                     owner.gunOffset, target.handle, owner.handle));
        }
        for (int i = 0; i < kPlayerShots; ++i) {
            // Headings step by 6, from 0 to 354, across the 60 shots. Each has a default target
            // handle, unlike the computer shots.
            auto shot = Shot::fire(*game, kGunWeapons[i % 6], 0, 0, i * 6.0, 0, 0, player->gunOffset,
                                   ShipHandle{}, player->handle);
            scene.addShot(std::move(shot));
        }
    }
};

BusyScene& scene() {
    // One static scene is shared by all four benchmarks and built on first use. Its clock, overlay
    // and ships carry over from one benchmark to the next.
    static BusyScene busy;
    return busy;
}

void FlightSimulationFrame(benchmark::State& state) {
    BusyScene& busy = scene();
    for (auto _ : state) {
        // Refilling is kept out of the measured time.
        state.PauseTiming();
        busy.refill();
        state.ResumeTiming();
        busy.simulate();
    }
    // Counted after the loop, so they show the scene as the last frame left it.
    state.counters["ships"] = static_cast<double>(busy.game->space->ships().size());
    state.counters["shots"] = static_cast<double>(busy.game->space->shots().size());
}
BENCHMARK(FlightSimulationFrame)->Unit(benchmark::kMillisecond);

void FlightDrawnFrame(benchmark::State& state) {
    BusyScene& busy = scene();
    for (auto _ : state) {
        state.PauseTiming();
        busy.refill();
        state.ResumeTiming();
        busy.simulateAndDraw();
    }
}
BENCHMARK(FlightDrawnFrame)->Unit(benchmark::kMillisecond);

void FlightDrawnFrameWithOverlay(benchmark::State& state) {
    BusyScene& busy = scene();
    // Toggled only when hidden, because toggle flips it. It stays shown afterwards, since the
    // scene is shared.
    if (!busy.game->overlay->shown()) busy.game->overlay->toggle();
    for (auto _ : state) {
        state.PauseTiming();
        busy.refill();
        state.ResumeTiming();
        busy.simulateAndDrawWithOverlay();
    }
}
BENCHMARK(FlightDrawnFrameWithOverlay)->Unit(benchmark::kMillisecond);

// The overlay alone, measured finely: what it adds to every frame while shown.
void OverlayFrame(benchmark::State& state) {
    Game& game = *scene().game;
    FrameOverlay& overlay = *game.overlay;
    for (auto _ : state) {
        overlay.frameStarted(game.timing.gameClock);
        // Fixed figures and no scene step, so only the overlay's own work is timed.
        overlay.reportDrawing(1.0);
        overlay.screenTimed(2.0);
        overlay.draw(game);
        // Moves on by one frame, as tick does.
        game.timing.gameClock += 1000.0 / 60.0;
    }
}
BENCHMARK(OverlayFrame)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace vantrell

int main(int argc, char** argv) {
    // Each benchmark's median is printed under the figure name paired with it.
    return vantrell::bench::runAndReport(argc, argv,
                                         {{"FlightSimulationFrame", "flight_sim_ms"},
                                          {"FlightDrawnFrame", "flight_draw_ms"},
                                          {"FlightDrawnFrameWithOverlay", "flight_draw_overlay_ms"},
                                          {"OverlayFrame", "overlay_ms"}});
}
