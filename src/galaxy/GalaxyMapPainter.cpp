/*
 * Paints the galaxy map's contents in layers, each over the ones before: link lines, system
 * markers, the route's dashed arrows, the destination, mission rings, names, blinking marked dots
 * and the arrow pictures. Positions are a system's map coordinates turned into window pixels by
 * the Galaxy's toScreen, so the drawing follows its zoom and scroll. Disc colours come from each
 * system's relation through relationColour. The arrow pictures are loaded once; everything else is
 * read from the context on each draw.
 */
#include "galaxy/GalaxyMapPainter.h"

#include <cmath>

#include "flight/FlightContext.h"
#include "galaxy/Galaxy.h"
#include "galaxy/Relations.h"
#include "media/Angles.h"
#include "media/Font.h"

namespace vantrell {

namespace {

constexpr int kMarkerRadius = 5;
constexpr int kDestinationRadius = 8;
constexpr int kDestinationRings[] = {8, 5, 2};
constexpr int kWaypointHole = 3;
constexpr int kMissionRadius = 3;
constexpr double kNamesAboveZoom = 1.5;
// A running mission's system: a gold double ring, clear of the destination's disc.
constexpr int kMissionRings[] = {11, 12};
constexpr Colour kMissionRingColour = packColour(1.0, 0.8, 0.0);
constexpr double kMissionBlinkMs = 500.0;
constexpr int kArrowOffsetX = 5;
constexpr int kArrowOffsetY = -20;
// Route dashes, in map units, so they scale with the zoom.
constexpr double kDashLength = 8.0;
constexpr double kArrowStroke = 3.0;
constexpr double kWaypointLead = 80.0;

}  // namespace

// Black is the colour key, so the arrow pictures' black pixels are left out when they are drawn
// over the map.
GalaxyMapPainter::GalaxyMapPainter(FlightContext& game) : redArrow_(game.kit), blueArrow_(game.kit) {
    redArrow_.setColourKey(colourBlack);
    redArrow_.load(game.paths.art("redarrow5.bmp"));
    blueArrow_.setColourKey(colourBlack);
    blueArrow_.load(game.paths.art("bluearrow5.bmp"));
}

// The calls' order is the stacking: markers hide the links under them, the destination covers its
// marker, and the arrows lie over everything.
void GalaxyMapPainter::draw(const FlightContext& game, const std::vector<int>& markedSystems,
                            const std::vector<int>& missionSystems) {
    drawLinks(game);
    drawSystems(game);
    drawRoute(game);
    drawDestination(game);
    drawMissionRings(game, missionSystems);
    drawNames(game, missionSystems);
    drawMarked(game, markedSystems);
    drawArrows(game);
}

Colour GalaxyMapPainter::relationColour(const FlightContext& game, int system) const {
    switch (game.galaxy->relation(game, system)) {
        case Relations::kFriendly:
            return colourDarkGreen;
        case Relations::kEnemy:
            return colourMidRed;
        default:
            return colourNavy4;
    }
}

void GalaxyMapPainter::drawLinks(const FlightContext& game) {
    const Galaxy& galaxy = *game.galaxy;
    for (const SystemLink& link : galaxy.links()) {
        const MapPoint a = galaxy.toScreen(galaxy.system(link.a));
        const MapPoint b = galaxy.toScreen(galaxy.system(link.b));
        game.canvas->line(a.x, a.y, b.x, b.y, colourGrey);
    }
}

void GalaxyMapPainter::drawSystems(const FlightContext& game) {
    const Galaxy& galaxy = *game.galaxy;
    for (int i = 0; i < galaxy.systemCount(); ++i) {
        const MapPoint p = galaxy.toScreen(galaxy.system(i));
        // The black disc hides the link lines meeting at the system before the outline shows its
        // relation.
        game.canvas->filledCircle(p.x, p.y, kMarkerRadius, colourBlack);
        game.canvas->circle(p.x, p.y, kMarkerRadius, relationColour(game, i));
    }
}

void GalaxyMapPainter::drawRoute(const FlightContext& game) {
    const Galaxy& galaxy = *game.galaxy;
    if (galaxy.destination < 0 || galaxy.route.size() < 2) return;
    // Shared by all legs, so the dash pattern runs on across waypoints instead of restarting at
    // each one.
    bool dashOn = true;
    for (size_t i = 0; i + 1 < galaxy.route.size(); ++i)
        drawLeg(game, galaxy.route[i], galaxy.route[i + 1], dashOn);
}

void GalaxyMapPainter::drawLeg(const FlightContext& game, int from, int to, bool& dashOn) {
    const Galaxy& galaxy = *game.galaxy;
    const StarSystem& a = galaxy.system(from);
    const StarSystem& b = galaxy.system(to);
    // Lengths are in map units and only the dash ends become window pixels, so the dashes grow
    // with the zoom.
    const double length = std::hypot(b.x - a.x, b.y - a.y);
    const double angle = std::atan2(b.y - a.y, b.x - a.x);
    double penX = a.x;
    double penY = a.y;
    double travelled = 0.0;
    bool waypoint = false;
    // Steps stop once less than one dash is left: a leg of 30 gives steps 0-8, 8-16 and 16-24,
    // with arrows on the first and third when dashOn starts true, and leaves the last 6 units
    // bare.
    while (travelled < length - kDashLength) {
        const double nextX = penX + kDashLength * std::cos(angle);
        const double nextY = penY + kDashLength * std::sin(angle);
        if (dashOn) drawArrow(game, penX, penY, nextX, nextY, angle);
        dashOn = !dashOn;
        travelled += kDashLength;
        penX = nextX;
        penY = nextY;
        // The last step always leaves travelled at or past length minus a dash, so this is set on
        // every leg longer than kDashLength; a shorter leg runs no step and gets no marker.
        waypoint = waypoint || travelled + kWaypointLead >= length - kDashLength;
    }
    if (!waypoint) return;
    // The marker goes over the leg's first dash, as drawing it at its turn in the steps would.
    const MapPoint p = galaxy.toScreen(a);
    // The marker sits on the leg's start system; the route's last system starts no leg and is left
    // to drawDestination.
    game.canvas->filledCircle(p.x, p.y, kMarkerRadius, relationColour(game, from));
    game.canvas->filledCircle(p.x, p.y, kWaypointHole, colourBlack);
    game.canvas->circle(p.x, p.y, kWaypointHole, colourBlack);
}

void GalaxyMapPainter::drawArrow(const FlightContext& game, double x1, double y1, double x2, double y2,
                                 double angle) {
    const Galaxy& galaxy = *game.galaxy;
    Picture& canvas = *game.canvas;
    const MapPoint tail = galaxy.toScreen(x1, y1);
    const MapPoint tip = galaxy.toScreen(x2, y2);
    canvas.line(tail.x, tail.y, tip.x, tip.y, colourWhite);
    // The head is two 3-unit strokes back from the tip, at kArrowHeadSpread either side of the
    // leg's direction.
    for (const double side : {kArrowHeadSpread, -kArrowHeadSpread}) {
        const MapPoint end = galaxy.toScreen(x2 - kArrowStroke * std::cos(angle + side),
                                             y2 - kArrowStroke * std::sin(angle + side));
        canvas.line(tip.x, tip.y, end.x, end.y, colourWhite);
    }
}

void GalaxyMapPainter::drawDestination(const FlightContext& game) {
    const Galaxy& galaxy = *game.galaxy;
    if (!galaxy.validSystem(galaxy.destination)) return;
    const MapPoint p = galaxy.toScreen(galaxy.system(galaxy.destination));
    Picture& canvas = *game.canvas;
    // A disc of radius 8 with black rings at 8, 5 and 2 covers the system's plain marker of radius
    // 5.
    canvas.filledCircle(p.x, p.y, kDestinationRadius, relationColour(game, galaxy.destination));
    for (const int r : kDestinationRings) canvas.circle(p.x, p.y, r, colourBlack);
}

void GalaxyMapPainter::drawNames(const FlightContext& game, const std::vector<int>& missionSystems) {
    const Galaxy& galaxy = *game.galaxy;
    // The test is strict: at a zoom of exactly 1.5 only the chosen names show.
    if (galaxy.zoom > kNamesAboveZoom) {
        for (int i = 0; i < galaxy.systemCount(); ++i) drawName(game, i);
        return;
    }
    drawName(game, galaxy.currentSystem);
    if (galaxy.validSystem(galaxy.destination)) drawName(game, galaxy.destination);
    for (const int s : missionSystems) {
        if (galaxy.validSystem(s)) drawName(game, s);
    }
}

void GalaxyMapPainter::drawName(const FlightContext& game, int system) {
    const Galaxy& galaxy = *game.galaxy;
    const MapPoint p = galaxy.toScreen(galaxy.system(system));
    game.fonts->smallFont.drawText(p.x, p.y, galaxy.system(system).name);
}

void GalaxyMapPainter::drawMissionRings(const FlightContext& game, const std::vector<int>& missionSystems) {
    const Galaxy& galaxy = *game.galaxy;
    for (const int s : missionSystems) {
        if (!galaxy.validSystem(s)) continue;
        const MapPoint p = galaxy.toScreen(galaxy.system(s));
        for (const int r : kMissionRings) game.canvas->circle(p.x, p.y, r, kMissionRingColour);
    }
}

void GalaxyMapPainter::drawMarked(const FlightContext& game, const std::vector<int>& markedSystems) {
    const Galaxy& galaxy = *game.galaxy;
    // The game clock's count of whole kMissionBlinkMs steps sets the phase: at 1250 it is 2, lit;
    // at 1600 it is 3, dark.
    const bool dark = static_cast<long>(game.timing.gameClock / kMissionBlinkMs) % 2 != 0;
    for (const int s : markedSystems) {
        if (!galaxy.validSystem(s)) continue;
        const MapPoint p = galaxy.toScreen(galaxy.system(s));
        game.canvas->filledCircle(p.x, p.y, kMissionRadius, dark ? colourBlack : relationColour(game, s));
    }
}

void GalaxyMapPainter::drawArrows(const FlightContext& game) {
    const Galaxy& galaxy = *game.galaxy;
    const MapPoint here = galaxy.toScreen(galaxy.current());
    redArrow_.draw(here.x + kArrowOffsetX, here.y + kArrowOffsetY);
    // The blue arrow needs the mission-board mode and a valid marked system; the red one marks the
    // current system in every mode.
    if (!galaxy.mapMissionMode || !galaxy.validSystem(galaxy.mapMarkedSystem)) return;
    const MapPoint marked = galaxy.toScreen(galaxy.system(galaxy.mapMarkedSystem));
    blueArrow_.draw(marked.x + kArrowOffsetX, marked.y + kArrowOffsetY);
}

}  // namespace vantrell
