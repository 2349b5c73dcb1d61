#include <gtest/gtest.h>

#include "ScenarioFixture.h"

namespace vantrell::scenario {
namespace {

using TypingScenario = ScenarioTest;

// Through the harness on the new pilot screen: 20 Backspaces 5 ms apart empty a full name
// field (sampled once a frame, about six of them were lost), and a held Backspace deletes
// at each repeat the system sends. The name created shows what the field held.
TEST_F(TypingScenario, EveryKeyPressReachesTheNameField) {
    ASSERT_EQ(run("--script " + prepareScript("typing.script").string()), 0) << read(out / "stderr");
    auto created = readDump(out / "created.txt");
    EXPECT_EQ(created["state"], "14") << "the pilot was created and the welcome message shows";
    EXPECT_EQ(created["pilot.name"], "ta");
}

}  // namespace
}  // namespace vantrell::scenario
