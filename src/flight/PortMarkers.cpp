/*
 * Draws a marker at the edge of the space view for each planet of the entered system that lies
 * wholly outside it: a dot in the colour of the system government's relation to the player, a
 * white stem and arrow head pointing outwards, and a label with the planet's name and its rounded
 * world distance from the player. Nothing is drawn before a system is entered or while the player
 * ship is missing or destroyed.
 */
#include "flight/PortMarkers.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "flight/Radar.h"
#include "flight/SpaceScene.h"
#include "galaxy/Galaxy.h"
#include "galaxy/Planet.h"
#include "galaxy/Relations.h"
#include "media/Font.h"
#include "media/Picture.h"
#include "flight/FlightContext.h"

namespace vantrell::port_markers {

namespace {

constexpr int kViewLeft = 200;
constexpr int kViewRight = 800;
constexpr int kViewBottom = 600;
constexpr double kHalfSpan = 300.0;
constexpr int kStemLength = 10;
constexpr int kDotRadius = 3;
constexpr int kLabelGap = 6;

// True when a circle of this radius around the point overlaps the view at all, so a planet that is
// partly on screen gets no marker.
bool inSight(double screenX, double screenY, double radius) {
    return screenX + radius > kViewLeft && screenX - radius < kViewRight && screenY + radius > 0 &&
           screenY - radius < kViewBottom;
}

// The label sits beside the arrow, on the inner side, kept whole inside the view.
void drawLabel(FlightContext& game, double tipX, double tipY, const std::string& text) {
    Font& font = game.fonts->textFont;
    const int width = font.width(text);
    const int x = std::clamp(static_cast<int>(tipX) - width / 2, kViewLeft + 2, kViewRight - 2 - width);
    // Above the view centre the label goes below the point, otherwise above it, so it always faces
    // inwards; the clamp above keeps it 2 px inside the side edges.
    const int y = tipY < SpaceScene::kViewCentreY ? static_cast<int>(tipY) + kLabelGap
                                                  : static_cast<int>(tipY) - kLabelGap - font.lineHeight();
    font.drawTextOnBlack(*game.canvas, x, y, text);
}

}  // namespace

void draw(FlightContext& game) {
    if (!game.galaxy || !game.galaxy->systemEntered()) return;
    SpaceScene& scene = *game.space;
    const Ship* player = scene.playerShip();
    if (!player || player->destroyed) return;
    const int relation =
        game.relations->towardsPlayer(game.galaxy->current().government, player->government, true);
    const Colour colour = Radar::relationColour(relation);
    Picture& canvas = *game.canvas;
    for (const auto& planet : game.galaxy->current().planets) {
        const double sx = planet->x - scene.viewX();
        const double sy = planet->y - scene.viewY();
        if (inSight(sx, sy, planet->width / 2)) continue;
        const double dx = sx - SpaceScene::kViewCentreX;
        const double dy = sy - SpaceScene::kViewCentreY;
        const double reach = kHalfSpan - kInset;
        // The smaller ratio puts the tip on a square of half-side 286 (300 minus the inset) around
        // the centre: an offset of (1000, 200) gives min(0.286, 1.43), so the tip is about 286 px
        // along x and 57 px along y. The 1e-9 floor avoids a division by zero when the offset on
        // one axis is 0.
        const double scale = std::min(reach / std::max(std::fabs(dx), 1e-9), reach / std::max(std::fabs(dy), 1e-9));
        const double tipX = SpaceScene::kViewCentreX + dx * scale;
        const double tipY = SpaceScene::kViewCentreY + dy * scale;
        const double angle = std::atan2(dy, dx);
        const double baseX = tipX - kStemLength * std::cos(angle);
        const double baseY = tipY - kStemLength * std::sin(angle);
        canvas.filledCircle(static_cast<int>(baseX), static_cast<int>(baseY), kDotRadius, colour);
        canvas.line(baseX, baseY, tipX, tipY, colourWhite);
        canvas.arrowHead(tipX, tipY, angle, colourWhite);
        const long distance = std::lround(std::hypot(planet->x - player->x, planet->y - player->y));
        drawLabel(game, baseX, baseY, planet->name + " " + std::to_string(distance));
    }
}

}  // namespace vantrell::port_markers
