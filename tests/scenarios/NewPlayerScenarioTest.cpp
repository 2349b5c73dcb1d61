#include <gtest/gtest.h>

#include "ScenarioFixture.h"

namespace vantrell::scenario {
namespace {

using NewPlayerScenario = ScenarioTest;

// A new player is never left lost in the start system: from the main menu, a name, the
// welcome closed with Enter and the land key twice bring the ship down at the nearest port
// within a minute of game time, with no other key touched.
TEST_F(NewPlayerScenario, TwoPressesOfTheLandKeyReachTheNearestPort) {
    ASSERT_EQ(run("--script " + prepareScript("newplayer.script").string()), 0) << read(out / "stderr");

    auto welcome = readDump(out / "welcome.txt");
    EXPECT_EQ(welcome["dialogue.showing"], "1");
    auto free = readDump(out / "free.txt");
    EXPECT_EQ(free["dialogue.showing"], "0") << "Enter closes a one-button dialogue";
    EXPECT_EQ(free["state"], "0");

    auto refused = readDump(out / "refused.txt");
    EXPECT_NE(refused["messages"].find("Too far away to land."), std::string::npos) << refused["messages"];
    EXPECT_EQ(refused["autopilot"], "0") << "the first press only says why";

    auto flying = readDump(out / "flying.txt");
    EXPECT_EQ(flying["autopilot"], "1");
    EXPECT_EQ(flying["autopilot.port"], "Cassidarius Prime");

    auto after = readDump(out / "after.txt");
    EXPECT_EQ(after["state"], "3") << "landed: the planet hub";
    EXPECT_EQ(after["system.name"], "Cassidarius");
    EXPECT_EQ(after["planet.name"], "Cassidarius Prime");
    EXPECT_EQ(after["autopilot"], "0");
}

}  // namespace
}  // namespace vantrell::scenario
