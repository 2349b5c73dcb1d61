/*
 * Builds and runs one dialogue window on a Panel. activate takes the type's geometry from
 * DialogueLayout, centres the window and adds the picture, caption, text and button row. poll
 * turns a pressed button into the dialogue's choice. close drops the window, so the dialogue can
 * be activated again later.
 */
#include "missions/Dialogue.h"

#include "media/Font.h"
#include "missions/DialogueLayout.h"
#include "missions/MissionsContext.h"
#include "ui/Panel.h"
#include "ui/PlayerText.h"

namespace vantrell {

namespace {

constexpr int kScreenWidth = 800;
constexpr int kScreenHeight = 600;

}  // namespace

Dialogue::Dialogue(int type, std::string caption, std::string text, std::string picture)
    : caption(std::move(caption)), text(std::move(text)), picture(std::move(picture)), type(type) {}

Dialogue::~Dialogue() = default;

Dialogue::Dialogue(const Dialogue& other)
    : windowHeight(other.windowHeight),
      windowWidth(other.windowWidth),
      caption(other.caption),
      text(other.text),
      picture(other.picture),
      type(other.type) {
    // Buttons are cloned one by one so the copy owns its own; window, showing and choice keep
    // their defaults, so the copy starts closed.
    for (const auto& button : other.buttons) buttons.push_back(std::make_unique<DialogueButton>(*button));
}

Dialogue& Dialogue::addButton(const std::string& label, int target) {
    buttons.push_back(std::make_unique<DialogueButton>(DialogueButton{label, target}));
    return *this;
}

void Dialogue::activate(MissionsContext& game) {
    // Keeps a second window from being built over the first.
    if (showing) return;
    game.trace.line("Dialogue::Activate, Type:" + std::to_string(type));
    Fonts& fonts = *game.fonts;
    const DialogueLayout layout = DialogueLayout::forType(type, fonts.smallFont.lineHeight());
    windowWidth = layout.width;
    windowHeight = layout.height;
    // Centred on the 800x600 screen: a 500x300 window lands at (150, 150).
    window = std::make_unique<Panel>(game, windowWidth, windowHeight, (kScreenWidth - windowWidth) / 2,
                                     (kScreenHeight - windowHeight) / 2, false, "");
    if (layout.hasPicture()) {
        window->addPictureBox(layout.pictureWidth, layout.pictureHeight, layout.pictureX, layout.pictureY,
                              true, picture);
        const std::string shown = substitutePlayerName(game, caption);
        // Centres the caption within its span: a 256-wide span with a 100-wide caption starts 78
        // past captionLeft.
        const int x = layout.captionLeft + (layout.captionSpan - fonts.smallFont.width(shown)) / 2;
        window->addLabel(x, layout.captionY, fonts.smallFont, shown, false);
    }
    window->addTextPanel(layout.textWidth, layout.textHeight, layout.textX, layout.textY, text,
                         fonts.mediumFont);
    std::vector<int> widths;
    // Each button is its label's width plus 30 of padding, and these widths decide where the row
    // places them.
    for (const auto& button : buttons)
        widths.push_back(fonts.textFont.width(button->label) + DialogueLayout::kButtonPadding);
    const std::vector<int> xs = layout.buttonXs(widths);
    for (size_t i = 0; i < buttons.size(); ++i)
        window->addPushButton(widths[i], DialogueLayout::kButtonHeight, xs[i], layout.rowY, Button::TextKind,
                              buttons[i]->label);
    window->setKeyNavigation();
    showing = true;
}

void Dialogue::poll() {
    const int pressed = window ? window->update() : Panel::kNoClick;
    // choiceMade is reset on every poll, so it reports only this frame's press; the pressed index
    // picks the button at that position, and its target becomes choice.
    choiceMade = pressed != Panel::kNoClick;
    if (choiceMade) choice = buttons[static_cast<size_t>(pressed)]->target;
}

void Dialogue::draw() {
    if (window) window->draw(true);
}

void Dialogue::close() {
    window.reset();
    showing = false;
}

}  // namespace vantrell
