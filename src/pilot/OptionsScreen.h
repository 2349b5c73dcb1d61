#pragma once

#include <memory>
#include <vector>

#include "pilot/KeyField.h"
#include "pilot/PilotContext.h"
#include "ui/Panel.h"
#include "ui/Screen.h"

namespace vantrell {

// The options screen: a key field for each of the 14 flight controls, sliders for the game
// speed and the two volumes, and the joystick switch. Every frame the bindings and settings
// follow the fields and sliders; "Done" writes the user's controls file and returns to the
// main menu.
class OptionsScreen : public ContextScreen<PilotContext> {
public:
    using ContextScreen::ContextScreen;
    enum ButtonIndex { kDefaultControls = 0, kDone, kDefaultSpeed };
    static constexpr int kKeyFields = 14;
    static constexpr double kMinSpeed = 0.1;
    static constexpr double kSpeedRange = 2.9;

    void build(PilotContext& game) override;
    void frame(PilotContext& game) override;
    void tearDown(PilotContext& game) override;

    const std::vector<KeyField>& keyFields() const { return fields_; }

private:
    void addKeyRows(PilotContext& game);
    void addSliders(PilotContext& game);
    void tellRefusedKey(PilotContext& game, int code) const;
    void applyFields(PilotContext& game) const;
    void applySliders(PilotContext& game) const;
    void loadDefaultControls(PilotContext& game);
    void leave(PilotContext& game);
    void followJoystickBox(PilotContext& game);
    void showJoystickBox(PilotContext& game);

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
