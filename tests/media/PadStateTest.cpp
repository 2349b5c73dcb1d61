#include <gtest/gtest.h>

#include <string>

#include "media/PadState.h"

namespace vantrell {
namespace {

// A controller's name reaches the game and a recording's script line as the same text: what
// a line could not carry (its end, the comment mark, bytes that are not printable) is replaced,
// so a replay plugs in the very name the session showed.
TEST(PadStateTest, ANameIsShownAsAScriptLineCanCarryIt) {
    struct Case {
        std::string given;
        std::string shown;
    };
    const Case cases[] = {
        {"Twin Stick Pad", "Twin Stick Pad"},
        {"  padded  ", "padded"},
        {"Pad #2", "Pad ?2"},
        {std::string("Tab\tNew\nline\0end", 16), "Tab?New?line?end"},
        {"Caf\xc3\xa9", "Caf??"},
        {"", PadState::kNamelessPad},
        {"   ", PadState::kNamelessPad},
        {std::string(70, 'x'), std::string(PadState::kLongestName, 'x')},
        {std::string(59, 'y') + "  z", std::string(59, 'y')},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.given);
        EXPECT_EQ(PadState::shownName(c.given), c.shown);
        EXPECT_EQ(PadState::shownName(c.shown), c.shown) << "a shown name plugs in again unchanged";
    }
}

// Only what the game would read differently counts as a change: the dead zone, the range,
// a button already where it is, and anything of a pad that is not plugged in.
TEST(PadStateTest, OnlyChangesTheGameReadsCount) {
    PadState pad;
    EXPECT_FALSE(pad.setButton(kPadA, true)) << "no pad plugged in";
    EXPECT_FALSE(pad.setAxis(kPadLeftX, 500));
    EXPECT_FALSE(pad.unplug());
    EXPECT_TRUE(pad.plug("Pad"));
    EXPECT_FALSE(pad.plug("Pad"));

    struct Move {
        int value;
        bool changes;
        int read;
    };
    const Move moves[] = {{PadState::kDeadZone - 1, false, 0}, {-(PadState::kDeadZone - 1), false, 0},
                          {PadState::kDeadZone, true, PadState::kDeadZone}, {PadState::kDeadZone, false, PadState::kDeadZone},
                          {-1200, true, -kPadAxisRange}, {-1000, false, -kPadAxisRange},
                          {3, true, 0}};
    for (const Move& m : moves) {
        SCOPED_TRACE(m.value);
        EXPECT_EQ(pad.setAxis(kPadRightY, m.value), m.changes);
        EXPECT_EQ(pad.axis(kPadRightY), m.read);
    }
    EXPECT_FALSE(pad.setButton(kPadButtonCount, true)) << "a button the game has no use for";
    EXPECT_TRUE(pad.setButton(kPadB, true));
    EXPECT_FALSE(pad.setButton(kPadB, true));
    EXPECT_TRUE(pad.setAxis(kPadLeftY, 700));

    // Pulled out, or another pad plugged in, leaves nothing held.
    EXPECT_TRUE(pad.plug("Other Pad"));
    EXPECT_FALSE(pad.button(kPadB));
    EXPECT_EQ(pad.axis(kPadLeftY), 0);
    EXPECT_TRUE(pad.setButton(kPadB, true));
    EXPECT_TRUE(pad.unplug());
    EXPECT_FALSE(pad.button(kPadB));
    EXPECT_EQ(pad.name(), "");
}

}  // namespace
}  // namespace vantrell
