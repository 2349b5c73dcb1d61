#pragma once

#include "shell/CommandLine.h"

namespace vantrell {

class Game;
class ReplayViewer;
class ScriptRunner;

// One run of the game as the command line asks for it: the kit (a window or headless), the
// script or recording it plays, the game itself, the recording of a real session, and the
// frame loop until the game, the script, the replay or the frame count ends it.
class Session {
public:
    static constexpr int kExitStartFailed = 1;
    static constexpr int kExitBadArguments = 2;
    static constexpr int kExitExpectationFailed = 3;

    explicit Session(const CommandLine& args) : args_(args) {}

    // The exit code of the run.
    int play();

    // What goes to stderr may quote a file or a name: its control bytes are shown, not sent.
    static void report(const std::string& problem);

private:
    // Runs frames until something ends the run: -1 when it ended well, else the exit code.
    int runFrames(Game& game, ScriptRunner* runner, ReplayViewer* viewer, long lastFrame);

    const CommandLine& args_;
};

}  // namespace vantrell
