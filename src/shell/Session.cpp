/*
 * Runs one game session from the command line: a replay reads its recording file and plays its
 * script into a game rebuilt from the recording's folder, seed and start time, while any other run
 * takes a --script file if one is given. play picks a headless or SDL kit, builds the ScriptRunner
 * and Game, records windowed non-replay sessions with crash handlers installed, and hands the
 * frame loop to runFrames. A script or trace output that cannot be written ends the run with
 * kExitExpectationFailed, like a failed expectation.
 */
#include "shell/Session.h"

#include <cstdio>
#include <ctime>
#include <memory>
#include <optional>

#include "media/HeadlessKit.h"
#include "media/InputManager.h"
#include "media/PrintableText.h"
#include "media/SdlKit.h"
#include "shell/CrashReport.h"
#include "shell/Game.h"
#include "shell/RecordingFile.h"
#include "shell/ReplayFolder.h"
#include "shell/ReplayViewer.h"
#include "shell/ScriptRunner.h"
#include "shell/SessionRecorder.h"

namespace vantrell {

namespace {

// A script or trace output that could not be written fails the run like an expectation.
int outputFailure(const std::string& problem) {
    Session::report(problem);
    return Session::kExitExpectationFailed;
}

// The script a run plays: the recording's body for a replay, with the --script file's lines
// beside it, or the --script file alone. False after reporting a malformed one.
bool loadScript(const CommandLine& args, const RecordingFile* recording, const InputManager& input, Script& script) {
    std::string error;
    Script extra;
    // The --script file is read even for a replay so that its lines can be merged in.
    if (!args.scriptPath.empty() && !extra.load(args.scriptPath, input, error)) {
        Session::report(error);
        return false;
    }
    if (!recording) {
        script = std::move(extra);
        return true;
    }
    if (!script.parse(recording->body, args.replayPath, input, error)) {
        Session::report(error);
        return false;
    }
    // Within one frame the recording's commands run first, then the --script file's.
    script.merge(extra);
    return true;
}

// Ends the crash handlers before the recorder they finish goes.
struct CrashReportGuard {
    ~CrashReportGuard() { crash_report::uninstall(); }
};

}  // namespace

void Session::report(const std::string& problem) {
    std::fprintf(stderr, "vantrell: %s\n", printableText(problem).c_str());
}

int Session::play() {
    const bool replaying = !args_.replayPath.empty();
    RecordingFile recording;
    std::string error;
    if (replaying && !recording.read(args_.replayPath, error)) {
        report(error);
        return kExitBadArguments;
    }
    std::unique_ptr<RendererKit> kit;
    SdlKit* window = nullptr;
    if (args_.headless) {
        kit = std::make_unique<HeadlessKit>(args_.stepMs);
    } else {
        auto owned = std::make_unique<SdlKit>();
        window = owned.get();
        kit = std::move(owned);
    }

    std::unique_ptr<ScriptRunner> runner;
    if (replaying || !args_.scriptPath.empty()) {
        Script script;
        // The InputManager built here only supplies the key table that key names are checked
        // against while parsing.
        if (!loadScript(args_, replaying ? &recording : nullptr, InputManager(*kit), script)) return kExitBadArguments;
        runner = std::make_unique<ScriptRunner>(std::move(script), *kit);
    }

    GameOptions options;
    options.userFolder = args_.userDir;
    options.windowed = args_.windowed || replaying;
    options.startTime = std::time(nullptr);
    // Without --seed the seed is the start time in seconds.
    options.seed = args_.seed.value_or(static_cast<uint32_t>(options.startTime));
    ReplayFolder replayFolder;
    if (replaying) {
        if (!replayFolder.build(recording, error)) {
            report(error);
            return kExitStartFailed;
        }
        // The recording's folder, seed and start time make the replayed world start as the
        // recorded one did.
        options.userFolder = replayFolder.path();
        options.seed = recording.seed;
        options.startTime = recording.startTime;
        options.replayedSession = recording.name;
    }
    Game game(*kit, options);
    // The trace file opens before start, so lines traced while the game starts reach it.
    if (!args_.tracePath.empty() && !game.trace.openFile(args_.tracePath))
        return outputFailure(game.trace.fileError());
    if (!game.start()) return kExitStartFailed;
    game.setObserver(runner.get());
    if (!game.trace.fileError().empty()) return outputFailure(game.trace.fileError());

    // A real session is recorded from its first frame; a replay shows the recording's input alone.
    SessionRecorder recorder;
    // Declared after recorder, so its destructor uninstalls the crash handlers before recorder is
    // destroyed.
    CrashReportGuard crashGuard;
    if (window && !replaying) {
        if (recorder.start(game, error)) {
            game.setRecorder(&recorder);
            crash_report::install(recorder);
        } else if (game.paths.saving()) {
            game.trace.warning(error);
        }
    }
    std::optional<ReplayViewer> viewer;
    if (window && replaying) viewer.emplace(*window, *game.input);

    // lastFrame 0 is passed when not replaying, since runFrames only compares it during a replay.
    const int ended = runFrames(game, runner.get(), viewer ? &*viewer : nullptr, replaying ? recording.lastFrame : 0);
    // A non-negative result is an exit code from a failure; -1 means the loop ended normally.
    if (ended >= 0) return ended;
    game.setRecorder(nullptr);
    recorder.finish();
    game.shutdown();
    if (!game.trace.fileError().empty()) return outputFailure(game.trace.fileError());
    return 0;
}

int Session::runFrames(Game& game, ScriptRunner* runner, ReplayViewer* viewer, long lastFrame) {
    const bool replaying = !args_.replayPath.empty();
    long frames = 0;
    while (!game.closing()) {
        if (viewer && !viewer->followKeys()) break;
        // While the viewer holds, no frame runs; the loop keeps asking followKeys until it lets go
        // or stops the replay.
        if (viewer && viewer->holds()) continue;
        game.runFrame();
        ++frames;
        // Checked after every frame, so the run stops on the frame whose command failed, with the
        // script's or recording's path in front of the message.
        if (runner && !runner->failure().empty())
            return outputFailure((replaying ? args_.replayPath : args_.scriptPath) + ": " + runner->failure());
        if (!game.trace.fileError().empty()) return outputFailure(game.trace.fileError());
        if (replaying && game.frameNumber >= lastFrame) {
            game.trace.line("Replay ends at frame " + std::to_string(game.frameNumber));
            break;
        }
        // frames counts only frames this loop ran, and --frames 0 sets no limit: with 3, the loop
        // breaks after the third runFrame.
        if ((runner && runner->quitRequested()) || (args_.frames > 0 && frames >= args_.frames)) break;
    }
    return -1;
}

}  // namespace vantrell
