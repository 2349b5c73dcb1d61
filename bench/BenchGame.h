#pragma once

#include <filesystem>
#include <memory>

#include "media/HeadlessKit.h"
#include "shell/Game.h"

namespace vantrell::bench {

// A started game on the headless kit with the built app's data and a throw-away user
// folder, frozen at 60 frames a second.
class BenchGame {
public:
    explicit BenchGame(uint32_t seed);
    ~BenchGame();
    BenchGame(const BenchGame&) = delete;
    BenchGame& operator=(const BenchGame&) = delete;

    Game& game() { return *game_; }
    // Advances the game clock by one frame, as the frame loop would.
    void tick() { game_->timing.gameClock += 1000.0 / 60.0; }
    // One whole frame of the game loop (timing, input, the screen, the overlay, the cursor,
    // the present) on the kit's fixed clock, in flight. A message the story puts up would
    // hold flight still, so it is set aside first, as a player closes it at once.
    void playFrame();
    // Holds the key of a control (a Bindings action) down for every frame from now on.
    void holdControl(int action);
    // Whether the last frames stayed in flight: a frame on another screen measures nothing
    // of flight.
    bool flying() const;

private:
    HeadlessKit kit_;
    std::filesystem::path folder_;
    std::unique_ptr<Game> game_;
};

}  // namespace vantrell::bench
