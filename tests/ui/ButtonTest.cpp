/*
 * Drives a panel's buttons through the fixture's simulated mouse and keyboard, one frame per step,
 * checking after each frame both what Panel::update answers and the state the button reports.
 * Every case or test starts from freshPanel, which parks the pointer away from the button and
 * replaces the panel, so no press or hover carries over. Table cases pair pointer and button input
 * with the expected state and click answer, and the click sound is counted from the fixture's
 * record of plays. Further tests cover hot keys, overlapping buttons, hold-repeat timing, toggles,
 * disabling and automatic sizing.
 */
#include <vector>

#include "UiFixture.h"
#include "ui/Panel.h"

namespace vantrell {
namespace {

// The panel sits away from the origin so that relative pointer arithmetic is exercised.
constexpr int kPanelX = 100;
constexpr int kPanelY = 50;
// Absolute points inside and outside the test button at (20, 30), 120 x 28.
constexpr int kInX = kPanelX + 60;
// (160, 90) falls inside the button's absolute rectangle, (120, 80) to (240, 108); (400, 400) lies
// outside the button but still within the 600 x 400 panel.
constexpr int kInY = kPanelY + 40;
constexpr int kOutX = 400;
constexpr int kOutY = 400;

// One frame of a case: where the pointer is and whether it is held, then the button state and the
// Panel::update answer expected after that frame, where -1 means nothing fired.
struct Step {
    bool inside;
    bool down;
    int state;
    int clicked;  // the panel's answer
};

struct PointerCase {
    const char* what;
    std::vector<Step> steps;
    // How many more times buttonclick.wav must have played once the whole case has run.
    int clickSounds;
};

class ButtonTest : public UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        freshPanel();
    }
    // A new panel after the mouse has come to rest outside, so cases do not leak into each other.
    void freshPanel() {
        mouse(kOutX, kOutY, false);
        // Two frames at rest outside let the release of an earlier case get past the frame in
        // which it still counts as down.
        frame();
        frame();
        // Assigning destroys the previous panel and its buttons, so each case adds its button to
        // an empty panel.
        panel = std::make_unique<Panel>(*game, 600, 400, kPanelX, kPanelY, false, "");
    }
    // Moves the pointer, advances one frame and returns the panel's answer for that frame.
    int step(bool inside, bool down) {
        mouse(inside ? kInX : kOutX, inside ? kInY : kOutY, down);
        frame();
        return panel->update();
    }

    std::unique_ptr<Panel> panel;
};

// The release reaches the panel one frame after the kit reports it (the released-this-frame
// state still counts as down), hence the two "up" steps before a click.
TEST_F(ButtonTest, PushButtonFiresOnlyOnAReleaseOverItAfterAPressOverIt) {
    // A press held outside the button shows Hover rather than Normal, and the first released frame
    // outside still shows Hover before Normal; a press that began outside keeps the button Normal
    // until a later unpressed frame over it.
    const PointerCase cases[] = {
        {"click",
         {{true, false, Button::Hover, -1},
          {true, true, Button::Pressed, -1},
          {true, false, Button::Pressed, -1},
          {true, false, Button::Hover, 0}},
         1},
        {"dragged out shows hover, released outside cancels",
         {{true, false, Button::Hover, -1},
          {true, true, Button::Pressed, -1},
          {false, true, Button::Hover, -1},
          {false, false, Button::Hover, -1},
          {false, false, Button::Normal, -1},
          {true, false, Button::Hover, -1}},
         0},
        {"dragged out and back in still fires",
         {{true, true, Button::Pressed, -1},
          {false, true, Button::Hover, -1},
          {true, true, Button::Pressed, -1},
          {true, false, Button::Pressed, -1},
          {true, false, Button::Hover, 0}},
         1},
        {"a press that began outside never arms",
         {{false, true, Button::Normal, -1},
          {true, true, Button::Normal, -1},
          {true, false, Button::Normal, -1},
          {true, false, Button::Hover, -1}},
         0},
    };
    for (const PointerCase& c : cases) {
        freshPanel();
        // Plays are counted over the whole test, so each case checks only the rise from this
        // reading.
        const int soundsBefore = plays("buttonclick.wav");
        // Size, position relative to the panel, kind and label; as the panel's only button it
        // fires with the answer 0.
        Button& button = panel->addPushButton(120, 28, 20, 30, Button::TextKind, "Launch");
        for (size_t i = 0; i < c.steps.size(); ++i) {
            const Step& s = c.steps[i];
            EXPECT_EQ(step(s.inside, s.down), s.clicked) << c.what << ", step " << i;
            EXPECT_EQ(button.state(), s.state) << c.what << ", step " << i;
        }
        EXPECT_EQ(plays("buttonclick.wav") - soundsBefore, c.clickSounds) << c.what;
    }
}

