#pragma once

#include <memory>
#include <vector>

#include "pilot/KeyField.h"
#include "shell/Screen.h"
#include "ui/Panel.h"

namespace vantrell {

// The options screen: a key field for each of the 14 flight controls, sliders for the game
// speed and the two volumes, and the joystick switch. Every frame the bindings and settings
// follow the fields and sliders; "Done" writes the user's controls file and returns to the
// main menu.
class OptionsScreen : public Screen {
public:
    enum ButtonIndex { kDefaultControls = 0, kDone, kDefaultSpeed };
    static constexpr int kKeyFields = 14;
    static constexpr double kMinSpeed = 0.1;
    static constexpr double kSpeedRange = 2.9;

    void build(Game& game) override;
    void frame(Game& game) override;
    void tearDown(Game& game) override;

    const std::vector<KeyField>& keyFields() const { return fields_; }

private:
    void addKeyRows(Game& game);
    void addSliders(Game& game);
    void tellRefusedKey(Game& game, int code) const;
    void applyFields(Game& game) const;
    void applySliders(Game& game) const;
    void loadDefaultControls(Game& game);
    void leave(Game& game);
    void followJoystickBox(Game& game);
    void showJoystickBox(Game& game);

    std::unique_ptr<Panel> panel_;
    std::vector<KeyField> fields_;
    Slider* speed_ = nullptr;
    Slider* ambience_ = nullptr;
    Slider* effects_ = nullptr;
    Button* joystickBox_ = nullptr;
    Label* joystickLabel_ = nullptr;
    Label* padState_ = nullptr;
};

}  // namespace vantrell
