/*
 * Checks that InputManager reports a key or mouse button pressed and released between two polls as
 * pressed on one poll and released on the next, instead of losing it, and that repeated down
 * reports for a held key do not count as a new press. Tests set key or button state on a
 * HeadlessKit, then call poll, and statesOver reads keyState after each poll. Bindings is checked
 * the same way, refreshed from the input after every poll.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <vector>

#include "media/Bindings.h"
#include "media/HeadlessKit.h"
#include "media/InputManager.h"

namespace vantrell {
namespace {

// A press and its release both land between two polls: a 5 ms tap at 60 frames a second.
// Through the headless kit the tap's shortness is the order of calls, not a clock.
class QuickTapTest : public ::testing::Test {
protected:
    // Polls first and reads afterwards, so element 0 is the state the first poll produced and the
    // result has exactly `polls` entries.
    std::vector<int> statesOver(int code, int polls) {
        std::vector<int> states;
        for (int i = 0; i < polls; ++i) {
            input.poll();
            states.push_back(input.keyState(code));
        }
        return states;
    }

    HeadlessKit kit;
    // Declared after kit so that kit is already constructed when InputManager takes it.
    InputManager input{kit};
};

struct TapCase {
    const char* name;
    int code;
};

class QuickTapCases : public QuickTapTest, public ::testing::WithParamInterface<TapCase> {
protected:
    void tap(int code) {
        // Mouse codes become a kit button index counted from the left button code, so the left
        // button is index 0. Every other code goes through the manager's own key mapping.
        if (code == kKeyMouseLeft || code == kKeyMouseRight) {
            kit.setMouseButton(code - kKeyMouseLeft, true);
            kit.advanceClock(5.0);
            kit.setMouseButton(code - kKeyMouseLeft, false);
        } else {
            kit.setKey(input.kitKeyFor(code), true);
            kit.advanceClock(5.0);
            kit.setKey(input.kitKeyFor(code), false);
        }
    }
};

TEST_P(QuickTapCases, ATapWithinOneFrameIsPressedThenReleasedThenUp) {
    // A poll before the tap gives the manager a settled state, so the tap shows up as a change on
    // the next poll.
    input.poll();
    tap(GetParam().code);
    EXPECT_EQ(statesOver(GetParam().code, 3), (std::vector<int>{kKeyPressed, kKeyReleased, kKeyUp}));
}

// Uses each case's name as the test name suffix, so a failure reports Q, Enter, LeftMouse or
// RightMouse.
INSTANTIATE_TEST_SUITE_P(KeysAndButtons, QuickTapCases,
                         ::testing::Values(TapCase{"Q", 113}, TapCase{"Enter", kKeyEnter},
                                           TapCase{"LeftMouse", kKeyMouseLeft},
                                           TapCase{"RightMouse", kKeyMouseRight}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(QuickTapTest, ATappedBindingFiresItsPressAndItsReleaseOnce) {
    Bindings bindings(0.0);
    input.poll();
    // Press and release come with no clock advance between them, the shortest possible tap. Over
    // four polls each edge must still be counted exactly once, which depends on FirePrimary being
    // bound to code 113.
    kit.setKey(input.kitKeyFor(113), true);
    kit.setKey(input.kitKeyFor(113), false);
    int presses = 0;
    int releases = 0;
    for (int i = 0; i < 4; ++i) {
        input.poll();
        // Refreshes after each poll so the binding sees that poll's state. pressedOnce and
        // releasedOnce add 0 or 1 to the counters.
        bindings.refreshAll(input);
        presses += bindings[Bindings::FirePrimary].pressedOnce();
        releases += bindings[Bindings::FirePrimary].releasedOnce();
    }
    EXPECT_EQ(presses, 1);
    EXPECT_EQ(releases, 1);
}

TEST_F(QuickTapTest, AKeyHeldAcrossPollsIsNotPressedTwice) {
    // No poll precedes these reports, so the first poll in statesOver sees the key go down and
    // reports it pressed, and the second reports it held.
    kit.setKey(input.kitKeyFor(113), true);
    // Repeated down reports from the keyboard while held are not new presses.
    kit.setKey(input.kitKeyFor(113), true);
    EXPECT_EQ(statesOver(113, 2), (std::vector<int>{kKeyPressed, kKeyHeld}));
    kit.setKey(input.kitKeyFor(113), true);
    EXPECT_EQ(statesOver(113, 1), (std::vector<int>{kKeyHeld}));
}

}  // namespace
}  // namespace vantrell
