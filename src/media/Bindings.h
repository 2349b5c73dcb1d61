#pragma once

#include <array>
#include <memory>
#include <string>

#include "media/KeyBinding.h"
#include "media/RepeatKeyBinding.h"

namespace vantrell {

class InputManager;

// The 18 action bindings: 14 flight controls, the two list-selection repeats and two
// spares, in the order the controls files store them.
class Bindings {
public:
    static constexpr int kCount = 18;
    enum Action {
        TurnLeft = 0,
        TurnRight,
        Accelerate,
        Reverse,
        FirePrimary,
        FireSecondary,
        QuantumSpeed,
        LandOnPlanet,
        ChangeWeapon,
        NextTarget,
        ClosestTarget,
        NextEnemy,
        ClosestEnemy,
        Transporter,
        ListDown,
        ListUp,
        Spare1,
        Spare2,
    };

    explicit Bindings(const double& gameClock);

    static int defaultCode(int index);
    static const char* label(int index);  // the options screen's label, "" for 15-18

    // Writes the defaults file, then reads the user's file or, failing that, the defaults.
    void create(InputManager& input, const std::string& defaultControlsPath, const std::string& userControlsPath);
    void refreshAll(const InputManager& input);
    // Written to a temporary file and renamed over the old one; failure is silent.
    void writeControls(const std::string& path) const;
    // False when the file cannot be opened. Values that do not parse keep the binding's
    // previous key.
    bool readControls(const std::string& path);

    KeyBinding& operator[](int index) { return *bindings_[index]; }
    const KeyBinding& operator[](int index) const { return *bindings_[index]; }
    RepeatKeyBinding& listDown() { return repeating(ListDown); }
    RepeatKeyBinding& listUp() { return repeating(ListUp); }

private:
    RepeatKeyBinding& repeating(int index) { return static_cast<RepeatKeyBinding&>(*bindings_[index]); }

    std::array<std::unique_ptr<KeyBinding>, kCount> bindings_;
};

}  // namespace vantrell
