/*
 * Drives the options screen with clicks and key taps on a started game, and checks what each
 * control changes: the key field and binding for each action, the controls file that Done writes,
 * and the game speed and sound settings set by the sliders. SetUp opens the screen and runs one
 * frame before any test clicks. A test that leaves the screen must set the state again and run a
 * frame to come back.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "media/Bindings.h"
#include "media/HeadlessKit.h"
#include "media/InputManager.h"
#include "media/SoundSystem.h"
#include "pilot/OptionsScreen.h"
#include "support/GameFixture.h"

namespace vantrell {
namespace {

// The key code tapped to rebind; the tests expect its field to read "K" and the first line of the
// controls file to hold it.
constexpr int kKKey = 107;
// Screen positions: inside a key field's row, and the middles of the buttons.
constexpr int kFieldX = 300, kFirstFieldY = 70, kRowStep = 30;
constexpr int kDoneX = 627, kDoneY = 537;
constexpr int kDefaultControlsX = 250, kDefaultControlsY = 537;
constexpr int kDefaultSpeedX = 510, kDefaultSpeedY = 112;
// The sliders run from screen x 435 to 685.
constexpr int kSliderLeft = 435;
constexpr int kSpeedY = 81, kAmbienceY = 201, kEffectsY = 246;

// The options screen on a started game.
class OptionsScreenTest : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        // After a fatal failure in the fixture's own setup there is no game to drive, so the
        // screen is not opened.
        if (HasFatalFailure()) return;
        game->setGameState(kStateOptions);
        game->runFrame();
    }
    void clickField(int row) { click(kFieldX, kFirstFieldY + kRowStep * row); }
    // A click on a slider at a fraction of its width.
    void slide(int y, double fraction) { click(kSliderLeft + static_cast<int>(fraction * 250), y); }
    const OptionsScreen& screen() {
        // Throws std::bad_cast if the screen installed for the options state is not an
        // OptionsScreen.
        return dynamic_cast<const OptionsScreen&>(*game->screens.screen(kStateOptions));
    }
    std::string read(const std::string& name) {
        std::stringstream s;
        s << std::ifstream(folder / name).rdbuf();
        return s.str();
    }
    int binding(int action) const { return (*game->bindings)[action].keyCode(); }
};

TEST_F(OptionsScreenTest, ShowsEveryActionsKeyByName) {
    ASSERT_EQ(screen().keyFields().size(), 14u);
    EXPECT_EQ(screen().keyFields()[Bindings::TurnLeft].text(), "Left Arrow");
    EXPECT_EQ(screen().keyFields()[Bindings::QuantumSpeed].text(), "Shift");
    EXPECT_EQ(screen().keyFields()[Bindings::Transporter].text(), "T");
    const KeyField& first = screen().keyFields().front();
    // A key field stands three pixels taller than one line of the text font.
    EXPECT_EQ(first.bottom() - first.top(), game->fonts->textFont.lineHeight() + 3);
}

TEST_F(OptionsScreenTest, RebindsTurnLeftAndDoneWritesTheControlsFile) {
    clickField(Bindings::TurnLeft);
    EXPECT_TRUE(screen().keyFields()[Bindings::TurnLeft].selected());
    tap(kKKey);
    EXPECT_EQ(screen().keyFields()[Bindings::TurnLeft].text(), "K");
    EXPECT_EQ(binding(Bindings::TurnLeft), kKKey);

    // Done returns to the main menu and writes one key code per line; the first line holds the
    // Turn Left key just set.
    click(kDoneX, kDoneY);
    EXPECT_EQ(game->gameState(), kStateMainMenu);
    EXPECT_EQ(read("controls.txt"),
              "107\n135\n136\n137\n113\n119\n128\n108\n9\n120\n122\n115\n97\n116\n137\n136\n98\n115\n");
}

TEST_F(OptionsScreenTest, RefusesAKeyAnotherActionHoldsAndIgnoresKeysWhenNothingIsSelected) {
    clickField(Bindings::TurnLeft);
    tap(kKeyRightArrow);  // Turn Right's key
    EXPECT_EQ(binding(Bindings::TurnLeft), kKeyLeftArrow);
    EXPECT_EQ(screen().keyFields()[Bindings::TurnLeft].text(), "Left Arrow");
    EXPECT_EQ(game->notice.text(), "Right Arrow is already bound to Turn Right.");

    // This click lands in no key field, and that alone clears the selection, so the next key tap
    // binds nothing.
    click(100, 300);  // outside every field: the selection goes
    EXPECT_FALSE(screen().keyFields()[Bindings::TurnLeft].selected());
    tap(kKKey);
    EXPECT_EQ(binding(Bindings::TurnLeft), kKeyLeftArrow);
}

TEST_F(OptionsScreenTest, DefaultControlsBringBackTheDefaults) {
    clickField(Bindings::FirePrimary);
    tap(kKKey);
    EXPECT_EQ(binding(Bindings::FirePrimary), kKKey);
    click(kDefaultControlsX, kDefaultControlsY);
    EXPECT_EQ(screen().keyFields()[Bindings::FirePrimary].text(), "Q");
    EXPECT_EQ(binding(Bindings::FirePrimary), Bindings::defaultCode(Bindings::FirePrimary));
}

TEST_F(OptionsScreenTest, SlidersSetGameSpeedAndVolumes) {
    EXPECT_DOUBLE_EQ(game->timing.gameSpeed, 1.0) << "the slider starts where the speed is";
    slide(kSpeedY, 0.5);
    // The speed slider maps a fraction f of its width to 0.1 + 2.9 f: halfway, x 560, gives 1.55,
    // so the range runs from 0.1 to 3.0.
    EXPECT_NEAR(game->timing.gameSpeed, 0.5 * 2.9 + 0.1, 1e-9);
    // The speed follows the slider from the next frame; "Done" applies it before it leaves.
    click(kDefaultSpeedX, kDefaultSpeedY);
    click(kDoneX, kDoneY);
    EXPECT_EQ(game->gameState(), kStateMainMenu);
    EXPECT_NEAR(game->timing.gameSpeed, 1.0, 1e-12);
    // Reopens the screen the way SetUp does before the volume sliders are clicked.
    game->setGameState(kStateOptions);
    game->runFrame();

    const SoundSettings& sound = game->sound->settings;
    slide(kAmbienceY, 0.2);
    slide(kEffectsY, 0.8);
    EXPECT_NEAR(sound.ambienceVolume, 0.2, 1e-9);
    EXPECT_NEAR(sound.effectsVolume, 0.8, 1e-9);
    EXPECT_TRUE(sound.enabled);
}

TEST_F(OptionsScreenTest, BothVolumesBelowATenthTurnSoundOff) {
    const SoundSettings& sound = game->sound->settings;
    // 0.04 of the width is 10 pixels, x 445. Sound stays on while either volume is at least a
    // tenth, and goes off once both fall below it.
    slide(kAmbienceY, 0.04);
    EXPECT_TRUE(sound.enabled) << "the effects volume still reaches a tenth";
    slide(kEffectsY, 0.08);
    EXPECT_FALSE(sound.enabled);
    slide(kAmbienceY, 0.6);
    EXPECT_TRUE(sound.enabled);
}

TEST_F(OptionsScreenTest, WithoutSoundDeviceSoundStaysOff) {
    // With no sound device, even a high effects volume leaves sound off.
    game->sound->settings.available = false;
    slide(kEffectsY, 0.9);
    EXPECT_FALSE(game->sound->settings.enabled);
}

}  // namespace
}  // namespace vantrell