TEST_F(ButtonTest, HotKeyFiresOnReleaseWhereverThePointerIsUnlessDisabled) {
    constexpr int kKeyO = 111;
    for (const bool disabled : {false, true}) {
        freshPanel();
        // The last argument makes kKeyO the button's hot key; the pointer stays outside the button
        // throughout.
        Button& button = panel->addPushButton(120, 28, 20, 30, Button::TextKind, "Options", kKeyO);
        if (disabled) button.disable();
        std::vector<int> answers;
        for (const bool down : {true, true, false, false}) {
            holdKey(kKeyO, down);
            answers.push_back(step(false, false));
        }
        const std::vector<int> expected =
            disabled ? std::vector<int>{-1, -1, -1, -1} : std::vector<int>{-1, -1, 0, -1};
        EXPECT_EQ(answers, expected) << (disabled ? "disabled" : "enabled");
    }
}

TEST_F(ButtonTest, OfTwoOverlappingButtonsOnlyTheFirstAddedFires) {
    panel->addPushButton(120, 28, 20, 30, Button::TextKind, "First");
    Button& second = panel->addPushButton(120, 28, 20, 30, Button::TextKind, "Second");
    step(true, true);
    step(true, false);
    // Both buttons cover the same rectangle; after a press and two released frames the panel
    // answers 0, the first button added.
    EXPECT_EQ(step(true, false), 0);
    EXPECT_EQ(second.state(), Button::Pressed);  // not updated in the frame the first one fired
    // The second button, left Pressed, does not fire in the later frames either.
    for (int i = 0; i < 5; ++i) EXPECT_EQ(step(true, false), -1);
}

TEST_F(ButtonTest, HeldButtonRepeatsOnlyAfterHalfASecondThenAtItsRate) {
    Button& button = panel->addPushButton(120, 28, 20, 30, Button::TextKind, "More");
    step(true, false);
    button.holdRepeat(10);
    step(true, true);
    const double pressedAt = clock();
    int repeats = button.holdRepeat(10);
    // No repeat may come while the button has been held for less than 500 on the fixture's clock.
    while (clock() - pressedAt < 500.0) {
        step(true, true);
        repeats += button.holdRepeat(10);
    }
    EXPECT_EQ(repeats, 0);
    while (clock() - pressedAt < 1500.0) {
        step(true, true);
        repeats += button.holdRepeat(10);
    }
    // In the second after the delay a rate of 10 gives about ten repeats; 9 to 11 allows for
    // frames that straddle the ends of that window.
    EXPECT_GE(repeats, 9);
    EXPECT_LE(repeats, 11);
    step(true, false);
    // Once released, the button reports no further repeats.
    EXPECT_EQ(button.holdRepeat(10), 0);
}

TEST_F(ButtonTest, ToggleFlipsOnEachReleaseOverItAndKeepsItsState) {
    Button& toggle = panel->addToggleButton(120, 28, 20, 30, Button::TextKind, "Sound");
    // A toggle never shows Pressed while held: it flips to Pressed in the frame after the release,
    // keeps it with the pointer outside, and flips back to Hover after the next full click.
    const std::vector<Step> steps = {
        {true, false, Button::Hover, -1},    {true, true, Button::Hover, -1},
        {true, false, Button::Hover, -1},    {true, false, Button::Pressed, -1},
        {false, false, Button::Pressed, -1}, {true, true, Button::Pressed, -1},
        {true, false, Button::Pressed, -1},  {true, false, Button::Hover, -1},
        {false, false, Button::Normal, -1},
    };
    for (size_t i = 0; i < steps.size(); ++i) {
        // A toggle's change of state is never answered as a click by Panel::update.
        EXPECT_EQ(step(steps[i].inside, steps[i].down), -1);
        EXPECT_EQ(toggle.state(), steps[i].state) << "step " << i;
    }
}

TEST_F(ButtonTest, DisabledButtonIgnoresPointerAndStateUntilEnabled) {
    Button& button = panel->addPushButton(120, 28, 20, 30, Button::TextKind, "Buy");
    button.disable();
    // Neither this setState nor the press and release that follow take the button out of Disabled,
    // and the release answers -1.
    button.setState(Button::Pressed);
    step(true, true);
    step(true, false);
    EXPECT_EQ(step(true, false), -1);
    EXPECT_EQ(button.state(), Button::Disabled);
    button.enable();
    // enable leaves Disabled for Normal, not for the Pressed asked for while disabled.
    EXPECT_EQ(button.state(), Button::Normal);
    button.setState(Button::Pressed);
    button.enable();  // only leaves the disabled state
    EXPECT_EQ(button.state(), Button::Pressed);
}

TEST_F(ButtonTest, TextButtonTakesItsLabelWidthAndLineHeightWhenGivenNone) {
    // Width and height 0 ask for automatic sizing: the label gains a trailing space, the width is
    // that padded label's width in the button font and the height is the font's line height plus
    // 6.
    Button& button = panel->addPushButton(0, 0, 20, 30, Button::TextKind, "Done");
    EXPECT_EQ(button.label(), "Done ");
    EXPECT_EQ(button.right() - button.left(), game->fonts->buttonFont.width("Done "));
    EXPECT_EQ(button.bottom() - button.top(), game->fonts->buttonFont.lineHeight() + 6);
    // The x of 20 is relative to the panel at kPanelX, giving 120.
    EXPECT_EQ(button.left(), kPanelX + 20);
}

}  // namespace
}  // namespace vantrell
