/*
 * Tests the text panel on a headless game parked by the fixture on a state with no screen, and the
 * replaceAll helper it uses for player tags. They check that scroll controls appear only for text
 * at least as tall as the block and that the scroll bar's total matches the block height. They
 * also check that empty text turns into a space, that every player tag becomes the player's name,
 * and that arrow clicks move the offset by ten pixels and stop at zero.
 */
#include <string>

#include "UiFixture.h"
#include "media/Font.h"
#include "ui/PlayerText.h"
#include "ui/TextPanel.h"

namespace vantrell {
namespace {

std::string manyLines(int count) {
    std::string text = "Line 0";
    for (int i = 1; i < count; ++i) text += "\nLine " + std::to_string(i);
    return text;
}

// 120 copies of "cargo " make 720 characters with no newline, so any height past the block can
// only come from word wrapping.
std::string longParagraph() {
    std::string text;
    for (int i = 0; i < 120; ++i) text += "cargo ";
    return text;
}

class TextPanelTest : public UiFixture {
protected:
    // 300 x 200 at (100, 100): the text block is 187 pixels high, nine 21-pixel lines.
    TextPanel make(const std::string& text) {
        return TextPanel(*game, 300, 200, 100, 100, 0, 0, text, game->fonts->textFont);
    }
    // Sends two pointer updates at the same point; the tests rely on this pair acting as one click
    // on whatever control lies there.
    void click(TextPanel& panel, int x, int y) {
        panel.update(PointerInput{x, y, true, false, true});
        panel.update(PointerInput{x, y, false, true, false});
    }
};

struct ScrollCase {
    const char* what;
    std::string text;
    bool scrollable;
};

TEST_F(TextPanelTest, OnlyTextTallerThanTheBlockGetsScrollers) {
    // Eight lines stay under the block height and nine reach it, which pins the boundary between
    // the two outcomes.
    const ScrollCase cases[] = {
        {"one short word", "Hello", false},
        {"empty", "", false},
        {"eight lines", manyLines(8), false},
        {"nine lines reach the block height", manyLines(9), true},
        {"a paragraph that wraps", longParagraph(), true},
    };
    for (const ScrollCase& c : cases) {
        TextPanel panel = make(c.text);
        EXPECT_EQ(panel.scrollable(), c.scrollable) << c.what;
        EXPECT_EQ(panel.upButton() != nullptr, c.scrollable) << c.what;
        EXPECT_EQ(panel.scrollBar() != nullptr, c.scrollable) << c.what;
        if (c.scrollable) {
            EXPECT_EQ(panel.scrollBar()->total(), panel.block().totalHeight()) << c.what;
        }
        // Drawing runs for both outcomes, so the paths with and without scroll controls are both
        // exercised.
        panel.draw();
    }
}

TEST_F(TextPanelTest, EmptyTextBecomesASpace) {
    EXPECT_EQ(make("").text(), " ");
}

TEST_F(TextPanelTest, ShowsThePilotsNameForEveryPlayerTag) {
    const std::string name = game->playerName();
    // With an empty name the expected strings would equal plain deletion of the tags, and the test
    // would prove nothing.
    ASSERT_FALSE(name.empty());
    TextPanel panel = make("Greetings, <player>. Welcome aboard, <player>!");
    EXPECT_EQ(panel.text(), "Greetings, " + name + ". Welcome aboard, " + name + "!");
    // setText must apply the same substitution as the constructor.
    panel.setText("<player>");
    EXPECT_EQ(panel.text(), name);
}

TEST_F(TextPanelTest, ArrowClicksScrollTenPixelsAndStopAtTheTop) {
    TextPanel panel = make(manyLines(30));
    // The panel's right edge is 100 + 300 = 400, so the arrows are hit 8 pixels inside it: the
    // lower one at 300 - 8, the upper one at 100 + 8. Thirty lines make sure the panel scrolls at
    // all.
    const int arrowX = 400 - 8;
    click(panel, arrowX, 300 - 8);
    EXPECT_EQ(panel.block().offset(), 10);
    click(panel, arrowX, 100 + 8);
    EXPECT_EQ(panel.block().offset(), 0);
    click(panel, arrowX, 100 + 8);
    EXPECT_EQ(panel.block().offset(), 0);
}

TEST_F(TextPanelTest, ShortTextIgnoresThePointer) {
    TextPanel panel = make("Hello");
    // This is the lower arrow's spot; with no scroll controls the click must leave the offset at
    // zero.
    click(panel, 392, 292);
    EXPECT_EQ(panel.block().offset(), 0);
}

struct ReplaceCase {
    const char* text;
    const char* needle;
    const char* replacement;
    const char* expected;
};

// The cases show the search restarting from the start after each replacement: "aab" becomes "ab"
// and then "b". A replacement that holds the needle still finishes, and an empty needle leaves the
// text as it is.
TEST(ReplaceAll, ReplacesFromTheStartUntilNoneIsLeft) {
    const ReplaceCase cases[] = {
        {"<player> and <player>", "<player>", "Rook", "Rook and Rook"},
        {"no tags here", "<player>", "Rook", "no tags here"},
        {"aab", "ab", "b", "b"},  // a replacement can complete a new occurrence
        {"<player>!", "<player>", "<<player>>", "<<player>>!"},  // terminates
        {"abc", "", "x", "abc"},
    };
    for (const ReplaceCase& c : cases) {
        EXPECT_EQ(replaceAll(c.text, c.needle, c.replacement), c.expected) << c.text;
    }
}

}  // namespace
}  // namespace vantrell
