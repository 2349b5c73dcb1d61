/*
 * Holds the 18 key bindings, seeded from a fixed table of default codes and labels; actions from
 * ListDown on are built as repeating bindings given the game clock. create loads the user's
 * controls or falls back to the defaults, and readControlsText records every problem as a warning
 * rather than failing.
 */
#include "media/Bindings.h"

#include <filesystem>
#include <sstream>

#include "media/AtomicFile.h"
#include "media/BoundedFile.h"
#include "media/InputManager.h"

namespace vantrell {

namespace {

struct BindingDefault {
    int code;
    const char* label;
};

// Indexed by Action: entry i holds binding i's default code and options-screen label, and the last
// four have no label.
constexpr BindingDefault kDefaults[Bindings::kCount] = {
    {134, "Turn Left"},    {135, "Turn Right"},     {136, "Accelerate"},     {137, "Reverse"},
    {113, "Fire Primary"}, {119, "Fire Secondary"}, {128, "Quantum Speed"},  {108, "Land on Planet"},
    {9, "Change Weapon"},  {120, "Next Target"},    {122, "Closest Target"}, {115, "Next Enemy"},
    {97, "Closest Enemy"}, {116, "Transporter"},    {137, ""},               {136, ""},
    {98, ""},              {115, ""},
};

// ListDown, ListUp and the two spares (indices 14 to 17) get repeating bindings.
constexpr int kFirstRepeating = Bindings::ListDown;

// The game pad's flight controls: the d-pad steers like the arrow keys, A fires, X fires a
// missile, Y leaps, the shoulders pick the next target and land. The pad is not part of
// the controls files; the rest is reached through the pointer and the HUD.
constexpr int kNone = KeyBinding::kNoPadButton;
// Parallel to kDefaults: refreshAll passes entry i to binding i.
constexpr int kPadButtons[Bindings::kCount] = {
    kPadLeft, kPadRight,
    kPadUp,   kPadDown,
    kPadA,    kPadX,
    kPadY,    kPadRightShoulder,
    kNone,    kPadLeftShoulder,
    kNone,    kNone,
    kNone,    kNone,
    kNone,    kNone,
    kNone,    kNone,
};

}  // namespace

Bindings::Bindings(const double& gameClock) {
    for (int i = 0; i < kCount; ++i) {
        if (i >= kFirstRepeating) {
            bindings_[i] = std::make_unique<RepeatKeyBinding>(kDefaults[i].code, gameClock);
        } else {
            bindings_[i] = std::make_unique<KeyBinding>(kDefaults[i].code);
        }
    }
}

int Bindings::defaultCode(int index) { return kDefaults[index].code; }

const char* Bindings::label(int index) { return kDefaults[index].label; }

bool Bindings::uses(int keyCode) const {
    for (const auto& binding : bindings_) {
        if (binding->keyCode() == keyCode) return true;
    }
    return false;
}

void Bindings::create(InputManager& input, const std::string& defaultControlsPath,
                      const std::string& userControlsPath, bool mayWrite) {
    // With no default path nothing is read, not even the user's file, and the bindings keep their
    // defaults.
    if (!defaultControlsPath.empty()) {
        std::string error;
        // The file gets the bindings as they stand when create is called; a write failure becomes
        // a warning and reading goes on.
        if (mayWrite && !writeControls(defaultControlsPath, &error)) warnings_.push_back(error);
        // The user's file wins, and the defaults file is read only when the user's file could not
        // be read.
        if (!readControls(userControlsPath)) readControls(defaultControlsPath);
    }
    input.joystickOn = false;
}

void Bindings::refreshAll(const InputManager& input) {
    for (size_t i = 0; i < bindings_.size(); ++i) bindings_[i]->refresh(input, kPadButtons[i]);
}

bool Bindings::writeControls(const std::string& path, std::string* error) const {
    std::string text;
    for (const auto& binding : bindings_) text += std::to_string(binding->keyCode()) + "\n";
    return writeFileAtomically(path, text, error);
}

bool Bindings::readControls(const std::string& path) {
    std::string text, error;
    if (!BoundedFile::read(path, kMaxFileBytes, text, error)) {
        // A missing file is the normal first start; anything else is worth a word.
        std::error_code unreachable;
        if (std::filesystem::symlink_status(path, unreachable).type() !=
            std::filesystem::file_type::not_found)
            warnings_.push_back(path + " " + error + "; it is not read");
        return false;
    }
    readControlsText(text, path);
    return true;
}

void Bindings::readControlsText(const std::string& text, const std::string& name) {
    // Each whitespace-separated word is one binding's code; a short file leaves the rest.
    std::istringstream file(text);
    std::string word;
    // Stops after kCount words or at the end of the text; any extra words are ignored.
    for (int i = 0; i < kCount && (file >> word); ++i) {
        std::istringstream number(word);
        int code = 0;
        char extra = 0;
        const std::string which = "binding " + std::to_string(i + 1);
        // A word must be one whole integer: "12x" reads 12, then finds 'x' and is refused, as is
        // "x12".
        if (!(number >> code) || (number >> extra)) {
            warnings_.push_back(name + ": " + which + " reads '" + word.substr(0, 20) +
                                "', not a key code; it keeps its key");
        } else if (!InputManager::isGameKey(code)) {
            warnings_.push_back(name + ": " + which + " has key code " + std::to_string(code) +
                                ", which no key has; it keeps its default key");
            // Unlike a malformed word, an unknown code resets the binding to its default.
            bindings_[static_cast<size_t>(i)]->setKey(kDefaults[i].code);
        } else {
            bindings_[static_cast<size_t>(i)]->setKey(code);
        }
    }
}

}  // namespace vantrell
