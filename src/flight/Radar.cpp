/*
 * Draws the HUD radar each frame: it clears the panel, projects the planets and other ships lying
 * within 2500 px of the player on both axes at a scale of 177/5000 by 180/5000, draws the player's
 * dot at the centre over them and then the border. A flag toggled every 0.3 s of frame time makes
 * mission destinations and marked ships blink. The mouse lookup uses the same ship projection.
 */
#include "flight/Radar.h"

#include <cmath>

#include "flight/FlightContext.h"
#include "flight/SpaceScene.h"
#include "flight/Targeting.h"
#include "galaxy/Galaxy.h"
#include "galaxy/Governments.h"
#include "galaxy/Relations.h"
#include "missions/MissionRules.h"
#include "ui/GuiArt.h"

namespace vantrell {

namespace {

enum DotFrame { kNeutralDot = 0, kHostileDot = 2, kDisabledDot = 3, kAttackerDot = 4, kPlayerDot = 5 };

constexpr double kBlinkSeconds = 0.3;

}  // namespace

Colour Radar::relationColour(int relation) {
    switch (relation) {
        case Relations::kNeutral:
            return colourBlue;
        case Relations::kFriendly:
            return colourGreen;
        case Relations::kEnemy:
            return colourRed;
        case 3:
            return colourGrey;
        default:
            return colourWhite;
    }
}

Radar::Radar(Kit& kit, const FileLocations& paths) : dots_(kit) {
    dots_.setColourKey(colourBlack);
    dots_.load(paths.art("radar.bmp"), 3, 3, 6);
}

// The timer restarts at zero instead of keeping the overshoot, so a single long frame causes at
// most one toggle.
void Radar::stepBlink(double frameSeconds) {
    blinkTimer_ += frameSeconds;
    if (blinkTimer_ > kBlinkSeconds) {
        blinkTimer_ = 0.0;
        blink_ = !blink_;
    }
}

void Radar::draw(FlightContext& game) {
    stepBlink(game.timing.frameSeconds);
    game.canvas->fillRect(8, 4, 191, 188, colourBlack);
    drawPlanets(game);
    drawShips(game);
    // The player's dot goes after the ships so none of them covers it.
    dots_.setFrame(kPlayerDot);
    dots_.setPosition(kCentreX, kCentreY);
    dots_.draw(0, 0, 0.0);
    drawBorder(game);
}

void Radar::drawPlanets(FlightContext& game) {
    if (!game.galaxy || !game.galaxy->systemEntered()) return;
    const Ship& player = *game.space->playerShip();
    const int relation =
        game.relations->towardsPlayer(game.galaxy->current().government, player.government, true);
    for (const auto& planet : game.galaxy->current().planets) {
        const double dx = planet->x - player.x;
        const double dy = planet->y - player.y;
        if (!inWindow(dx, dy)) continue;
        // Radius is half the planet width at radar scale plus 1, truncated: a 200 px planet gets
        // 100 * 0.036 + 1 = 4.6, so 4.
        const int s = static_cast<int>(planet->width / 2 * kScaleY + 1);
        const int px = static_cast<int>(kCentreX + dx * kScaleX + s / 2);
        const int py = static_cast<int>(kCentreY + dy * kScaleY + s / 2);
        // A mission destination loses its fill while the blink is on but keeps its outline, so it
        // flashes in place.
        if (!(game.missions->isMissionDestination(*planet) && blink_)) {
            game.canvas->filledCircle(px, py, s, relationColour(relation));
        }
        game.canvas->circle(px, py, s, colourGrey4);
    }
}

void Radar::drawShips(FlightContext& game) {
    const auto& ships = game.space->ships();
    // The first ship in the scene list is treated as the player and skipped by the loop.
    const Ship& player = *ships.front();
    for (size_t i = 1; i < ships.size(); ++i) {
        const Ship& ship = *ships[i];
        const double dx = ship.x - player.x;
        const double dy = ship.y - player.y;
        if (!inWindow(dx, dy)) continue;
        const bool attacking = ship.target == player.handle;
        const bool hostile = targeting::hostileToPlayer(game, ship);
        // Attacking the player outranks merely hostile, and a disabled ship overrides both.
        int frame = attacking ? kAttackerDot : hostile ? kHostileDot : kNeutralDot;
        if (ship.disabled) frame = kDisabledDot;
        // A ship 2000 px right of the player lands at 96 + 70.8, truncated to x 166.
        const int px = static_cast<int>(kCentreX + dx * kScaleX);
        const int py = static_cast<int>(kCentreY + dy * kScaleY);
        if (!(ship.missionMarker && blink_)) {
            dots_.setFrame(frame);
            dots_.setPosition(px, py);
            dots_.draw(0, 0, 0.0);
        }
        if (ship.handle == player.target) {
            const Colour mark = ship.disabled ? colourGrey : (attacking || hostile) ? colourRed : colourBlue;
            game.canvas->rectangle(px - 2, py - 2, px + 4, py + 4, mark);
        }
    }
}

void Radar::drawBorder(FlightContext& game) {
    (*game.guiArt)[GuiArt::BarBottomLeftBlue].draw(8, 192);
    (*game.guiArt)[GuiArt::BarBottomRightBlue].draw(187, 192);
    game.canvas->fillRect(8, 188, 192, 192, colourPanelBlue);
}

Ship* Radar::shipUnderRadarMouse(const FlightContext& game, int mouseX, int mouseY) const {
    const auto& ships = game.space->ships();
    const Ship& player = *ships.front();
    Ship* nearest = nullptr;
    // Only dots strictly nearer than 30 px count, and on a tie the earlier ship in the list is
    // kept.
    double best = 30.0;
    for (size_t i = 1; i < ships.size(); ++i) {
        const double dx = ships[i]->x - player.x;
        const double dy = ships[i]->y - player.y;
        if (!inWindow(dx, dy)) continue;
        const int px = static_cast<int>(kCentreX + dx * kScaleX);
        const int py = static_cast<int>(kCentreY + dy * kScaleY);
        const double d = std::hypot(px - mouseX, py - mouseY);
        if (d < best) {
            best = d;
            nearest = ships[i].get();
        }
    }
    return nearest;
}

}  // namespace vantrell
