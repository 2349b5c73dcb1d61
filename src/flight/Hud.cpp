/*
 * Builds the flight's left-hand column on one Panel and refreshes it each frame. The constructor
 * adds the labels, three gauges and eight picture buttons once, in the order that the index enums
 * rely on. In a flying frame the owner calls updateTexts first, then draw, or drawStill while
 * paused; draw refreshes the gauges, draws the panel, radar and messages, and puts the target's
 * picture in its box. Mission payments come in through consume, and tickerStep counts them up over
 * the credits line, but only while sound is enabled.
 */
#include "flight/Hud.h"

#include <algorithm>

#include "catalog/ShipCatalog.h"
#include "catalog/WeaponCatalog.h"
#include "flight/FlightContext.h"
#include "flight/MessageLog.h"
#include "flight/PilotRoster.h"
#include "flight/Radar.h"
#include "flight/SpaceScene.h"
#include "flight/TargetMarks.h"
#include "galaxy/Galaxy.h"
#include "galaxy/Governments.h"
#include "media/Font.h"
#include "media/NumberFormat.h"
#include "media/SoundSystem.h"
#include "missions/HoldSpace.h"
#include "pilot/Pilot.h"

namespace vantrell {

namespace {

// These are positions in kLabels, which addLabels adds in order, so each value is a Panel label
// index. The numbers left out are fixed captions: 6 to 8, 10, and the even rows 12 to 20 that lie
// under the value labels 11 to 19.
enum LabelIndex {
    kTargetGovernment = 0,
    kTargetClass,
    kTargetName,
    kTargetGovernmentCaption,
    kTargetClassCaption,
    kTargetNameCaption,
    kTargetBarCaption = 9,
    kWeapon = 11,
    kAmmo = 13,
    kFreeCargo = 15,
    kSystem = 17,
    kCredits = 19,
};

struct LabelRow {
    int y;
    const char* text;
};

// Value labels sit on top of their captions and start with the caption's text, so a
// caption stays readable when its value is empty.
const LabelRow kLabels[] = {
    {402, "Government"},      {387, "Ship Class"},
    {372, "Ship Name"},       {402, "Government: "},
    {387, "Ship Class: "},    {372, "Name: "},
    {200, "Your Ship Info:"}, {352, "Target Info:"},
    {237, "Energy:"},         {511, "Hull/Shields:"},
    {214, "Hull/Shields:"},   {265, ""},
    {265, "Weapon:"},         {280, ""},
    {280, "Ammo:"},           {295, ""},
    {295, "Free Cargo:"},     {310, ""},
    {310, "System:"},         {325, ""},
    {325, "Credits:"},
};

struct IconRow {
    const char* picture;
    int x;
    int y;
    int width;
    int height;
    const char* tooltip;
};

// The rows are in ButtonAction order, because button() and hudButtons' comparison of update's
// result both use the push-button index.
const IconRow kIcons[] = {
    {"gui/quantumicon.bmp", 160, 555, 30, 30, "Enter quantum speed."},
    {"gui/planeticon.bmp", 130, 555, 30, 30, "Lands ship on closest planet."},
    {"gui/transporticon.bmp", 100, 555, 30, 30, "Use transporter on target ship."},
    {"gui/missionsicon.bmp", 70, 555, 30, 30, "Current mission info."},
    {"gui/statsicon.bmp", 40, 555, 30, 30, "Stats, stocks, cargo, etc."},
    {"gui/mainmenuicon.bmp", 10, 555, 30, 30, "Go back to the main menu."},
    {"gui/shipselectarrow.bmp", 156, 363, 20, 32, "Select closest enemy ship."},
    {"gui/weaponselectbig.bmp", 163, 267, 22, 24, "Next Weapon"},
};

// Gauge rows are the target's hull/shields, the player's energy and the player's hull/shields.
// Each sits 11 pixels below its caption in kLabels (511, 237, 214).
constexpr int kBarY[] = {522, 248, 225};
constexpr double kTooltipDelay = 0.5;
constexpr int kTargetBoxCentreX = 100;
constexpr int kTargetBoxCentreY = 465;

// A missing sound system counts as off, so both the ticker and its cash sound stay silent.
bool soundOn(const FlightContext& game) {
    return game.sound && game.sound->settings.enabled;
}

}  // namespace

Hud::Hud(FlightContext& game) : flight_(&game), panel_(game, 200, 600, 0, 0, false, "") {
    // In flight the pad's buttons fly the ship; the HUD's buttons take the pointer.
    panel_.setPadNavigation(false);
    panel_.addInsetFrame(11, 211, 176, 135);
    panel_.addInsetFrame(11, 363, 176, 180);
    addLabels();
    addBars();
    addButtons();
}

void Hud::addLabels() {
    for (const LabelRow& row : kLabels)
        panel_.addLabel(21, row.y, flight_->fonts->smallFont, row.text, false);
    // Ship names come from pilots and players and can be any length; the closest-enemy
    // arrow beside the name line is where it ends.
    panel_.label(kTargetName).cutAt(kIcons[kClosestEnemy].x);
}

void Hud::addBars() {
    // bars_ keeps pointers to the gauges that addGauge returns, one for each kBarY row. updateBars
    // recolours them and sets their fractions every frame.
    for (size_t i = 0; i < bars_.size(); ++i) bars_[i] = &panel_.addGauge(160, 10, 21, kBarY[i], colourBlue);
}

void Hud::addButtons() {
    for (const IconRow& icon : kIcons) {
        panel_.addPushButton(icon.width, icon.height, icon.x, icon.y, Button::PictureKind, icon.picture)
            .setTooltip(icon.tooltip, kTooltipDelay);
    }
}

void Hud::updateTexts() {
    FlightContext& game = *flight_;
    const Ship& player = *game.space->playerShip();
    // A negative selectedMissile means no missile is chosen. Both lines are emptied, so only their
    // captions show.
    if (player.selectedMissile >= 0) {
        panel_.label(kWeapon).setText("Weapon: " + game.weapons->weapon(player.selectedMissile).name);
        panel_.label(kAmmo).setText(
            "Ammo: " + intToText(player.missileCounts[static_cast<size_t>(player.selectedMissile)]));
    } else {
        panel_.label(kWeapon).setText("");
        panel_.label(kAmmo).setText("");
    }
    // With a target, the caption labels get their text back, since the no-target branch clears
    // them.
    if (const Ship* target = game.space->resolve(player.target)) {
        panel_.label(kTargetGovernmentCaption).setText("Government: ");
        panel_.label(kTargetClassCaption).setText("Ship Class: ");
        panel_.label(kTargetNameCaption).setText("Name: ");
        // The government comes from the pilot template when the ship has a valid one, and
        // otherwise from the ship itself. An invalid government leaves the name blank after the
        // caption.
        const int government = game.roster->validTemplate(target->pilotTemplate)
                                   ? game.roster->pilotTemplate(target->pilotTemplate).government
                                   : target->government;
        const std::string governmentName =
            game.governments->valid(government) ? game.governments->government(government).name() : "";
        panel_.label(kTargetGovernment).setText("Government: " + governmentName);
        panel_.label(kTargetClass).setText("Ship Class: " + target->shipClass().name);
        panel_.label(kTargetName).setText("Name: " + target->name);
        panel_.label(kTargetBarCaption).setText("Hull/Shields:");
    } else {
        // Without a target, every target line except the first goes blank and the first reads "No
        // Target".
        for (int i : {kTargetGovernmentCaption, kTargetClassCaption, kTargetNameCaption, kTargetClass,
                      kTargetName, kTargetBarCaption}) {
            panel_.label(i).setText("");
        }
        panel_.label(kTargetGovernment).setText("No Target");
    }
    // A hold loaded past its room shows 0 instead of a negative count; for example, -3 becomes 0.
    const int freeCargo = std::max(hold_space::freeCargo(game), 0);
    panel_.label(kFreeCargo).setText("Free Cargo: " + intToText(freeCargo));
    const std::string system = game.galaxy && game.galaxy->systemEntered() ? game.galaxy->current().name : "";
    panel_.label(kSystem).setText("System: " + system);
    panel_.label(kCredits).setText("Credits: " + formatMoney(game.pilot->credits, false, false));
}

// Both parts share one scale: maximum hull plus maximum shields. Example: max hull 100, max
// shields 50, hull 60 and shields 30 give 0.4 and 0.2, so together they fill 60% of the bar.
// Negative hull counts as 0. No ship, or a zero total, empties the bar.
void Hud::showHullAndShields(Gauge& bar, const Ship* ship, Colour hull, Colour shields) {
    bar.secondEnabled = true;
    bar.colour = hull;
    bar.secondColour = shields;
    if (!ship) {
        bar.fraction = bar.secondFraction = 0.0;
        return;
    }
    const double total = ship->stats.maxHull + ship->stats.maxShields;
    bar.fraction = total > 0 ? std::max(ship->hull, 0.0) / total : 0.0;
    bar.secondFraction = total > 0 ? ship->shields / total : 0.0;
}

void Hud::updateBars() {
    const SpaceScene& scene = *flight_->space;
    const Ship& player = *scene.playerShip();
    const Ship* target = scene.resolve(player.target);
    const bool targetDisabled = target && target->disabled;
    showHullAndShields(*bars_[0], target, targetDisabled ? colourGrey : colourMidRed,
                       targetDisabled ? colourGrey : colourRed);
    // A ship with no maximum energy shows an empty bar instead of dividing by zero.
    bars_[1]->fraction = player.maxEnergy > 0 ? player.energy / player.maxEnergy : 0.0;
    showHullAndShields(*bars_[2], &player, colourDarkGreen, colourGreen);
}

void Hud::draw() {
    drawAll(flight_->timing.frameSeconds);
}

void Hud::drawStill() {
    drawAll(0.0);
}

// The order decides what covers what. The marks go over the view first, then the gauges are
// refreshed just before the panel draws them, and the target picture comes last, on top of its
// box.
void Hud::drawAll(double messageSeconds) {
    FlightContext& game = *flight_;
    SpaceScene& scene = *game.space;
    const Ship& player = *scene.playerShip();
    const Ship* target = scene.resolve(player.target);
    // Once the player's ship is destroyed the target mark is no longer drawn, but the target's
    // picture still is.
    if (target && !player.destroyed)
        target_marks::drawTargetMark(game, player, *target, scene.viewX(), scene.viewY());
    target_marks::drawCentreArrow(game, player);
    updateBars();
    panel_.draw(true);
    game.radar->draw(game);
    game.messages->update(messageSeconds);
    game.messages->draw();
    if (target) drawTargetPicture(*target);
}

void Hud::addGain(double amount) {
    if (soundOn(*flight_)) ticker_.addGain(amount);
}

void Hud::consume(const GameEvent& event) {
    if (event.kind == GameEventKind::MissionPaid) addGain(event.value);
}

void Hud::tickerStep() {
    FlightContext& game = *flight_;
    if (!soundOn(game)) return;
    // The ticker is stepped against the pilot's actual credits, and it draws only when the frame
    // has a value to show.
    const CreditsTicker::Frame frame = ticker_.step(game.pilot->credits, game.timing.frameSeconds);
    if (frame.cashSound) game.sound->playCashSound();
    if (frame.shown) CreditsTicker::draw(*game.canvas, game.fonts->smallFont, *frame.shown);
}

// Example of the fallback: a target at (1000, 2000) is drawn with the view at (900, 1535), which
// puts it at (100, 465).
void Hud::drawTargetPicture(const Ship& target) {
    if (Sprite* picture = target.shipClass().targetSprite.get()) {
        picture->setPosition(52, 417);
        picture->draw(0, 0, 0.0);
        return;
    }
    // Drawn with the view placed so that the ship lands on the target box's centre.
    target.draw(target.x - kTargetBoxCentreX, target.y - kTargetBoxCentreY);
}

}  // namespace vantrell
