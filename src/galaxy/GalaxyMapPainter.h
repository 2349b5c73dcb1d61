#pragma once

#include <vector>

#include "media/Picture.h"

namespace vantrell {

class Game;
class Galaxy;
struct MapPoint;

// Draws the galaxy map's contents over its picture: links, system markers, the planned
// route as dashed arrows, the destination, names when zoomed in, blinking mission systems
// and the arrows that point out where the player is and what a mission is about. Every
// running mission's system also gets a ring, and the names that matter (here, the
// destination, the missions') are drawn at every zoom.
class GalaxyMapPainter {
public:
    explicit GalaxyMapPainter(Game& game);

    // markedSystems blink as the map has always marked them; missionSystems get the rings.
    void draw(const Game& game, const std::vector<int>& markedSystems, const std::vector<int>& missionSystems);

private:
    void drawLinks(const Game& game);
    void drawSystems(const Game& game);
    void drawRoute(const Game& game);
    // One leg of the route; dashOn carries the dash phase from leg to leg.
    void drawLeg(const Game& game, int from, int to, bool& dashOn);
    void drawArrow(const Game& game, double x1, double y1, double x2, double y2, double angle);
    void drawDestination(const Game& game);
    void drawNames(const Game& game, const std::vector<int>& missionSystems);
    void drawName(const Game& game, int system);
    void drawMissionRings(const Game& game, const std::vector<int>& missionSystems);
    void drawMarked(const Game& game, const std::vector<int>& markedSystems);
    void drawArrows(const Game& game);
    Colour relationColour(const Game& game, int system) const;

    Picture redArrow_;
    Picture blueArrow_;
};

}  // namespace vantrell
