#include <cstdio>
#include <ctime>
#include <iostream>
#include <memory>

#include "media/HeadlessKit.h"
#include "media/InputManager.h"
#include "media/PrintableText.h"
#include "media/SdlKit.h"
#include "shell/AppFolder.h"
#include "shell/CommandLine.h"
#include "shell/DataCheck.h"
#include "shell/Game.h"
#include "shell/PilotFileInspector.h"
#include "shell/ScriptRunner.h"

using namespace vantrell;

namespace {

constexpr int kExitStartFailed = 1;
constexpr int kExitBadArguments = 2;
constexpr int kExitExpectationFailed = 3;

// What goes to stderr may quote a file or a name: its control bytes are shown, not sent.
void report(const std::string& problem) {
    std::fprintf(stderr, "vantrell: %s\n", printableText(problem).c_str());
}

// A script or trace output that could not be written fails the run like an expectation.
int outputFailure(const std::string& problem) {
    report(problem);
    return kExitExpectationFailed;
}

int play(const CommandLine& args) {
    std::unique_ptr<RendererKit> kit;
    HeadlessKit* headless = nullptr;
    if (args.headless) {
        auto owned = std::make_unique<HeadlessKit>(args.stepMs);
        headless = owned.get();
        kit = std::move(owned);
    } else {
        kit = std::make_unique<SdlKit>();
    }

    std::unique_ptr<ScriptRunner> runner;
    if (!args.scriptPath.empty()) {
        Script script;
        std::string error;
        if (!script.load(args.scriptPath, InputManager(*kit), error)) {
            report(error);
            return kExitBadArguments;
        }
        runner = std::make_unique<ScriptRunner>(std::move(script), *kit, headless);
    }

    GameOptions options;
    options.userFolder = args.userDir;
    options.windowed = args.windowed;
    options.startTime = std::time(nullptr);
    options.seed = args.seed.value_or(static_cast<uint32_t>(options.startTime));
    Game game(*kit, options);
    if (!args.tracePath.empty() && !game.trace.openFile(args.tracePath))
        return outputFailure(game.trace.fileError());
    if (!game.start()) return kExitStartFailed;
    game.setObserver(runner.get());
    if (!game.trace.fileError().empty()) return outputFailure(game.trace.fileError());

    long frames = 0;
    while (!game.closing()) {
        game.runFrame();
        ++frames;
        if (runner && !runner->failure().empty())
            return outputFailure(args.scriptPath + ": " + runner->failure());
        if (!game.trace.fileError().empty()) return outputFailure(game.trace.fileError());
        if ((runner && runner->quitRequested()) || (args.frames > 0 && frames >= args.frames)) break;
    }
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
