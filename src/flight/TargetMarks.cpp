#include "flight/TargetMarks.h"

#include <cmath>
#include <limits>

#include "flight/FlightContext.h"
#include "flight/Ship.h"
#include "flight/SpaceScene.h"
#include "flight/Targeting.h"
#include "media/NumberFormat.h"
#include "media/Picture.h"

namespace vantrell::target_marks {

namespace {

constexpr int kViewCentreX = SpaceScene::kViewCentreX;
constexpr int kViewCentreY = SpaceScene::kViewCentreY;
// Half the view's height: the arrows stop this far from the centre.
constexpr int kEdge = 300;

struct Point {
    int x;
    int y;
};

// Truncates k x d towards zero; false when the slope is infinite or undefined (a target
// straight above, below or on top of the player), which leaves that edge test failing.
bool scaled(double k, int d, int& out) {
    const double v = k * d;
    if (!std::isfinite(v) || std::fabs(v) > std::numeric_limits<int>::max()) return false;
    out = static_cast<int>(v);
    return true;
}

bool withinEdge(double k, int& at300) {
    return scaled(k, kEdge, at300) && -kEdge <= at300 && at300 <= kEdge;
}

// Where an arrow from the view centre towards (dx, dy) meets the view's edge: the end on
// the edge and the start a little inside it. Both stay far off screen when the point is
// in view. margin is the target's half width (0 for the centre arrow).
void edgeArrow(int dx, int dy, int margin, int inset, Point& start, Point& end) {
    start = end = Point{-1000, -1000};
    const double k = static_cast<double>(dy) / dx;
    const double kInverse = 1.0 / k;
    int at = 0;
    int in = 0;
    if (k < 2.5) {
        if (dx - margin > kEdge && withinEdge(k, at) && scaled(k, inset, in)) {
            end = {kEdge, at};
            start = {inset, in};
        }
        if (dx + margin < -kEdge && withinEdge(k, at) && scaled(k, -kEdge, at) && scaled(k, -inset, in)) {
            end = {-kEdge, at};
            start = {-inset, in};
        }
    }
    if (kInverse < 2.5) {
        if (dy + margin < -kEdge && withinEdge(kInverse, at) && scaled(kInverse, -kEdge, at) &&
            scaled(kInverse, -inset, in)) {
            end = {at, -kEdge};
            start = {in, -inset};
        }
        if (dy - margin > kEdge && withinEdge(kInverse, at) && scaled(kInverse, inset, in)) {
            end = {at, kEdge};
            start = {in, inset};
        }
    }
}

void corner(Picture& canvas, int x, int y, int towardsX, int towardsY, Colour colour) {
    canvas.line(x, y, x + towardsX * 5, y, colour);
    canvas.line(x, y, x, y + towardsY * 5, colour);
}

}  // namespace

void drawTargetMark(FlightContext& game, const Ship& player, const Ship& target, double viewX, double viewY) {
    Picture& canvas = *game.canvas;
    const bool menacing = target.target == player.handle || targeting::hostileToPlayer(game, target);
    const Colour colour = target.disabled ? colourGrey : menacing ? colourRed : colourBlue;
    const int w = target.width;
    const int l = static_cast<int>(roundHalfAway(target.x - w / 2 - viewX));
    const int t = static_cast<int>(roundHalfAway(target.y - w / 2 - viewY));
    const int r = l + w;
    const int b = t + target.height;

    const int dx = static_cast<int>(static_cast<int>(target.x) - player.x);
    const int dy = static_cast<int>(static_cast<int>(target.y) - player.y);
    Point start;
    Point end;
    edgeArrow(dx, dy, w / 2, 282, start, end);
    canvas.line(start.x + kViewCentreX, start.y + kViewCentreY, end.x + kViewCentreX, end.y + kViewCentreY,
                colour);
    canvas.arrowHead(end.x + kViewCentreX, end.y + kViewCentreY, std::atan2(end.y - start.y, end.x - start.x),
                     colour);

    corner(canvas, l, t, 1, 1, colour);
    corner(canvas, r, t, -1, 1, colour);
    corner(canvas, l, b, 1, -1, colour);
    corner(canvas, r, b, -1, -1, colour);
}

void drawCentreArrow(FlightContext& game, const Ship& player) {
    Point start;
    Point end;
    edgeArrow(static_cast<int>(-player.x), static_cast<int>(-player.y), 0, 292, start, end);
    game.canvas->line(start.x + kViewCentreX, start.y + kViewCentreY, end.x + kViewCentreX,
                      end.y + kViewCentreY, colourWhite);
}

}  // namespace vantrell::target_marks
