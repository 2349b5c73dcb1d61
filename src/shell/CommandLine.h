#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace vantrell {

// The flags a player or a test harness can give; the game runs with none.
struct CommandLine {
    bool help = false;
    bool version = false;
    bool windowed = false;
    bool headless = false;
    bool checkData = false;
    std::optional<uint32_t> seed;
    double stepMs = 1000.0 / 60.0;
    std::string userDir;
    std::string scriptPath;
    std::string replayPath;
    std::string tracePath;
    std::string dumpPilotPath;
    long frames = 0;  // 0: until the window closes

    // False with a message when an argument is unknown or a value is missing or bad.
    static bool parse(int argc, const char* const* argv, CommandLine& out, std::string& error);
    static const char* usage();
};

}  // namespace vantrell
