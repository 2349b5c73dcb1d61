#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <sstream>

namespace vantrell {
namespace {

namespace fs = std::filesystem;

std::string readFile(const fs::path& path) {
    std::stringstream s;
    s << std::ifstream(path).rdbuf();
    return s.str();
}

std::map<std::string, std::string> readDump(const fs::path& path) {
    std::map<std::string, std::string> keys;
    std::istringstream lines(readFile(path));
    for (std::string line; std::getline(lines, line);) {
        const size_t eq = line.find('=');
        if (eq != std::string::npos) keys[line.substr(0, eq)] = line.substr(eq + 1);
    }
    return keys;
}

// The real game, headless: a quantum leap out of the start system, a jump planned on the
// galaxy map and the arrival in the neighbour.
TEST(LeapScenario, LeapOutPickANeighbourEngageAndArrive) {
    const fs::path out = fs::temp_directory_path() / ("vantrell-leap-scenario-" + std::to_string(::getpid()));
    fs::remove_all(out);
    fs::create_directories(out);
    const std::string script =
        std::regex_replace(readFile(fs::path(VANTRELL_SOURCE_DIR) / "tests/scenarios/leap.script"),
                           std::regex("%OUT%"), out.string());
    std::ofstream(out / "leap.script") << script;
    const std::string command = std::string(VANTRELL_GAME_PATH) + " --headless --seed 7 --user-dir " +
                                (out / "user").string() + " --script " + (out / "leap.script").string() +
                                " 2>" + (out / "stderr").string();
    const int status = std::system(command.c_str());
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << readFile(out / "stderr");

    auto departing = readDump(out / "departing.txt");
    EXPECT_GT(std::hypot(std::stod(departing["player.x"]), std::stod(departing["player.y"])), 2000.0);

    auto planned = readDump(out / "planned.txt");
    EXPECT_EQ(planned["state"], "2");
    EXPECT_EQ(planned["system.name"], "Cassidarius");
    EXPECT_EQ(planned["route"], "23,35");
    EXPECT_EQ(planned["destination"], "35");

    auto arrived = readDump(out / "arrived.txt");
    EXPECT_EQ(arrived["state"], "0");
    EXPECT_EQ(arrived["system.index"], "35");
    EXPECT_EQ(arrived["system.name"], "Vesenia");
    EXPECT_EQ(arrived["jumpCount"], "1");
    EXPECT_EQ(arrived["route"], "35");
    EXPECT_NE(arrived["ships"], "1") << "the new system's traffic came in";
    // Cassidarius lies up and to the right of Vesenia on the map: the ship comes in from
    // there, 5000 px out less the few frames since.
    const double x = std::stod(arrived["player.x"]);
    const double y = std::stod(arrived["player.y"]);
    EXPECT_GT(x, 0.0);
    EXPECT_LT(y, 0.0);
    EXPECT_NEAR(std::hypot(x, y), 5000.0, 200.0);
    fs::remove_all(out);
}

}  // namespace
}  // namespace vantrell
