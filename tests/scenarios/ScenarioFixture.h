#pragma once

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <sstream>
#include <string>

namespace vantrell::scenario {

namespace fs = std::filesystem;

// Runs the real game binary headless, the way a player's session would run.
class ScenarioTest : public ::testing::Test {
protected:
    void SetUp() override {
        out = fs::temp_directory_path() / ("vantrell-scenario-" + std::to_string(::getpid()) + "-" +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(out);
        fs::create_directories(out);
    }
    void TearDown() override { fs::remove_all(out); }

    // The script's %OUT% stands for this test's output folder.
    fs::path prepareScript(const std::string& name) {
        std::stringstream text;
        text << std::ifstream(fs::path(VANTRELL_SOURCE_DIR) / "tests/scenarios" / name).rdbuf();
        const std::string script = std::regex_replace(text.str(), std::regex("%OUT%"), out.string());
        const fs::path path = out / name;
        std::ofstream(path) << script;
        return path;
    }

    int run(const std::string& arguments) {
        return runAfter("", "--user-dir " + (out / "user").string() + " " + arguments);
    }

    // The game started by a shell after the given commands (limits, environment, a folder to
    // start from), with no user folder given unless the arguments name one.
    int runAfter(const std::string& shellCommands, const std::string& arguments) {
        const std::string command = shellCommands + " exec " + std::string(VANTRELL_GAME_PATH) +
                                    " --headless --seed 7 " + arguments + " >" + (out / "stdout").string() +
                                    " 2>" + (out / "stderr").string();
        const int status = std::system(command.c_str());
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    std::string read(const fs::path& path) {
        std::stringstream s;
        s << std::ifstream(path).rdbuf();
        return s.str();
    }

    fs::path out;
};

inline uint32_t pixelAt(SDL_Surface* s, int x, int y) {
    const auto* row = static_cast<const uint8_t*>(s->pixels) + y * s->pitch;
    Uint8 r = 0, g = 0, b = 0;
    SDL_GetRGB(*reinterpret_cast<const Uint32*>(row + x * 4), s->format, &r, &g, &b);
    return (r << 16) | (g << 8) | b;
}

// The dump as a key to value map.
inline std::map<std::string, std::string> readDump(const fs::path& path) {
    std::map<std::string, std::string> values;
    std::ifstream in(path);
    std::string line;
    while (std::getline(in, line)) {
        const size_t eq = line.find('=');
        if (eq != std::string::npos) values[line.substr(0, eq)] = line.substr(eq + 1);
    }
    return values;
}

inline SDL_Surface* loadShot(const fs::path& path) {
    SDL_Surface* loaded = IMG_Load(path.c_str());
    if (!loaded) return nullptr;
    SDL_Surface* shot = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(loaded);
    return shot;
}

}  // namespace vantrell::scenario
