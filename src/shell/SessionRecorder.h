#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "media/KitInput.h"

namespace vantrell {

class Game;
class Kit;
struct ScriptCommand;

// Records a real session from its first frame, so that anyone can replay it: the header
// (version, seed, start time, the user files the session started from) and then every input
// the kit took, on the frame that polled it, with every frame's time step, as harness script
// lines. It spills to a temporary file in the user folder's recordings/ once a second (at
// most sixty frames, or a full buffer, are held in memory) and, when the session ends, closes
// it with the line that makes it whole and gives it its name. A crash finishes it the same
// way from a signal handler: everything that path touches is held in fixed buffers and
// written with write(2) alone.
class SessionRecorder : public KitInputListener {
public:
    // How many recordings the folder keeps (the oldest go at start).
    static constexpr int kKept = 20;

    SessionRecorder() = default;
    ~SessionRecorder() override;
    SessionRecorder(const SessionRecorder&) = delete;
    SessionRecorder& operator=(const SessionRecorder&) = delete;

    // Starts recording the game, which has started and not run a frame; false with the reason
    // when there is no user folder to record into (the game is then played unsaved) or the
    // file cannot be made.
    bool start(Game& game, std::string& error);
    void heard(const KitInput& input) override;
    // A line of a session's own script that changes the world beyond input (set-state,
    // spawn, save …): it is replayed as it was run. A line that runs after the frame is
    // drawn belongs to the frame just polled, the others to the next.
    void recordCommand(const ScriptCommand& command, bool afterDraw);
    // The game polls the input of this frame, which took this step.
    void framePolled(long frame, int64_t stepMicros);
    // Closes the recording and names it; false when it could not be written whole.
    bool finish();
    // Writes what is recorded so far, closed, as its own file beside it: the line to tell.
    std::string saveSoFar();
    // Finishes the recording from a signal handler or a terminate handler; safe there.
    // True when the recording is whole and named.
    bool finishAfterCrash();
    // The final path as the crash path writes it.
    const char* crashPath() const { return crashPath_; }

    // The recording's final path (meaningful once started).
    const std::string& path() const { return path_; }
    const std::string& name() const { return name_; }
    uint64_t bytesWritten() const { return bytes_; }

private:
    // The lines of one chunk: its steps' line, its pointer's path, then its events, each
    // stamped with its frame.
    static constexpr size_t kEventBytes = 64 * 1024;
    static constexpr size_t kPendingBytes = 16 * 1024;
    static constexpr int kStepsPerChunk = 60;
    static constexpr size_t kStepsLineBytes = 128;
    // Room for a jump on every frame of a chunk.
    static constexpr size_t kPathBytes = 26 * kStepsPerChunk;
    static constexpr size_t kPathLineBytes = kPathBytes + 64;

    void appendPending(const char* text);
    size_t formatStepsLine(char* line, size_t capacity) const;
    size_t formatPathLine(char* line, size_t capacity) const;
    // Hands each part of the chunk in memory to write, in order. Safe in a signal handler.
    template <typename Write>
    void emitChunk(Write write) const;
    void writeChunk();
    bool writeAll(const char* data, size_t size);
    void writeClosing();
    void stampPending(long frame);
    void stampLine(long frame, const char* text, size_t length);
    // Where the pointer stands on the frame just polled, as the chunk's path writes it.
    void followPointer(bool chunkStarts);
    static void removeOldRecordings(Game& game, const std::string& folder);
    void recordPadAsFound(const Kit& kit);

    Game* game_ = nullptr;
    int fd_ = -1;
    bool failed_ = false;
    bool finished_ = false;
    std::string name_;
    std::string path_;
    std::string temporaryPath_;
    uint64_t bytes_ = 0;
    uint64_t digest_ = 0;
    long lastFrame_ = 0;

    long chunkFrame_ = 0;
    int64_t chunkBase_ = 0;
    int chunkSteps_ = 0;
    char letters_[kStepsPerChunk] = {};
    char events_[kEventBytes] = {};
    size_t eventsUsed_ = 0;
    char pending_[kPendingBytes] = {};
    size_t pendingUsed_ = 0;
    // The pointer as the recording last gave it, and as heard since the last poll. The game
    // reads it once a frame, so one place a frame is all a replay needs.
    int pointerX_ = 0;
    int pointerY_ = 0;
    bool pointerGiven_ = false;
    bool pointerHeard_ = false;
    int heardX_ = 0;
    int heardY_ = 0;
    // The chunk's path: where the pointer stood on its first frame and a step for each later
    // frame up to its last move (the frames it stays since wait in pathStill_).
    bool pathMoves_ = false;
    int pathStartX_ = 0;
    int pathStartY_ = 0;
    char pathSteps_[kPathBytes] = {};
    size_t pathUsed_ = 0;
    int pathStill_ = 0;
    // Null-terminated copies of the paths for the crash path.
    char crashTemporary_[4096] = {};
    char crashPath_[4096] = {};
};

}  // namespace vantrell
