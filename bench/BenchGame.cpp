/*
 * Starts a game on the headless kit with a per-process user folder under the system temporary
 * folder, fixes its frames at a sixtieth of a second and puts it in flight. The destructor
 * destroys the game before deleting the folder.
 */
#include "BenchGame.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>

#include "media/Bindings.h"
#include "media/InputManager.h"
#include "missions/DialogueManager.h"

namespace vantrell::bench {

BenchGame::BenchGame(uint32_t seed)
    : folder_(std::filesystem::temp_directory_path() / ("vantrell-bench-" + std::to_string(::getpid()))) {
    GameOptions options;
    options.userFolder = folder_.string();
    options.appFolder = std::string(VANTRELL_APP_DIR) + "/";
    options.seed = seed;
    game_ = std::make_unique<Game>(kit_, options);
    if (!game_->start()) {
        std::fprintf(stderr, "the benchmark needs the built app folder %s\n", VANTRELL_APP_DIR);
        std::abort();
    }
    // Both frame lengths match tick's 1000/60 ms step, so every frame advances the game by the
    // same amount.
    game_->timing.gameFrameSeconds = game_->timing.frameSeconds = 1.0 / 60.0;
    game_->setGameState(kStateSpace);
}

void BenchGame::playFrame() {
    game_->dialogues->reset();
    game_->setGameState(kStateSpace);
    game_->runFrame();
}

void BenchGame::holdControl(int action) {
    kit_.setKey(game_->input->kitKeyFor((*game_->bindings)[action].keyCode()), true);
}

bool BenchGame::flying() const {
    return game_->gameState() == kStateSpace;
}

BenchGame::~BenchGame() {
    // The game goes first, so nothing of it outlives the folder being removed.
    game_.reset();
    std::filesystem::remove_all(folder_);
}

}  // namespace vantrell::bench
