#include <string>

#include "UiFixture.h"
#include "media/Font.h"
#include "ui/Panel.h"
#include "ui/TextEntry.h"

namespace vantrell {
namespace {

constexpr int kShift = 128;

class TextEntryTest : public UiFixture {
protected:
    // Key codes of letters, digits, space, full stop and Backspace are their characters.
    void typeKey(TextEntry& entry, char c) {
        holdKey(c, true);
        frame();
        entry.type();
        holdKey(c, false);
        frame();
        entry.type();
    }
};

struct TypingCase {
    const char* what;
    int maxChars;
    bool digitsOnly;
    bool shift;
    std::string keys;
    std::string expected;
};

TEST_F(TextEntryTest, TypingFollowsTheModeAndStopsAtTheMaximum) {
    const TypingCase cases[] = {
        {"fifteenth letter refused", 14, false, false, "abcdefghijklmno", "abcdefghijklmn"},
        {"digits only ignores letters, space and stop", 14, true, false, "a1 .2b3", "123"},
        {"shift capitalises letters only", 20, false, true, "jo 5.x", "JO 5.X"},
        {"backspace removes the last", 10, false, false, "ab\bc", "ac"},
        {"backspace still works at the maximum", 2, false, false, "abc\bd", "ad"},
    };
    for (const TypingCase& c : cases) {
        TextEntry entry(*game, c.maxChars, 100, 100, game->fonts->textFont, c.digitsOnly, true);
        holdKey(kShift, c.shift);
        for (const char key : c.keys) typeKey(entry, key);
        holdKey(kShift, false);
        frame();
        EXPECT_EQ(entry.text(), c.expected) << c.what;
    }
}

TEST_F(TextEntryTest, KeysPressedTogetherAreCutToTheMaximum) {
    TextEntry entry(*game, 3, 100, 100, game->fonts->textFont, false, true);
    for (const char c : std::string("vwxyz")) holdKey(c, true);
    frame();
    entry.type();
    EXPECT_EQ(entry.text(), "vwx");
}

// Typing takes every key press in the order it came, however many fall between two frames:
// sampling the keys once a frame lost all but one of a quick burst.
TEST_F(TextEntryTest, EveryPressBetweenTwoFramesTypesInOrder) {
    TextEntry entry(*game, 30, 100, 100, game->fonts->textFont, false, true);
    entry.setText("abcdefghijklmnopqrstuvwxy");
    for (int i = 0; i < 20; ++i) {
        holdKey('\b', true);
        holdKey('\b', false);
    }
    frame();
    entry.type();
    EXPECT_EQ(entry.text(), "abcde") << "twenty Backspaces delete twenty characters";
    for (const char c : std::string("ab\bba")) {
        holdKey(c, true);
        holdKey(c, false);
    }
    frame();
    entry.type();
    EXPECT_EQ(entry.text(), "abcdeaba") << "letters and Backspaces of one frame keep their order";
}

// Holding a key types it again at each repeat the system sends, as every text field does.
TEST_F(TextEntryTest, AHeldKeyRepeatsAsTheSystemRepeatsIt) {
    TextEntry entry(*game, 30, 100, 100, game->fonts->textFont, false, true);
    holdKey('z', true);
    for (int i = 0; i < 3; ++i) kit.repeatKey(game->input->kitKeyFor('z'));
    frame();
    entry.type();
    holdKey('z', false);
    EXPECT_EQ(entry.text(), "zzzz");
    holdKey('\b', true);
    frame();
    entry.type();
    kit.repeatKey(game->input->kitKeyFor('\b'));
    kit.repeatKey(game->input->kitKeyFor('\b'));
    frame();
    entry.type();
    holdKey('\b', false);
    EXPECT_EQ(entry.text(), "z") << "a held Backspace deletes at every repeat";
}

TEST_F(TextEntryTest, ClickingMovesTheFocusAndOnlyTheFocusedEntryTypes) {
    Panel panel(*game, 400, 300, 100, 50, false, "");
    TextEntry& entry = panel.addTextEntry(10, 20, 20, game->fonts->textFont, false, false);
    auto clickAt = [&](int x, int y) {
        mouse(x, y, true);
        frame();
        panel.update();
        mouse(x, y, false);
        frame();
        panel.update();
    };
    auto typeA = [&] {
        holdKey('a', true);
        frame();
        panel.update();
        holdKey('a', false);
        frame();
        panel.update();
    };
    clickAt(450, 300);
    EXPECT_FALSE(entry.focused());
    EXPECT_FALSE(entry.cursorVisible());
    typeA();
    EXPECT_EQ(entry.text(), "");
    clickAt(125, 80);
    EXPECT_TRUE(entry.focused());
    EXPECT_TRUE(entry.cursorVisible());  // shows at once on gaining the focus
    typeA();
    EXPECT_EQ(entry.text(), "a");
}

TEST_F(TextEntryTest, CursorBlinksEveryHalfSecond) {
    TextEntry entry(*game, 10, 100, 100, game->fonts->textFont, false, true);
    int flips = 0;
    bool shown = entry.cursorVisible();
    const double start = clock();
    // Clear of every flip's moment, so the count does not hang on the last bit of a sum.
    while (clock() - start < 1750.0) {
        frame();
        entry.type();
        if (entry.cursorVisible() != shown) ++flips;
        shown = entry.cursorVisible();
    }
    EXPECT_EQ(flips, 3);  // a flip needs more than 0.5 s, so 1.75 s holds three
}

}  // namespace
}  // namespace vantrell
