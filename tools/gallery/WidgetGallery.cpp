/*
 * Lays out a fixed screen of widgets in chosen states for a screenshot. It uses an 800×600 main
 * panel, four standalone scroll bars and a small dialog panel that overlaps the lower right.
 * capture puts the mouse on the tooltip button and runs kSettleFrames frames, updating both
 * panels. It then forces the button states, draws and saves. Push and toggle buttons are looked up
 * by the order they were added, so the add calls must keep the order given by PushIndex and
 * ToggleIndex.
 */
#include "WidgetGallery.h"

#include "media/Font.h"
#include "media/HeadlessKit.h"
#include "media/NumberFormat.h"
#include "media/Picture.h"
#include "shell/Game.h"
#include "ui/MouseCursor.h"

namespace vantrell {

namespace {

// Long enough for the tooltip's delay and to catch the entry's cursor in its shown phase.
constexpr int kSettleFrames = 70;
constexpr double kTooltipDelay = 0.5;

// Push buttons in the order they are added.
enum PushIndex { kNormal = 0, kHover, kPressed, kDisabled, kPictureFirst, kTooltip = kPictureFirst + 4 };
// Off is added before On in addButtons.
enum ToggleIndex { kToggleOff = 0, kToggleOn };

// Shared by addButtons and capture. The mouse goes to (60, 227), inside the 110×28 tooltip button
// at (20, 215).
constexpr int kTooltipX = 20;
constexpr int kTooltipY = 215;
constexpr int kButtonWidth = 110;

struct Row {
    const char* name;
    int price;
    int tons;
};

// A tons value of 0 leaves the third column blank.
constexpr Row kRows[] = {
    {"Food", 42, 12},       {"Water", 18, 40},       {"Medicine", 310, 3},  {"Textiles", 96, 0},
    {"Machinery", 540, 8},  {"Electronics", 725, 2}, {"Ore", 65, 55},       {"Luxuries", 1480, 1},
    {"Narcotics", 2210, 0}, {"Weapons", 1960, 4},    {"Robots", 880, 0},    {"Alloys", 150, 20},
    {"Fuel Cells", 77, 16}, {"Spices", 410, 6},      {"Crystals", 1320, 2}, {"Salvage", 35, 90},
};

const char* const kLongText =
    "The freighter captain leans across the table. \"<player>, I have a hold full of medicine for the "
    "outer colonies and nobody willing to fly it. The pay is fair, the route is not: raiders have been "
    "seen near the leap point, and the patrols are thin this season.\"\n\nAccepting adds the mission to "
    "your log, where you can read it again at any time. Declining costs you nothing, but the captain "
    "will remember it, <player>.";

}  // namespace

// The call order fixes the widget indices that setDisplayStates uses, so the lists must not be
// reordered.
WidgetGallery::WidgetGallery(Game& game, HeadlessKit& kit) : game_(&game), kit_(&kit) {
    main_ = std::make_unique<Panel>(game, 800, 600, 0, 0, true, "Widget Gallery");
    addButtons();
    addBars();
    addLists();
    addTexts();
    addFurniture();
    buildScrollBars();
    // Drawn after main_ in draw, so it covers that corner of the main panel.
    dialog_ = std::make_unique<Panel>(game, 240, 180, 545, 405, false, "");
    dialog_->addLabel(20, 16, game.fonts->textFont, "Untitled panel", false);
    dialog_->addLabel(20, 44, game.fonts->mediumFont, "Medium font for details", false);
    dialog_->addToggleButton(kButtonWidth, 28, 20, 80, Button::TextKind, "Toggle");
    dialog_->addPushButton(0, 0, 20, 130, Button::TextKind, "Done");
    dialog_->addPushButton(0, 0, 120, 130, Button::TextKind, "Cancel");
}

void WidgetGallery::heading(int x, int y, const std::string& text) {
    main_->addLabel(x, y, game_->fonts->smallBlueFont, text, false);
}

void WidgetGallery::addButtons() {
    heading(20, 40, "Push buttons");
    const char* labels[] = {"Normal", "Hover", "Pressed", "Disabled"};
    for (int i = 0; i < 4; ++i) {
        // A 2×2 grid: i % 2 picks x 20 or 140, and i / 2 picks y 58 or 92. Indices 0–3 are kNormal
        // to kDisabled.
        main_->addPushButton(kButtonWidth, 28, 20 + (i % 2) * 120, 58 + (i / 2) * 34, Button::TextKind,
                             labels[i]);
    }
    heading(20, 128, "Toggles, picture buttons, tooltip");
    main_->addToggleButton(kButtonWidth, 28, 20, 146, Button::TextKind, "Off");
    main_->addToggleButton(kButtonWidth, 28, 140, 146, Button::TextKind, "On");
    // Four picture buttons at indices kPictureFirst to kPictureFirst + 3, one for each state shown
    // by setDisplayStates.
    for (int i = 0; i < 4; ++i) {
        main_->addPushButton(16, 16, 20 + i * 26, 184, Button::PictureKind, "gui/uplistbutton.bmp");
    }
    // The ninth push button, index kTooltip = 8.
    main_->addPushButton(kButtonWidth, 28, kTooltipX, kTooltipY, Button::TextKind, "Tooltip")
        .setTooltip("Shows after half a second", kTooltipDelay);
}

void WidgetGallery::addBars() {
    heading(20, 270, "Gauges, slider");
    Gauge& shields = main_->addGauge(220, 10, 20, 290, colourPanelBlue);
    shields.fraction = 0.65;
    Gauge& hull = main_->addGauge(220, 10, 20, 310, colourDarkGreen);
    hull.fraction = 0.4;
    // Draws a second value, 0.35, in brighter green alongside the 0.4 bar.
    hull.secondEnabled = true;
    hull.secondFraction = 0.35;
    hull.secondColour = colourGreen;
    main_->addSlider(220, 10, 20, 330, colourRed).fraction = 0.7;
}

void WidgetGallery::addLists() {
    heading(280, 40, "List box, empty list box");
    ListBox& goods = main_->addListBox(200, 156, 280, 58, game_->fonts->smallFont, 130);
    for (const Row& row : kRows) {
        goods.addRow(row.name, formatMoney(row.price, false, true),
                     row.tons ? intToText(row.tons) + " t" : "");
    }
    // Row 2, "Medicine", is shown selected. The second list box is left empty.
    goods.select(2);
    main_->addListBox(200, 78, 280, 240, game_->fonts->smallFont, 130);
}

void WidgetGallery::addTexts() {
    heading(545, 40, "Text panels");
    main_->addTextPanel(240, 60, 545, 58, "Welcome aboard, <player>.", game_->fonts->mediumFont);
    main_->addTextPanel(240, 200, 545, 130, kLongText, game_->fonts->mediumFont);

    heading(280, 340, "Text entries");
    TextEntry& name = main_->addTextEntry(14, 280, 358, game_->fonts->textFont, false, true);
    name.setText("Rook Vance");
    TextEntry& amount = main_->addTextEntry(8, 280, 390, game_->fonts->textFont, true, false);
    amount.setText("1500");
    // Gives the two entries different focus states.
    amount.setFocused(false);
}

void WidgetGallery::addFurniture() {
    heading(20, 352, "Scroll bars");
    const char* states[] = {"normal", "pressed", "hover", "off"};
    // One label under each scroll bar. Labels sit at 20 + 56i and bars at 30 + 56i.
    for (int i = 0; i < 4; ++i) main_->addLabel(20 + i * 56, 464, game_->fonts->smallFont, states[i], false);
    heading(20, 484, "Labels, caption field");
    main_->addLabel(20, 500, game_->fonts->mediumFont, "Left-aligned label", false);
    main_->addLabel(240, 518, game_->fonts->mediumFont, "Right-aligned label", true);
    main_->addCaptionField(20, 540, "Credits", formatMoney(12500, false, true), 220);

    heading(280, 430, "Picture box, inset frame");
    main_->addPictureBox(128, 128, 280, 448, true, game_->paths.art("cargoshipiso.jpg"));
    main_->addInsetFrame(420, 448, 100, 128);
    main_->addLabel(432, 500, game_->fonts->smallFont, "Inset frame", false);
}

void WidgetGallery::buildScrollBars() {
    constexpr int kTrack = 90;
    for (int i = 0; i < 4; ++i) {
        // All four bars start alike with total 200 and position 40. Each one is then altered to
        // show a different state.
        scrollBars_.push_back(std::make_unique<ScrollBar>(*game_, 30 + i * 56, 370, 15, kTrack, 0, 0, 50));
        scrollBars_.back()->setTotal(200);
        scrollBars_.back()->setPosition(40);
    }
    ScrollBar& pressed = *scrollBars_[1];
    // Two pointer samples at the same x inside the thumb, the second 12 px lower, leave this bar
    // mid-interaction for the "pressed" label.
    const int grabY = pressed.thumbTop() + 5;
    pressed.update(PointerInput{pressed.left() + 7, grabY, true, false, true});
    pressed.update(PointerInput{pressed.left() + 7, grabY + 12, true, false, false});
    ScrollBar& hover = *scrollBars_[2];
    // One sample over the thumb with every flag false gives the "hover" bar.
    hover.update(PointerInput{hover.left() + 7, hover.thumbTop() + 5, false, false, false});
    // A total of zero is used for the "off" bar.
    scrollBars_[3]->setTotal(0);
}

// Called after the settle frames in capture, so those per-frame updates run before the states are
// forced.
void WidgetGallery::setDisplayStates() {
    main_->pushButton(kHover).setState(Button::Hover);
    main_->pushButton(kPressed).setState(Button::Pressed);
    main_->pushButton(kDisabled).disable();
    for (int frame = 0; frame < 4; ++frame) {
        Button& picture = main_->pushButton(kPictureFirst + frame);
        // The frame index doubles as the Button state value. The disabled frame goes through
        // disable() instead of setState.
        if (frame == Button::Disabled) {
            picture.disable();
        } else {
            picture.setState(frame);
        }
    }
    main_->toggleButton(kToggleOn).setState(Button::Pressed);
    dialog_->toggleButton(0).setState(Button::Pressed);
}

bool WidgetGallery::capture(const std::string& path) {
    // Must stay inside the tooltip button so the tooltip's delay can expire during the settle
    // frames.
    kit_->setMousePosition(kTooltipX + 40, kTooltipY + 12);
    for (int i = 0; i < kSettleFrames; ++i) {
        game_->runFrame();
        main_->update();
        dialog_->update();
    }
    setDisplayStates();
    draw();
    return kit_->saveScreenshot(path);
}

void WidgetGallery::draw() {
    game_->canvas->clearScreen(colourBlack);
    main_->draw(true);
    for (auto& bar : scrollBars_) bar->draw();
    dialog_->draw(true);
    // The cursor is drawn last so it sits on top of both panels.
    game_->cursor->draw(game_->timing.gameClock);
}

}  // namespace vantrell
