#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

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

    // Writes the defaults file (unless the user folder may not be written), then reads the
    // user's file or, failing that, the defaults. An empty path (no user folder) is skipped.
    void create(InputManager& input, const std::string& defaultControlsPath,
                const std::string& userControlsPath, bool mayWrite);
    void refreshAll(const InputManager& input);
    // Written to a temporary file and renamed over the old one; false (with the reason in
    // error when given) when that failed, the old file then being untouched.
    bool writeControls(const std::string& path, std::string* error = nullptr) const;
    // False when the file cannot be read: missing, not a regular file, or larger than
    // kMaxFileBytes. Words that are not whole numbers keep the binding's previous key; a
    // number that is no game key gives the binding its default key. Both are warnings.
    bool readControls(const std::string& path);
    // The reading of a controls file's text; what it finds amiss goes to warnings() under
    // the name given.
    void readControlsText(const std::string& text, const std::string& name);
    // One line per problem found in the controls files read so far, naming the file.
    const std::vector<std::string>& warnings() const { return warnings_; }

    static constexpr size_t kMaxFileBytes = 4096;

    // True when some action is bound to the game key code: the fixed keys give way to it.
    bool uses(int keyCode) const;

    KeyBinding& operator[](int index) { return *bindings_[index]; }
    const KeyBinding& operator[](int index) const { return *bindings_[index]; }
    RepeatKeyBinding& listDown() { return repeating(ListDown); }
    RepeatKeyBinding& listUp() { return repeating(ListUp); }

private:
    RepeatKeyBinding& repeating(int index) { return static_cast<RepeatKeyBinding&>(*bindings_[index]); }

    std::array<std::unique_ptr<KeyBinding>, kCount> bindings_;
    std::vector<std::string> warnings_;
};

}  // namespace vantrell
