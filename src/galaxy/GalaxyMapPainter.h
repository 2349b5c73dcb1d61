#pragma once

#include <vector>

#include "media/Picture.h"

namespace vantrell {

struct FlightContext;
class Galaxy;
struct MapPoint;

// Draws the galaxy map's contents over its picture: links, system markers, the planned
// route as dashed arrows, the destination, names when zoomed in, blinking mission systems
// and the arrows that point out where the player is and what a mission is about. Every
// running mission's system also gets a ring, and the names that matter (here, the
// destination, the missions') are drawn at every zoom.
class GalaxyMapPainter {
public:
    explicit GalaxyMapPainter(FlightContext& game);

    // markedSystems blink as the map has always marked them; missionSystems get the rings.
    void draw(const FlightContext& game, const std::vector<int>& markedSystems, const std::vector<int>& missionSystems);

private:
    void drawLinks(const FlightContext& game);
    void drawSystems(const FlightContext& game);
    void drawRoute(const FlightContext& game);
    // One leg of the route; dashOn carries the dash phase from leg to leg.
    void drawLeg(const FlightContext& game, int from, int to, bool& dashOn);
    void drawArrow(const FlightContext& game, double x1, double y1, double x2, double y2, double angle);
    void drawDestination(const FlightContext& game);
    void drawNames(const FlightContext& game, const std::vector<int>& missionSystems);
    void drawName(const FlightContext& game, int system);
    void drawMissionRings(const FlightContext& game, const std::vector<int>& missionSystems);
    void drawMarked(const FlightContext& game, const std::vector<int>& markedSystems);
    void drawArrows(const FlightContext& game);
    Colour relationColour(const FlightContext& game, int system) const;

    Picture redArrow_;
    Picture blueArrow_;
};

}  // namespace vantrell
