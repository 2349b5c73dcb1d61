#include <chrono>
#include <cstdio>
#include <ctime>
#include <thread>
#include <iostream>
#include <memory>

#include "media/HeadlessKit.h"
#include "media/InputManager.h"
#include "media/PrintableText.h"
#include "media/SdlKit.h"
#include "shell/AppFolder.h"
#include "shell/CommandLine.h"
#include "shell/CrashReport.h"
#include "shell/DataCheck.h"
#include "shell/Game.h"
#include "shell/PilotFileInspector.h"
#include "shell/RecordingFile.h"
#include "shell/ReplayFolder.h"
#include "shell/ScriptRunner.h"
#include "shell/SessionRecorder.h"

using namespace vantrell;

namespace {

constexpr int kExitStartFailed = 1;
constexpr int kExitBadArguments = 2;
constexpr int kExitExpectationFailed = 3;
// How many frames fast-forward runs for each it shows, and how often a paused viewer looks
// at its keys.
constexpr int kFastForward = 8;
constexpr int kPausedViewerMs = 10;

// What goes to stderr may quote a file or a name: its control bytes are shown, not sent.
void report(const std::string& problem) {
    std::fprintf(stderr, "vantrell: %s\n", printableText(problem).c_str());
}

// A script or trace output that could not be written fails the run like an expectation.
int outputFailure(const std::string& problem) {
    report(problem);
    return kExitExpectationFailed;
}

// The script a run plays: the recording's body for a replay, with the --script file's lines
// beside it, or the --script file alone. False after reporting a malformed one.
bool loadScript(const CommandLine& args, const RecordingFile* recording, const InputManager& input, Script& script) {
    std::string error;
    Script extra;
    if (!args.scriptPath.empty() && !extra.load(args.scriptPath, input, error)) {
        report(error);
        return false;
    }
    if (!recording) {
        script = std::move(extra);
        return true;
    }
    if (!script.parse(recording->body, args.replayPath, input, error)) {
        report(error);
        return false;
    }
    script.merge(extra);
    return true;
}

// The viewer's own keys while a replay shows in a window: Pause or Space holds it, F runs it
// eight times as fast, Escape ends it. False when the viewer asked to end.
bool followViewerKeys(SdlKit& viewer, const InputManager& input, bool& paused, bool& fast) {
    for (int kitKey : viewer.takeWithheldPresses()) {
        const int code = input.codeForKitKey(kitKey);
        if (code == kKeyPause || code == kKeySpace) paused = !paused;
        if (code == kKeyF) fast = !fast;
        if (code == kKeyEscape) return false;
    }
    viewer.presentEvery(fast ? kFastForward : 1);
    return true;
}

// Ends the crash handlers before the recorder they finish goes.
struct CrashReportGuard {
    ~CrashReportGuard() { crash_report::uninstall(); }
};

int play(const CommandLine& args) {
    const bool replaying = !args.replayPath.empty();
    RecordingFile recording;
    std::string error;
    if (replaying && !recording.read(args.replayPath, error)) {
        report(error);
        return kExitBadArguments;
    }
    std::unique_ptr<RendererKit> kit;
    SdlKit* window = nullptr;
    if (args.headless) {
        kit = std::make_unique<HeadlessKit>(args.stepMs);
    } else {
        auto owned = std::make_unique<SdlKit>();
        window = owned.get();
        kit = std::move(owned);
    }

    std::unique_ptr<ScriptRunner> runner;
    if (replaying || !args.scriptPath.empty()) {
        Script script;
        if (!loadScript(args, replaying ? &recording : nullptr, InputManager(*kit), script)) return kExitBadArguments;
        runner = std::make_unique<ScriptRunner>(std::move(script), *kit);
    }

    GameOptions options;
    options.userFolder = args.userDir;
    options.windowed = args.windowed || replaying;
    options.startTime = std::time(nullptr);
    options.seed = args.seed.value_or(static_cast<uint32_t>(options.startTime));
    ReplayFolder replayFolder;
    if (replaying) {
        if (!replayFolder.build(recording, error)) {
            report(error);
            return kExitStartFailed;
        }
        options.userFolder = replayFolder.path();
        options.seed = recording.seed;
        options.startTime = recording.startTime;
        options.replayedSession = recording.name;
    }
    Game game(*kit, options);
    if (!args.tracePath.empty() && !game.trace.openFile(args.tracePath))
        return outputFailure(game.trace.fileError());
    if (!game.start()) return kExitStartFailed;
    game.setObserver(runner.get());
    if (!game.trace.fileError().empty()) return outputFailure(game.trace.fileError());

    // A real session is recorded from its first frame; a replay shows the recording's input alone.
    SessionRecorder recorder;
    CrashReportGuard crashGuard;
    if (window && !replaying) {
        if (recorder.start(game, error)) {
            game.setRecorder(&recorder);
            crash_report::install(recorder);
        } else if (game.paths.saving()) {
            game.trace.warning(error);
        }
    }
    SdlKit* viewer = replaying ? window : nullptr;
    if (viewer) viewer->withholdInput();

    long frames = 0;
    bool paused = false;
    bool fast = false;
    while (!game.closing()) {
        if (viewer && !followViewerKeys(*viewer, *game.input, paused, fast)) break;
        if (paused) {
            viewer->present();
            std::this_thread::sleep_for(std::chrono::milliseconds(kPausedViewerMs));
            continue;
        }
        game.runFrame();
        ++frames;
        if (runner && !runner->failure().empty())
            return outputFailure((replaying ? args.replayPath : args.scriptPath) + ": " + runner->failure());
        if (!game.trace.fileError().empty()) return outputFailure(game.trace.fileError());
        if (replaying && game.frameNumber >= recording.lastFrame) {
            game.trace.line("Replay ends at frame " + std::to_string(game.frameNumber));
            break;
        }
        if ((runner && runner->quitRequested()) || (args.frames > 0 && frames >= args.frames)) break;
    }
    game.setRecorder(nullptr);
    recorder.finish();
    game.shutdown();
    if (!game.trace.fileError().empty()) return outputFailure(game.trace.fileError());
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    CommandLine args;
    std::string error;
    if (!CommandLine::parse(argc, argv, args, error)) {
        report(error);
        std::fputs(CommandLine::usage(), stderr);
        return kExitBadArguments;
    }
    if (args.help) {
        std::fputs(CommandLine::usage(), stdout);
        return 0;
    }
    if (args.version) {
        std::printf("Vantrell %s\n", VANTRELL_VERSION);
        return 0;
    }
    if (args.checkData) return DataCheck::run(AppFolder::find(HeadlessKit().executableFolder()), std::cout);
    if (!args.dumpPilotPath.empty()) {
        return PilotFileInspector::run(args.dumpPilotPath, AppFolder::find(HeadlessKit().executableFolder()), std::cout,
                                       std::cerr);
    }
    return play(args);
}
