/*
 * Runs the headless game on a delivery script, then reads the dump taken when the job was accepted
 * and the one taken after landing, and checks that the mission is cleared and paid.
 */
#include <string>

#include "ScenarioFixture.h"

namespace vantrell::scenario {
namespace {

class MissionScenarioTest : public ScenarioTest {};

// The script takes the board's offer to Vesenia, one link from the start.
TEST_F(MissionScenarioTest, ADeliveryTakenOnTheBoardPaysOnLandingAtItsPort) {
    const fs::path script = prepareScript("delivery.script");
    ASSERT_EQ(run("--script " + script.string()), 0) << read(out / "stderr");

    auto accepted = readDump(out / "accepted.txt");
    const std::string title = accepted["missions.civilian"];
    ASSERT_EQ(title.rfind("Deliver ", 0), 0u) << title;
    ASSERT_NE(title.find(" tons to the Vesenia system."), std::string::npos) << title;
    // stoi reads the digits after "Deliver " and stops at the space, so "Deliver 12 tons to the
    // Vesenia system." gives 12.
    const int tons = std::stoi(title.substr(std::string("Deliver ").size()));
    const double credits = std::stod(accepted["pilot.credits"]);

    auto paid = readDump(out / "paid.txt");
    EXPECT_EQ(paid["system.name"], "Vesenia");
    EXPECT_EQ(paid["missions.civilian"], "");
    // With 12 tons the credits must rise by exactly 1,200 + 500 + 1,000 = 2,700.
    EXPECT_EQ(std::stod(paid["pilot.credits"]), credits + tons * 100 + 1 * 500 + 1000);
    EXPECT_EQ(paid["dialogue.showing"], "1") << "the thanks come with the payment";
}

}  // namespace
}  // namespace vantrell::scenario
