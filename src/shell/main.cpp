/*
 * Parses the command line and serves the modes that need no game (usage, version, data check,
 * pilot-file dump), each ending the program with its own exit code. Any other command line becomes
 * a Session, and its play result is the exit code.
 */
#include <cstdio>
#include <iostream>

#include "media/HeadlessKit.h"
#include "shell/AppFolder.h"
#include "shell/CommandLine.h"
#include "shell/DataCheck.h"
#include "shell/PilotFileInspector.h"
#include "shell/Session.h"

using namespace vantrell;

int main(int argc, char** argv) {
    CommandLine args;
    std::string error;
    // A parse error goes to stderr with the usage text and ends with kExitBadArguments.
    if (!CommandLine::parse(argc, argv, args, error)) {
        Session::report(error);
        std::fputs(CommandLine::usage(), stderr);
        return Session::kExitBadArguments;
    }
    if (args.help) {
        std::fputs(CommandLine::usage(), stdout);
        return 0;
    }
    if (args.version) {
        std::printf("Vantrell %s\n", VANTRELL_VERSION);
        return 0;
    }
    // HeadlessKit is used here only to find the executable's folder; no window opens.
    if (args.checkData) return DataCheck::run(AppFolder::find(HeadlessKit().executableFolder()), std::cout);
    if (!args.dumpPilotPath.empty()) {
        return PilotFileInspector::run(args.dumpPilotPath, AppFolder::find(HeadlessKit().executableFolder()), std::cout,
                                       std::cerr);
    }
    return Session(args).play();
}
