#include "media/Bindings.h"

#include <cstdio>
#include <fstream>
#include <sstream>

#include "media/AtomicFile.h"
#include "media/InputManager.h"

namespace vantrell {

namespace {

struct BindingDefault {
    int code;
    const char* label;
};

constexpr BindingDefault kDefaults[Bindings::kCount] = {
    {134, "Turn Left"},    {135, "Turn Right"},     {136, "Accelerate"},     {137, "Reverse"},
    {113, "Fire Primary"}, {119, "Fire Secondary"}, {128, "Quantum Speed"},  {108, "Land on Planet"},
    {9, "Change Weapon"},  {120, "Next Target"},    {122, "Closest Target"}, {115, "Next Enemy"},
    {97, "Closest Enemy"}, {116, "Transporter"},    {137, ""},               {136, ""},
    {98, ""},              {115, ""},
};

constexpr int kFirstRepeating = Bindings::ListDown;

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

void Bindings::create(InputManager& input, const std::string& defaultControlsPath,
                      const std::string& userControlsPath) {
    writeControls(defaultControlsPath);
    if (!readControls(userControlsPath)) readControls(defaultControlsPath);
    input.joystickOn = false;
}

void Bindings::refreshAll(const InputManager& input) {
    for (auto& binding : bindings_) binding->refresh(input);
}

void Bindings::writeControls(const std::string& path) const {
    std::string text;
    for (const auto& binding : bindings_) text += std::to_string(binding->keyCode()) + "\n";
    writeFileAtomically(path, text);
}

bool Bindings::readControls(const std::string& path) {
    std::ifstream file(path);
    if (!file) return false;
    // Each whitespace-separated word is one binding's code; a word that is not a whole
    // number leaves that binding as it was, and a short file leaves the rest.
    std::string word;
    for (auto& binding : bindings_) {
        if (!(file >> word)) break;
        std::istringstream number(word);
        int code = 0;
        char extra = 0;
        if ((number >> code) && !(number >> extra)) binding->setKey(code);
    }
    return true;
}

}  // namespace vantrell
