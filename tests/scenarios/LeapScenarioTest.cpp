#include <gtest/gtest.h>

#include <cmath>

#include "ScenarioFixture.h"

namespace vantrell::scenario {
namespace {

using LeapScenario = ScenarioTest;

// The real game, headless: a quantum leap out of the start system, a jump planned on the
// galaxy map and the arrival in the neighbour.
TEST_F(LeapScenario, LeapOutPickANeighbourEngageAndArrive) {
    ASSERT_EQ(run("--script " + prepareScript("leap.script").string()), 0) << read(out / "stderr");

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
}

}  // namespace
}  // namespace vantrell::scenario
