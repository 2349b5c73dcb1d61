#pragma once

#include <deque>
#include <string>

#include "shell/Game.h"
#include "shell/Script.h"

namespace vantrell {

class RendererKit;

// Plays a script into a running game: input and state jumps before the frame polls its
// input, screenshots, dumps, expectations and quitting after the frame is drawn.
class ScriptRunner : public FrameObserver {
public:
    // The pad a script plugs in when it names none.
    static constexpr const char* kScriptedPadName = "Virtual Pad";

    // kit takes the scripted input, pad lines included, the real window's kit as the
    // headless one.
    ScriptRunner(Script script, RendererKit& kit) : script_(std::move(script)), kit_(&kit) {}

    void beforeInput(Game& game) override;
    void beforePresent(Game& game) override;
    bool quitRequested() const { return quit_; }

    struct Point {
        double x;
        double y;
    };
    // Empty while every expectation held.
    const std::string& failure() const { return failure_; }

private:
    void runInput(Game& game, const ScriptCommand& command);
    void runPad(const ScriptCommand& command);
    void runAfterDraw(Game& game, const ScriptCommand& command);
    void spawn(Game& game, const ScriptCommand& command);
    void place(Game& game, const ScriptCommand& command);
    // The point brought within the coordinate limit, with a warning naming the line when it
    // had to be.
    static Point withinLimit(Game& game, const ScriptCommand& command, double x, double y);
    void actOnTarget(Game& game, const ScriptCommand& command);
    void save(Game& game);
    // One keystroke of the typed text every two frames: a key goes down, then up again, so
    // the same letter twice reads as two presses.
    void stepTyping(Game& game);
    void holdKey(Game& game, int code, bool down);
    void stepTaps(Game& game);
    template <typename Run>
    void forFrame(long frame, bool afterDraw, Run run);
    void giveNextStep(Game& game);
    void followPointerPath(Game& game, const ScriptCommand& command);
    void stepPointerPath(Game& game);

    Script script_;
    RendererKit* kit_;
    size_t next_ = 0;
    bool quit_ = false;
    // Text still to be typed, and the key (with Shift for capitals) down since the last frame.
    std::string typing_;
    int typingKey_ = -1;
    bool typingShift_ = false;
    std::string failure_;
    // Presses of a burst still to come, each at its moment on the kit's clock.
    struct Tap {
        int kitKey;
        double atMs;
    };
    std::deque<Tap> taps_;
    // The frame steps given and not yet taken, each with its frame.
    struct Step {
        long frame;
        int64_t micros;
    };
    std::deque<Step> steps_;
    size_t stepsNext_ = 0;
    // The places of the last pointer-path still to come, each with its frame and the line
    // that gave it.
    struct PathPlace {
        long frame;
        PointerPoint at;
        const ScriptCommand* command;
    };
    std::deque<PathPlace> path_;
};

}  // namespace vantrell
