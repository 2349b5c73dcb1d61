/*
 * Edits the key bindings, game speed, volumes and joystick use in one panel, with key fields drawn
 * on the screen beside it. Each frame first copies the fields' keys into the bindings and the
 * sliders into timing and sound, so every change takes effect at once. It then handles the
 * buttons, keeps the joystick box and its labels in step with the input manager, draws the panel,
 * and finally updates and draws each key field over it. "Done" writes the controls file when
 * saving is on and returns to the main menu; build must run first, since all the pointers and
 * fields_ come from it.
 */
#include "pilot/OptionsScreen.h"

#include "media/Bindings.h"
#include "media/Font.h"
#include "media/InputManager.h"
#include "media/Picture.h"
#include "media/SoundSystem.h"
#include "pilot/PilotContext.h"

namespace vantrell {

namespace {

constexpr int kPanelWidth = 650, kPanelHeight = 550, kPanelX = 75, kPanelY = 25;
constexpr int kRowStep = 30;
constexpr int kLabelRight = 155, kFirstLabelY = 35;
// Key fields are placed on the screen, not on the panel.
constexpr int kFieldLeft = 245, kFieldRight = 370, kFirstFieldTop = 60;
constexpr int kSliderWidth = 250, kSliderHeight = 20, kSliderX = 360;
// The joystick switch sits off the visible screen; its state is shown again where the
// player can see it.
constexpr int kJoystickBoxX = 1200, kJoystickBoxY = 1000, kJoystickLabelX = 1226, kJoystickLabelY = 1001;
constexpr int kCheckBoxSize = 20;
// Where the player sees the game pad's state: under the volume sliders.
constexpr int kPadCaptionY = 245, kPadStateY = 260;
constexpr double kNormalSpeed = 1.0;

}  // namespace

void OptionsScreen::build(PilotContext& game) {
    Fonts& fonts = *game.fonts;
    panel_ = std::make_unique<Panel>(game, kPanelWidth, kPanelHeight, kPanelX, kPanelY, true, "Options");
    panel_->addPushButton(160, 0, 95, 500, Button::TextKind, "Default Controls");
    panel_->addPushButton(75, 0, 515, 500, Button::TextKind, "Done");
    panel_->addPushButton(150, 0, 360, 75, Button::TextKind, "Default Speed");
    joystickBox_ = &panel_->addToggleButton(kCheckBoxSize, kCheckBoxSize, kJoystickBoxX, kJoystickBoxY,
                                            Button::PictureKind, "checkbutton5.bmp");
    joystickLabel_ =
        &panel_->addLabel(kJoystickLabelX, kJoystickLabelY, fonts.textFont, "Joystick set yet", false);
    panel_->addLabel(kSliderX, kPadCaptionY, fonts.smallFont, "Game Pad:", false);
    padState_ = &panel_->addLabel(kSliderX, kPadStateY, fonts.textFont, "", false);
    // This sets the box before the first frame, so its first state matches the input manager.
    showJoystickBox(game);
    addKeyRows(game);
    addSliders(game);
    panel_->addLabel(15, 530, fonts.smallFont, game.versionText, false);
}

// The label follows the box from the first frame on.
// A pad plugged in or out while the screen is up is shown at once.
void OptionsScreen::showJoystickBox(PilotContext& game) {
    const InputManager& input = *game.input;
    if (input.joystickPresent()) {
        joystickBox_->enable();
        joystickBox_->setState(input.joystickOn ? Button::Pressed : Button::Normal);
    } else {
        joystickBox_->disable();
    }
}

void OptionsScreen::addKeyRows(PilotContext& game) {
    Font& font = game.fonts->textFont;
    fields_.clear();
    for (int row = 0; row < kKeyFields; ++row) {
        panel_->addLabel(kLabelRight, kFirstLabelY + kRowStep * row, font, Bindings::label(row), true);
        // A minimumBottom of 0 lets the font set the height; key 0 is replaced by setKey at once.
        KeyField field(kFieldLeft, kFirstFieldTop + kRowStep * row, kFieldRight, 0, 0, font);
        field.setKey(game, (*game.bindings)[row].keyCode());
        fields_.push_back(field);
    }
}

void OptionsScreen::addSliders(PilotContext& game) {
    Font& font = game.fonts->smallFont;
    const SoundSettings& sound = game.sound->settings;
    panel_->addLabel(kSliderX, 35, font, "Game Speed:", false);
    speed_ = &panel_->addSlider(kSliderWidth, kSliderHeight, kSliderX, 46, colourPanelBlue);
    // This is the inverse of applySliders: a speed of kMinSpeed + kSpeedRange / 2 gives a fraction
    // of 0.5.
    speed_->fraction = (game.timing.gameSpeed - kMinSpeed) / kSpeedRange;
    panel_->addLabel(kSliderX, 155, font, "Ambient Volume:", false);
    ambience_ = &panel_->addSlider(kSliderWidth, kSliderHeight, kSliderX, 166, colourPanelBlue);
    ambience_->fraction = sound.ambienceVolume;
    panel_->addLabel(kSliderX, 200, font, "Sound Effect Volume:", false);
    effects_ = &panel_->addSlider(kSliderWidth, kSliderHeight, kSliderX, 211, colourPanelBlue);
    effects_->fraction = sound.effectsVolume;
}

void OptionsScreen::tearDown(PilotContext&) {
    fields_.clear();
    speed_ = ambience_ = effects_ = nullptr;
    joystickBox_ = nullptr;
    joystickLabel_ = nullptr;
    padState_ = nullptr;
    panel_.reset();
}

void OptionsScreen::frame(PilotContext& game) {
    // The fields are applied before they are updated, so a key taken at the end of one frame
    // reaches the bindings at the start of the next.
    applyFields(game);
    applySliders(game);
    switch (panel_->update()) {
        case kDefaultControls:
            loadDefaultControls(game);
            break;
        case kDone:
            leave(game);
            // Returning skips drawing, since the screen is left.
            return;
        case kDefaultSpeed:
            // Only the slider moves here; the game speed follows at the next frame's applySliders,
            // which gives exactly kNormalSpeed.
            speed_->fraction = (kNormalSpeed - kMinSpeed) / kSpeedRange;
            break;
        default:
            break;
    }
    followJoystickBox(game);
    game.canvas->clearScreen(colourBlack);
    panel_->draw(true);
    for (KeyField& field : fields_) {
        // Each field is checked against the whole fields_ list, itself included, and drawn after
        // the panel so it shows on top.
        tellRefusedKey(game, field.update(game, fields_));
        field.draw(game);
    }
}

// A key another action holds stays with it; the player learns which action that is.
void OptionsScreen::tellRefusedKey(PilotContext& game, int code) const {
    if (code == 0) return;
    for (int row = 0; row < kKeyFields; ++row) {
        // The first row holding the code names the action in the message.
        if (fields_[static_cast<size_t>(row)].keyCode() == code) {
            game.tell(game.input->keyName(code) + " is already bound to " + Bindings::label(row) + ".");
            return;
        }
    }
}

void OptionsScreen::applyFields(PilotContext& game) const {
    // Indexing relies on addKeyRows having made exactly kKeyFields fields.
    for (int row = 0; row < kKeyFields; ++row) (*game.bindings)[row].setKey(fields_[row].keyCode());
}

void OptionsScreen::applySliders(PilotContext& game) const {
    game.timing.gameSpeed = speed_->fraction * kSpeedRange + kMinSpeed;
    SoundSettings& sound = game.sound->settings;
    sound.ambienceVolume = ambience_->fraction;
    sound.effectsVolume = effects_->fraction;
    // This runs after both volumes are set, so it sees the new values.
    sound.refreshEnabled();
}

void OptionsScreen::loadDefaultControls(PilotContext& game) {
    game.bindings->readControls(game.paths.userDefaultControls);
    // The fields show the defaults at once, and the next applyFields writes the same keys back.
    for (int row = 0; row < kKeyFields; ++row) fields_[row].setKey(game, (*game.bindings)[row].keyCode());
}

void OptionsScreen::followJoystickBox(PilotContext& game) {
    InputManager& input = *game.input;
    // A box that is disabled while a pad is present, or enabled while none is, is set again; for
    // example, unplugging the pad disables the box.
    if (input.joystickPresent() != (joystickBox_->state() != Button::Disabled)) showJoystickBox(game);
    const int state = joystickBox_->state();
    // This follows the box every frame, so clicking the toggle switches the joystick.
    input.joystickOn = state == Button::Pressed;
    joystickLabel_->setText(state == Button::Disabled ? "No Joystick"
                            : input.joystickOn        ? "Joystick On"
                                                      : "Joystick Off");
    const std::string name = input.joystickName();
    // With no name this shows just the label, such as "No Joystick"; with a name it shows the
    // name, ": " and the label.
    padState_->setText(name.empty() ? joystickLabel_->text() : name + ": " + joystickLabel_->text());
}

// The panel and fields go when the screen is torn down at the end of this frame.
void OptionsScreen::leave(PilotContext& game) {
    // With saving off, the bindings already applied are not written to the file.
    if (game.paths.saving()) game.bindings->writeControls(game.paths.userControls);
    game.setGameState(kStateMainMenu);
}

}  // namespace vantrell
