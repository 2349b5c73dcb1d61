/*
 * Tests the dialogue window's layout arithmetic and the DialogueManager queue, which is driven
 * through the real frame loop. DialogueLayout::forType turns a window type and a line height into
 * the positions of the text, caption and button row. The manager shows copies of the queued groups
 * one dialogue at a time in kStateDialogue and follows button targets within a group. When nothing
 * is left to show, it returns to the state it was entered from. Buttons are clicked at their
 * centres and keys are tapped, so input takes the same path it does in play.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "media/InputManager.h"
#include "missions/DialogueLayout.h"
#include "missions/MissionsFixture.h"
#include "ui/Panel.h"

namespace vantrell {

TEST(DialogueLayoutTest, TwoButtonsShareTheRowOfATextOnlyWindow) {
    const DialogueLayout layout = DialogueLayout::forType(6, 13);
    EXPECT_EQ(layout.width, 500);
    EXPECT_EQ(layout.rowY, 462);
    // With a type-6 window, buttons 80 and 100 wide get left edges 87 and 312 on the shared row.
    EXPECT_EQ(layout.buttonXs({80, 100}), (std::vector<int>{87, 312}));
}

TEST(DialogueLayoutTest, PictureLayoutsPutTextAndCaptionBesideOrBelowThePicture) {
    struct Case {
        int type;
        int textX, textY, textWidth, textHeight, captionY, rowLeft, rowY;
    };
    // L is the line height. Types 2, 4 and 5 put the caption above the text, so their text starts
    // one line lower and loses one line of height. For type 2 that gives captionY 138, textY 138 +
    // 13 = 151 and textHeight 124 − 13 = 111.
    const int L = 13;
    for (const Case& c :
         {Case{0, 14, 15, 320, 142, 0, 15, 162}, Case{1, 286, 15, 199, 242, 271, 286, 262},
          Case{2, 9, 138 + L, 480, 124 - L, 138, 10, 267}, Case{3, 158, 15, 327, 442, 475, 158, 462},
          Case{4, 14, 315 + L, 470, 142 - L, 315, 15, 462},
          Case{5, 14, 143 + L, 470, 314 - L, 143, 15, 462}}) {
        SCOPED_TRACE(c.type);
        const DialogueLayout layout = DialogueLayout::forType(c.type, L);
        EXPECT_EQ(layout.textX, c.textX);
        EXPECT_EQ(layout.textY, c.textY);
        EXPECT_EQ(layout.textWidth, c.textWidth);
        EXPECT_EQ(layout.textHeight, c.textHeight);
        EXPECT_EQ(layout.captionY, c.captionY);
        EXPECT_EQ(layout.rowLeft, c.rowLeft);
        EXPECT_EQ(layout.rowY, c.rowY);
        // Of the cases here, type 0 is the only one without a picture.
        EXPECT_EQ(layout.hasPicture(), c.type >= 1 && c.type <= 5);
    }
}

// Dialogues clicked through the real frame loop, from a state with no screen of its own.
class DialogueManagerTest : public MissionsFixture {
protected:
    // A state with no screen of its own. The manager must come back to it when the dialogues end.
    static constexpr int kQuietState = 8;

    void SetUp() override {
        MissionsFixture::SetUp();
        // A fatal failure in the base setup may leave game unusable, so the rest of the setup is
        // skipped.
        if (HasFatalFailure()) return;
        game->setGameState(kQuietState);
        // The frame makes the quiet state current before any dialogue is queued, so it becomes the
        // state to return to.
        game->runFrame();
    }

    DialogueGroup group(std::initializer_list<const char*> captions) {
        DialogueGroup g;
        for (const char* caption : captions)
            g.add(6, caption, "Text", game->paths.genericShipPicture).addButton("OK");
        return g;
    }
    // Presses and releases the current dialogue's button; the release acts a frame after the
    // kit reports it.
    void click(int button) {
        // The panel exists only while a dialogue is showing; the assert stops a click into
        // nothing.
        Panel* panel = game->dialogues->current()->panel();
        ASSERT_NE(panel, nullptr);
        const Button& b = panel->pushButton(button);
        GameFixture::click((b.left() + b.right()) / 2, (b.top() + b.bottom()) / 2);
    }
    std::string caption() const {
        const Dialogue* d = game->dialogues->current();
        // An empty caption means no dialogue is showing. The keyboard cases use it to mean the
        // dialogues are over.
        return d ? d->caption : "";
    }
};

TEST_F(DialogueManagerTest, AGroupQueuedWhileOneShowsFollowsItAndTheLastReturnsToTheScreenBefore) {
    DialogueGroup first = group({"A0", "A1"});
    const DialogueGroup second = group({"B0"});
    DialogueManager& dialogues = *game->dialogues;
    dialogues.enqueue(&first);
    dialogues.enqueue(&second);
    // The null group is ignored: the count below stays at two. The first dialogue shows as soon as
    // it is queued, before the state changes.
    dialogues.enqueue(nullptr);
    EXPECT_EQ(caption(), "A0");
    EXPECT_EQ(dialogues.queuedGroups(), 2);
    // The state is switched only because a dialogue is already showing.
    dialogues.enterIfShowing();
    ASSERT_EQ(game->gameState(), kStateDialogue);

    click(0);
    EXPECT_EQ(caption(), "A1");
    click(0);
    EXPECT_EQ(caption(), "B0");
    EXPECT_EQ(game->gameState(), kStateDialogue);
    // Closing the last dialogue of the last group returns to kQuietState, not to any earlier
    // state.
    click(0);
    EXPECT_FALSE(dialogues.isShowing());
    EXPECT_EQ(game->gameState(), kQuietState);
    // The queue showed copies: the group handed in never showed.
    EXPECT_FALSE(first.at(0).showing);
    EXPECT_EQ(first.at(0).panel(), nullptr);
}

// A button's target is an index within its group. "Thanks" targets 3, past the last index 2, so
// pressing it ends the group.
TEST_F(DialogueManagerTest, ButtonTargetsJumpWithinTheGroupAndATargetOutsideEndsIt) {
    DialogueGroup g;
    const std::string picture = game->paths.genericShipPicture;
    g.add(1, "Ask", "Do you like it?", picture).addButton("Yes", 1).addButton("No", 2);
    g.add(1, "Yes", "Great.", picture).addButton("Thanks", 3);
    g.add(1, "No", "Pity.", picture).addButton("Sorry", 1);
    game->dialogues->enqueue(&g);
    game->dialogues->enterIfShowing();

    // Button 1 is "No", which jumps to index 2; its "Sorry" then jumps back to index 1.
    click(1);
    EXPECT_EQ(caption(), "No");
    click(0);
    EXPECT_EQ(caption(), "Yes");
    click(0);
    EXPECT_FALSE(game->dialogues->isShowing());
    EXPECT_EQ(game->gameState(), kQuietState);
}

// The keyboard alone answers a dialogue: with several buttons the focus starts on the first,
// the arrows move it and Enter picks it; with one, Enter, Space or Escape closes it.
TEST_F(DialogueManagerTest, KeysMoveTheFocusPickAButtonAndCloseALoneOne) {
    // Every answer on the second dialogue targets index 4, past the end, so it closes the group.
    // While the first dialogue has several buttons, Space and Escape do nothing. That is why
    // Right, Space, Escape still leaves "Ask" showing.
    const struct {
        std::vector<int> keys;
        const char* shows;  // the caption afterwards; "" when the dialogues are over
    } cases[] = {
        {{kKeyEnter}, "Yes"},
        {{kKeyRightArrow, kKeyEnter}, "No"},
        {{kKeyRightArrow, kKeyRightArrow, kKeyEnter}, "Maybe"},
        {{kKeyRightArrow, kKeyRightArrow, kKeyLeftArrow, kKeyEnter}, "No"},
        {{kKeyRightArrow, kKeySpace, kKeyEscape}, "Ask"},
        {{kKeyEnter, kKeyEnter}, ""},
        {{kKeyEnter, kKeySpace}, ""},
        {{kKeyEnter, kKeyEscape}, ""},
    };
    for (const auto& c : cases) {
        DialogueGroup g;
        const std::string picture = game->paths.genericShipPicture;
        g.add(1, "Ask", "Well?", picture).addButton("Yes", 1).addButton("No", 2).addButton("Maybe", 3);
        g.add(1, "Yes", "Great.", picture).addButton("Thanks", 4);
        g.add(1, "No", "Pity.", picture).addButton("Sorry", 4);
        g.add(1, "Maybe", "Think it over.", picture).addButton("Later", 4);
        game->dialogues->enqueue(&g);
        game->dialogues->enterIfShowing();
        std::string pressed;
        for (const int key : c.keys) {
            tap(key);
            // Collects the key names so that a failure shows which sequence caused it.
            pressed += game->input->keyName(key) + " ";
        }
        EXPECT_EQ(caption(), c.shows) << pressed;
        EXPECT_EQ(game->gameState(), *c.shows ? kStateDialogue : kQuietState) << pressed;
        // The queue and the state are reset after every case, so the next case starts from the
        // quiet state with nothing queued.
        game->dialogues->reset();
        game->setGameState(kQuietState);
        game->runFrame();
    }
}

TEST_F(DialogueManagerTest, ResetDropsTheQueueAndTheScreenGivesUpWithNothingToShow) {
    DialogueGroup first = group({"A0"});
    game->dialogues->enqueue(&first);
    // The same group queued twice still counts as two groups until reset drops both.
    game->dialogues->enqueue(&first);
    game->dialogues->enterIfShowing();
    game->dialogues->reset();
    EXPECT_EQ(game->dialogues->queuedGroups(), 0);
    // With nothing left to show, the dialogue screen gives up on the next frame and returns to the
    // quiet state.
    game->runFrame();
    EXPECT_EQ(game->gameState(), kQuietState);
}

TEST_F(DialogueManagerTest, TheWindowIsCentredAndTheDumpNamesItsCaption) {
    DialogueGroup g = group({"Muterran Patrol"});
    game->dialogues->enqueue(&g);
    const Panel* panel = game->dialogues->current()->panel();
    ASSERT_NE(panel, nullptr);
    // The 500-wide type-6 window sits at (800 − 500) / 2 = 150.
    EXPECT_EQ(panel->x(), 150);
    EXPECT_EQ(panel->y(), 50);
    std::ostringstream dump;
    game->dump(dump);
    // The dump writes the showing flag and the caption as consecutive key=value lines.
    EXPECT_NE(dump.str().find("dialogue.showing=1\ndialogue.caption=Muterran Patrol\n"), std::string::npos);
}

}  // namespace vantrell
