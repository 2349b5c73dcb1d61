/*
 * Drives InputManager through a HeadlessKit whose keys, mouse buttons and wheel are set by hand,
 * then checks key naming, the per-poll key states, and the KeyBinding and RepeatKeyBinding
 * wrappers that read them. frame() adds one sixtieth of a second to the fixture's clock and then
 * polls once. RepeatKeyBinding is built from that clock, so time in these tests passes only
 * through frame().
 */
#include <gtest/gtest.h>

#include "media/Bindings.h"
#include "media/HeadlessKit.h"
#include "media/InputManager.h"

namespace vantrell {
namespace {

class InputTest : public ::testing::Test {
protected:
    // Game key codes are turned into the kit's own key identifiers before they are held, so the
    // tests can use game codes throughout.
    void hold(int code, bool down) { kit.setKey(input.kitKeyFor(code), down); }
    void frame(double ms = 1000.0 / 60.0) {
        clock += ms;
        input.poll();
    }

    HeadlessKit kit;
    InputManager input{kit};
    double clock = 0.0;
};

TEST_F(InputTest, KnowsEightyTwoKeysAndNamesTheRestNoName) {
    EXPECT_EQ(input.keys().size(), 82u);
    EXPECT_EQ(input.keyName(kKeyPause), "Pause");
    EXPECT_EQ(input.keyName(136), "Up Arrow");
    EXPECT_EQ(input.keyName(75), "Divide");
    EXPECT_EQ(input.keyName(256), "Left Mouse");
    EXPECT_EQ(input.keyName(300), "No Name");
    // A code inside the known range can still have no key, and it is named the same way as a code
    // beyond the range.
    EXPECT_EQ(input.keyName(164), "No Name");  // keypad 2 has no code
    EXPECT_EQ(input.keyState(300), kKeyUp);
}

TEST_F(InputTest, HeldKeyGoesPressedHeldHeldReleasedUp) {
    hold(113, true);
    std::vector<int> states;
    for (int i = 0; i < 3; ++i) {
        frame();
        states.push_back(input.keyState(113));
    }
    hold(113, false);
    frame();
    states.push_back(input.keyState(113));
    frame();
    states.push_back(input.keyState(113));
    // A key reads 2 on the first poll it is down, 3 while it stays held, 1 on the poll after it is
    // released, then 0.
    EXPECT_EQ(states, (std::vector<int>{2, 3, 3, 1, 0}));
}

TEST_F(InputTest, MouseButtonsAreKeysToo) {
    kit.setMouseButton(1, true);
    frame();
    EXPECT_EQ(input.keyState(kKeyMouseRight), kKeyPressed);
    EXPECT_EQ(input.keyState(kKeyMouseLeft), kKeyUp);
}

TEST_F(InputTest, WheelIsReadOncePerPoll) {
    kit.addWheel(2);
    frame();
    EXPECT_TRUE(input.wheelUp());
    frame();
    EXPECT_FALSE(input.wheelUp());
    EXPECT_FALSE(input.wheelDown());
}

TEST_F(InputTest, BindingStillDownOnTheReleaseFrameThenUp) {
    KeyBinding binding(113);
    hold(113, true);
    frame();
    binding.refresh(input);
    EXPECT_TRUE(binding.pressedOnce());
    frame();
    binding.refresh(input);
    EXPECT_TRUE(binding.isDown());
    EXPECT_FALSE(binding.pressedOnce());
    hold(113, false);
    frame();
    binding.refresh(input);
    EXPECT_TRUE(binding.isDown());  // state 1 counts as down
    frame();
    binding.refresh(input);
    EXPECT_FALSE(binding.isDown());
    EXPECT_TRUE(binding.releasedOnce());
}

TEST_F(InputTest, RepeatWaitsHalfASecondThenStepsAtItsRate) {
    RepeatKeyBinding binding(137, clock);
    hold(137, true);
    int stepsBy500 = 0;
    int steps = 0;
    while (clock < 1500.0) {
        frame();
        binding.refresh(input);
        steps += binding.repeatCount(10);
        // Steps counted while the clock is at or below 500 ms must stay zero; in the remaining
        // second a rate of 10 gives nine or ten steps, depending on where the frames fall.
        if (clock <= 500.0) stepsBy500 = steps;
    }
    EXPECT_EQ(stepsBy500, 0);
    EXPECT_GE(steps, 9);
    EXPECT_LE(steps, 10);
    hold(137, false);
    frame();
    // Two polls after release take the key through state 1 to 0, so no repeat is left.
    frame();
    binding.refresh(input);
    EXPECT_EQ(binding.repeatCount(10), 0);
}

}  // namespace
}  // namespace vantrell
