/*
 * Covers the game pad at two levels. GamePadTest drives the headless kit's pad directly and checks
 * what InputManager makes of it on each poll. That covers presence, button states that never lose
 * a tap, buttons standing in for keys and mouse buttons, d-pad and stick steps with a repeat
 * delay, and pointer steering. ControllerLayerTest attaches the media library's virtual
 * controllers and pumps their events into a GamePad each frame, as the real window does. It
 * records every pad input the kit passes to its listener, so the expected lines are what a
 * recording would write.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "media/Bindings.h"
#include "media/GamePad.h"
#include "media/HeadlessKit.h"
#include "media/KitInput.h"
#include "media/InputManager.h"
#include "media/PadButtons.h"

namespace vantrell {
namespace {

// The pad as the kit takes it, a controller's or a script's, read by the input manager.
class GamePadTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The first poll runs before any pad is plugged, so the plug is seen on a later poll.
        input.poll();
        kit.plugPad("Virtual Pad");
    }
    void frame(double ms = 1000.0 / 60.0) {
        // The clock moves before the poll, so repeat timing sees the elapsed milliseconds.
        kit.advanceClock(ms);
        input.poll();
    }

    HeadlessKit kit;
    InputManager input{kit};
};

TEST_F(GamePadTest, OurButtonAndAxisNamesAreTheControllerLayersOwn) {
    // Each name is looked up by the same number in our table and in the library, so our button and
    // axis numbers match the library's controller enums index for index.
    for (int b = 0; b < kPadButtonCount; ++b)
        EXPECT_STREQ(padButtonName(b),
                     SDL_GameControllerGetStringForButton(static_cast<SDL_GameControllerButton>(b)));
    for (int a = 0; a < kPadAxisCount; ++a)
        EXPECT_STREQ(padAxisName(a),
                     SDL_GameControllerGetStringForAxis(static_cast<SDL_GameControllerAxis>(a)));
    EXPECT_EQ(padButtonFromName("dpleft"), kPadLeft);
    // An unknown name gives -1.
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
    kit.plugPad("Virtual Pad");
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
    // A press and release that both happen before one poll still read as pressed, then released,
    // then up, over three frames.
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
        // Only the key or mouse button that the pressed pad button stands in for reads as pressed;
        // all the others stay up.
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
    // The d-pad and A buttons reach the bindings as if their keys were held, while the stick shows
    // only in the axis reading.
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
    // Trace: the press steps at once. At delay − 1 ms nothing happens. 2 ms later, past the delay,
    // it steps again. After a further repeat − 2 ms nothing happens. 4 ms later, past one repeat
    // interval, it steps once more.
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
    // Each press and release within one frame must give exactly one step across its two frames,
    // four in all, even though the button is still reading released when the next tap comes.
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
    // A lean 100 short of kStickStep gives no step; one 100 past it steps left.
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
    // A full lean of 1000 held for 100 ms moves the pointer a tenth of kPointerSpeed, so that
    // speed is in pixels per second.
    EXPECT_NEAR(x, 400 + InputManager::kPointerSpeed / 10, 1);
    EXPECT_EQ(y, 300);
    for (int i = 0; i < 30; ++i) frame(100.0);
    input.mousePosition(x, y);
    // Thirty more such frames leave the pointer held at column 799 instead of running on.
    EXPECT_EQ(x, 799);
}

// A controller seen through the media library's controller layer, as the real window reads
// one: its virtual controllers stand in for pads plugged in and pulled out (a test's means;
// the game never makes one). What the kit hears of them is what a recording writes.
class ControllerLayerTest : public ::testing::Test, public KitInputListener {
protected:
    void SetUp() override {
        // The test is skipped where the library's controller subsystem cannot start.
        if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) GTEST_SKIP() << SDL_GetError();
        kit.setInputListener(this);
    }
    void TearDown() override {
        kit.setInputListener(nullptr);
        pad.letGo();
        // Handles the test opened are closed, then any virtual joysticks left at index 0 are
        // detached so later tests start with none.
        for (SDL_Joystick* stick : opened) SDL_JoystickClose(stick);
        while (SDL_NumJoysticks() > 0 && SDL_JoystickIsVirtual(0)) SDL_JoystickDetachVirtual(0);
        SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
    }

    // Turns each pad input the kit hears into one text line. Any other kind becomes "other", so a
    // stray input shows up in the comparison.
    void heard(const KitInput& input) override {
        switch (input.kind) {
            case KitInput::Kind::PadPlug: lines.push_back(std::string("plug ") + input.text); break;
            case KitInput::Kind::PadUnplug: lines.push_back("unplug"); break;
            case KitInput::Kind::PadDown: lines.push_back(std::string("down ") + padButtonName(input.a)); break;
            case KitInput::Kind::PadUp: lines.push_back(std::string("up ") + padButtonName(input.a)); break;
            case KitInput::Kind::PadAxis:
                lines.push_back(std::string("axis ") + padAxisName(input.a) + " " + std::to_string(input.b));
                break;
            default: lines.push_back("other"); break;
        }
    }

    bool attach(const char* name) {
        SDL_VirtualJoystickDesc desc;
        SDL_zero(desc);
        desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
        desc.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
        desc.naxes = SDL_CONTROLLER_AXIS_MAX;
        desc.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
        desc.name = name;
        // Describes a controller with the library's full sets of axes and buttons, so every pad
        // button and axis index can be set.
        return SDL_JoystickAttachVirtualEx(&desc) >= 0;
    }
    static int deviceNamed(const char* name) {
        for (int i = 0; i < SDL_NumJoysticks(); ++i) {
            if (SDL_JoystickNameForIndex(i) == std::string(name)) return i;
        }
        return -1;
    }
    // Opened by the test, so that its buttons can be set before the game pad takes it up.
    SDL_Joystick* joystickNamed(const char* name) {
        // If the GamePad already opened the device, its handle is reused. Otherwise the test opens
        // the device and closes it in TearDown.
        SDL_Joystick* stick = SDL_JoystickFromInstanceID(SDL_JoystickGetDeviceInstanceID(deviceNamed(name)));
        if (!stick) opened.push_back(stick = SDL_JoystickOpen(deviceNamed(name)));
        return stick;
    }
    // What the real window does each frame: its events, then the axes as they stand.
    void frame() {
        SDL_GameControllerUpdate();
        SDL_Event event;
        while (SDL_PollEvent(&event)) pad.handleEvent(event);
        // Axes are read after the events, as they stand at the end of the frame.
        pad.followAxes();
    }

    HeadlessKit kit;
    GamePad pad{kit};
    std::vector<std::string> lines;
    std::vector<SDL_Joystick*> opened;
};

TEST_F(ControllerLayerTest, APadReachesTheKitOnlyAsTheGameReadsIt) {
    ASSERT_TRUE(attach("Stick\t#1")) << SDL_GetError();
    pad.open();
    frame();
    SDL_Joystick* stick = joystickNamed("Stick\t#1");
    ASSERT_NE(stick, nullptr);
    struct Step {
        int button;  // or -1 for an axis
        int value;   // the button's state, or the axis's raw reading
    };
    // A tap within one frame, a stick inside the dead zone, then leaned, then trembling
    // below what a reading can tell apart.
    const std::vector<std::vector<Step>> frames = {
        {{kPadA, 1}},
        {{kPadA, 0}},
        {{-1, 3000}},
        {{-1, -20000}},
        {{-1, -20010}},
    };
    // Each inner list holds one frame's changes, applied before that frame's events are pumped.
    for (const auto& steps : frames) {
        for (const Step& s : steps) {
            if (s.button >= 0) SDL_JoystickSetVirtualButton(stick, s.button, static_cast<Uint8>(s.value));
            if (s.button < 0) SDL_JoystickSetVirtualAxis(stick, kPadLeftX, static_cast<Sint16>(s.value));
        }
        frame();
    }
    // The raw reading of -20000 is scaled to the kit's axis range, which the expected line shows
    // as -610.
    EXPECT_EQ(kit.joystickAxis(kPadLeftX), -20000 * kPadAxisRange / 32767);
    // The tab and the # in the name are each recorded as '?'. The reading of 3000 falls in the
    // dead zone, and -20010 scales to the same -610, so neither adds a line.
    EXPECT_EQ(lines, (std::vector<std::string>{"plug Stick??1", "down a", "up a", "axis leftx -610"}));
}

TEST_F(ControllerLayerTest, WhenThePadInUseGoesTheNextIsTakenUp) {
    ASSERT_TRUE(attach("First Pad")) << SDL_GetError();
    ASSERT_TRUE(attach("Second Pad")) << SDL_GetError();
    pad.open();
    frame();
    // The second pad is not in use, so its button press is not heard.
    SDL_JoystickSetVirtualButton(joystickNamed("Second Pad"), kPadB, 1);
    frame();
    SDL_JoystickSetVirtualButton(joystickNamed("First Pad"), kPadB, 1);
    frame();
    // Detaching the first pad, which is in use, makes it let go of B before it unplugs. The second
    // pad is then taken up with its B already held, so "down b" follows its plug.
    SDL_JoystickDetachVirtual(deviceNamed("First Pad"));
    frame();
    EXPECT_EQ(kit.joystickName(), "Second Pad");
    EXPECT_TRUE(kit.joystickButton(kPadB)) << "held as it was taken up";
    SDL_JoystickDetachVirtual(deviceNamed("Second Pad"));
    frame();
    EXPECT_FALSE(kit.joystickPresent());
    // A pad pulled out lets go of what it held before it goes.
    EXPECT_EQ(lines, (std::vector<std::string>{"plug First Pad", "down b", "up b", "unplug", "plug Second Pad",
                                                "down b", "up b", "unplug"}));
}

}  // namespace
}  // namespace vantrell
