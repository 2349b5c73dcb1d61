#include <vector>

#include "UiFixture.h"
#include "media/PadButtons.h"
#include "ui/Panel.h"

namespace vantrell {
namespace {

constexpr int kPanelX = 100;
constexpr int kPanelY = 50;

// A panel as screens build them, driven by the pad alone:
//   "One" "Two" "Off" (disabled)          a toggle far off screen
//   a list of three rows
//   a slider
class PanelPadTest : public UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        if (HasFatalFailure()) return;
        kit.plugPad("Virtual Pad");
        mouse(790, 590, false);
        panel = std::make_unique<Panel>(*game, 500, 400, kPanelX, kPanelY, false, "");
        panel->addPushButton(100, 0, 20, 30, Button::TextKind, "One");
        panel->addPushButton(100, 0, 140, 30, Button::TextKind, "Two");
        panel->addPushButton(100, 0, 260, 30, Button::TextKind, "Off").disable();
        panel->addToggleButton(20, 20, 1200, 1000, Button::PictureKind, "none.bmp");
        list = &panel->addListBox(300, 100, 20, 80, game->fonts->textFont, 100);
        for (const char* row : {"a", "b", "c"}) list->addRow(row, "", "");
        slider = &panel->addSlider(250, 20, 20, 220, colourRed);
        frame();
        panel->update();
    }
    // One pad button pressed and let go again within the frame, then the panel's update.
    int press(int button) {
        kit.setPadButton(button, true);
        kit.setPadButton(button, false);
        frame();
        const int clicked = panel->update();
        frame();
        panel->update();
        return clicked;
    }

    std::unique_ptr<Panel> panel;
    ListBox* list = nullptr;
    Slider* slider = nullptr;
};

TEST_F(PanelPadTest, ADoesNothingUntilTheFocusIsPlacedThenPressesTheFocusedButton) {
    EXPECT_EQ(press(kPadA), Panel::kNoClick);
    EXPECT_EQ(press(kPadRight), Panel::kNoClick);  // the first step places the focus on "One"
    EXPECT_EQ(press(kPadA), 0);
    press(kPadRight);
    EXPECT_EQ(press(kPadA), 1);
    // Nothing enabled on screen lies further right: the disabled and the off-screen buttons are skipped.
    press(kPadRight);
    EXPECT_EQ(press(kPadA), 1);
}

TEST_F(PanelPadTest, UpAndDownStepAFocusedListsRowsThenLeaveIt) {
    press(kPadDown);  // "One"
    press(kPadDown);  // the list
    std::vector<int> rows;
    for (int i = 0; i < 3; ++i) {
        press(kPadDown);
        rows.push_back(list->selectedRow());
    }
    EXPECT_EQ(rows, (std::vector<int>{0, 1, 2}));
    press(kPadDown);  // past the last row: on to the slider
    EXPECT_EQ(list->selectedRow(), 2);
    press(kPadRight);
    EXPECT_NEAR(slider->fraction, 0.55, 1e-9);
    press(kPadUp);
    press(kPadUp);
    EXPECT_EQ(list->selectedRow(), 1);
}

TEST_F(PanelPadTest, TheFocusIsDrawnOnlyOnceThePadHasMovedIt) {
    // Just outside "One" at (120, 80) to (220, 104), where nothing else is drawn.
    const int x = kPanelX + 20 - 3;
    const int y = kPanelY + 40;
    game->canvas->clearScreen(colourBlack);
    panel->draw(false);
    EXPECT_NE(kit.readPixel(x, y), 0xFFFFFFu);
    press(kPadDown);
    panel->draw(false);
    EXPECT_EQ(kit.readPixel(x, y), 0xFFFFFFu);
}

TEST_F(PanelPadTest, APanelWithoutPadNavigationIgnoresThePad) {
    panel->setPadNavigation(false);
    press(kPadDown);
    EXPECT_EQ(press(kPadA), Panel::kNoClick);
    EXPECT_EQ(list->selectedRow(), ListBox::kNoRow);
}

}  // namespace
}  // namespace vantrell
