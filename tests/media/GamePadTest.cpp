#include <SDL.h>
#include <gtest/gtest.h>

#include <vector>

#include "media/Bindings.h"
#include "media/HeadlessKit.h"
#include "media/InputManager.h"
#include "media/PadButtons.h"

namespace vantrell {
namespace {

// The media library's virtual controller, read through the kit like a real pad.
class GamePadTest : public ::testing::Test {
protected:
    void SetUp() override {
        input.poll();
        if (!kit.plugPad()) GTEST_SKIP() << "no virtual controller: " << SDL_GetError();
    }
    void frame(double ms = 1000.0 / 60.0) {
        kit.advanceClock(ms);
        input.poll();
    }

    HeadlessKit kit;
    InputManager input{kit};
};

TEST_F(GamePadTest, OurButtonAndAxisNamesAreTheControllerLayersOwn) {
    for (int b = 0; b < kPadButtonCount; ++b)
        EXPECT_STREQ(padButtonName(b),
                     SDL_GameControllerGetStringForButton(static_cast<SDL_GameControllerButton>(b)));
    for (int a = 0; a < kPadAxisCount; ++a)
        EXPECT_STREQ(padAxisName(a),
                     SDL_GameControllerGetStringForAxis(static_cast<SDL_GameControllerAxis>(a)));
    EXPECT_EQ(padButtonFromName("dpleft"), kPadLeft);
    EXPECT_EQ(padButtonFromName("trigger"), -1);
}

TEST_F(GamePadTest, PluggingInSwitchesTheJoystickOnAndUnpluggingOff) {
    frame();
    EXPECT_TRUE(input.joystickPresent());
    EXPECT_TRUE(input.joystickOn);
    EXPECT_EQ(input.joystickName(), "Virtual Pad");
    kit.unplugPad();
    frame();
    EXPECT_FALSE(input.joystickPresent());
    EXPECT_FALSE(input.joystickOn);
    ASSERT_TRUE(kit.plugPad());
    frame();
    EXPECT_TRUE(input.joystickOn);
}

TEST_F(GamePadTest, AButtonTapWithinOneFrameStillCounts) {
    kit.setPadButton(kPadA, true);
    kit.setPadButton(kPadA, false);
    std::vector<int> states;
    for (int i = 0; i < 3; ++i) {
        frame();
        states.push_back(input.padState(kPadA));
    }
    EXPECT_EQ(states, (std::vector<int>{kKeyPressed, kKeyReleased, kKeyUp}));
}

TEST_F(GamePadTest, ButtonsStandInForTheirKeysAndMouseButtons) {
    struct StandIn {
        int button;
        int code;
    };
    const StandIn standIns[] = {{kPadA, kKeyEnter},
                                {kPadB, kKeyEscape},
                                {kPadRightStick, kKeyMouseLeft},
                                {kPadLeftStick, kKeyMouseRight}};
    for (const StandIn& s : standIns) {
        SCOPED_TRACE(padButtonName(s.button));
        kit.setPadButton(s.button, true);
        frame();
        std::vector<int> states;
        for (const StandIn& other : standIns) states.push_back(input.keyState(other.code));
        kit.setPadButton(s.button, false);
        frame();
        frame();
        for (size_t i = 0; i < states.size(); ++i)
            EXPECT_EQ(states[i], standIns[i].code == s.code ? kKeyPressed : kKeyUp);
    }
}

TEST_F(GamePadTest, TheDPadFliesThroughTheBindingsAndTheStickThroughTheAxes) {
    Bindings bindings(0.0);
    kit.setPadButton(kPadLeft, true);
    kit.setPadButton(kPadA, true);
    kit.setPadAxis(kPadLeftY, -600);
    frame();
    bindings.refreshAll(input);
    EXPECT_TRUE(bindings[Bindings::TurnLeft].isDown());
    EXPECT_TRUE(bindings[Bindings::FirePrimary].isDown());
    EXPECT_FALSE(bindings[Bindings::TurnRight].isDown());
    int x = 0;
    int y = 0;
    input.joystickAxes(x, y);
    EXPECT_EQ(x, 0);
    EXPECT_NEAR(y, -600, 1);
}

TEST_F(GamePadTest, AHeldDirectionStepsOnceThenRepeatsAfterTheDelay) {
    kit.setPadButton(kPadDown, true);
    std::vector<PadStep> steps;
    frame();
    steps.push_back(input.padStep());
    frame(InputManager::kStepRepeatDelayMs - 1);
    steps.push_back(input.padStep());
    frame(2);
    steps.push_back(input.padStep());
    frame(InputManager::kStepRepeatMs - 2);
    steps.push_back(input.padStep());
    frame(4);
    steps.push_back(input.padStep());
    EXPECT_EQ(steps, (std::vector<PadStep>{PadStep::Down, PadStep::None, PadStep::Down, PadStep::None,
                                           PadStep::Down}));
}

TEST_F(GamePadTest, QuickDPadTapsEachStepEvenWhileTheLastIsStillLettingGo) {
    int steps = 0;
    for (int i = 0; i < 4; ++i) {
        kit.setPadButton(kPadDown, true);
        kit.setPadButton(kPadDown, false);
        frame();
        steps += input.padStep() == PadStep::Down;
        frame();
        steps += input.padStep() == PadStep::Down;
    }
    EXPECT_EQ(steps, 4);
}

TEST_F(GamePadTest, TheLeftStickStepsOnlyOnceLeanedFarEnough) {
    kit.setPadAxis(kPadLeftX, -(InputManager::kStickStep - 100));
    frame();
    EXPECT_EQ(input.padStep(), PadStep::None);
    kit.setPadAxis(kPadLeftX, -(InputManager::kStickStep + 100));
    frame();
    EXPECT_EQ(input.padStep(), PadStep::Left);
}

TEST_F(GamePadTest, TheRightStickSteersThePointerWithinTheFrame) {
    kit.setMousePosition(400, 300);
    frame();
    kit.setPadAxis(kPadRightX, 1000);
    frame(100.0);
    int x = 0;
    int y = 0;
    input.mousePosition(x, y);
    EXPECT_NEAR(x, 400 + InputManager::kPointerSpeed / 10, 1);
    EXPECT_EQ(y, 300);
    for (int i = 0; i < 30; ++i) frame(100.0);
    input.mousePosition(x, y);
    EXPECT_EQ(x, 799);
}

}  // namespace
}  // namespace vantrell
