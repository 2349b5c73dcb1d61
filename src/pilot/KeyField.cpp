/*
 * A screen rectangle that shows one key's name and can take a new key. update decides selection on
 * mouse activity and, while the field is selected, scans the input manager's keys for one pressed
 * this frame. It takes that key only if no field in the list holds it; otherwise it reports the
 * key as refused. draw fills the box black, picks the outline from its state and writes the name,
 * which stays empty until setKey runs.
 */
#include "pilot/KeyField.h"

#include <algorithm>

#include "media/Font.h"
#include "media/InputManager.h"
#include "media/Picture.h"
#include "pilot/PilotContext.h"

namespace vantrell {

namespace {

constexpr int kLineGap = 3;
constexpr int kLastCapturable = 269;

}  // namespace

KeyField::KeyField(int left, int top, int right, int minimumBottom, int keyCode, Font& font)
    : left_(left),
      top_(top),
      right_(right),
      bottom_(std::max(top + font.lineHeight() + kLineGap, minimumBottom)),
      keyCode_(keyCode),
      font_(&font) {}

void KeyField::setKey(const PilotContext& game, int code) {
    keyCode_ = code;
    text_ = game.input->keyName(code);
}

bool KeyField::pointerInside(const PilotContext& game) const {
    // The comparisons are strict, so the border pixels themselves count as outside.
    return left_ < game.mouse.x && game.mouse.x < right_ && top_ < game.mouse.y && game.mouse.y < bottom_;
}

int KeyField::capturedKey(const PilotContext& game, const std::vector<KeyField>& fields, int& refused) const {
    int captured = 0;
    refused = 0;
    // The key map is in ascending order, so the last eligible key is the highest.
    for (const auto& entry : game.input->keys()) {
        const int code = entry.first;
        // The left mouse button is what selects fields, so it is never taken as a key; codes
        // outside 1 to kLastCapturable are skipped too.
        if (code < 1 || code > kLastCapturable || code == kKeyMouseLeft) continue;
        if (game.input->keyState(code) != kKeyPressed) continue;
        const bool taken = std::any_of(fields.begin(), fields.end(),
                                       [code](const KeyField& f) { return f.keyCode_ == code; });
        if (!taken) {
            captured = code;
        } else if (code != keyCode_) {
            refused = code;
        }
    }
    return captured;
}

int KeyField::update(const PilotContext& game, const std::vector<KeyField>& others) {
    // Any left-button state other than up decides selection again, so a click elsewhere deselects.
    if (game.input->keyState(kKeyMouseLeft) != kKeyUp) selected_ = pointerInside(game);
    if (!selected_) return 0;
    int refused = 0;
    const int code = capturedKey(game, others, refused);
    if (code != 0) setKey(game, code);
    // A capture hides any refusal, so refused is reported only when nothing was taken.
    return code != 0 ? 0 : refused;
}

void KeyField::draw(PilotContext& game) const {
    Picture& canvas = *game.canvas;
    canvas.fillRect(left_, top_, right_, bottom_, colourBlack);
    const Colour outline = selected_ ? colourPanelBlue : pointerInside(game) ? colourNavy4 : colourNavy3;
    canvas.rectangle(left_, top_, right_, bottom_, outline);
    font_->drawText(left_ + 3, top_ + 1, text_);
}

}  // namespace vantrell
