#include "ui/FocusMove.h"

#include <algorithm>
#include <limits>

namespace vantrell::focus_move {

namespace {

// Twice the centre, which keeps the arithmetic whole.
int centreX2(const FocusRect& r) {
    return r.left + r.right;
}
int centreY2(const FocusRect& r) {
    return r.top + r.bottom;
}

// The gap between two spans on a line, 0 when they overlap.
int spanGap(int firstLow, int firstHigh, int secondLow, int secondHigh) {
    return std::max({0, secondLow - firstHigh, firstLow - secondHigh});
}

// How the step sees a candidate: whether it lies that way (its centre past the current
// rectangle's far edge), the gap along the step and the gap across it.
struct Seen {
    bool ahead = false;
    int along = 0;
    int across = 0;
};

Seen see(const FocusRect& from, const FocusRect& to, PadStep step) {
    const int acrossX = spanGap(from.left, from.right, to.left, to.right);
    const int acrossY = spanGap(from.top, from.bottom, to.top, to.bottom);
    switch (step) {
        case PadStep::Up:
            return {centreY2(to) < 2 * from.top, std::max(0, from.top - to.bottom), acrossX};
        case PadStep::Down:
            return {centreY2(to) > 2 * from.bottom, std::max(0, to.top - from.bottom), acrossX};
        case PadStep::Left:
            return {centreX2(to) < 2 * from.left, std::max(0, from.left - to.right), acrossY};
        case PadStep::Right:
            return {centreX2(to) > 2 * from.right, std::max(0, to.left - from.right), acrossY};
        case PadStep::None:
            break;
    }
    return {};
}

long centreDistance2(const FocusRect& a, const FocusRect& b) {
    const long dx = centreX2(a) - centreX2(b);
    const long dy = centreY2(a) - centreY2(b);
    return dx * dx + dy * dy;
}

}  // namespace

int next(const std::vector<FocusRect>& rects, int current, PadStep step) {
    if (rects.empty()) return -1;
    if (current < 0 || current >= static_cast<int>(rects.size())) return 0;
    const FocusRect& from = rects[static_cast<size_t>(current)];
    int best = current;
    long bestScore = std::numeric_limits<long>::max();
    long bestDistance = std::numeric_limits<long>::max();
    for (size_t i = 0; i < rects.size(); ++i) {
        const Seen seen = see(from, rects[i], step);
        if (static_cast<int>(i) == current || !seen.ahead) continue;
        const long score = seen.along + 2L * seen.across;
        const long distance = centreDistance2(from, rects[i]);
        if (score < bestScore || (score == bestScore && distance < bestDistance)) {
            bestScore = score;
            bestDistance = distance;
            best = static_cast<int>(i);
        }
    }
    return best;
}

}  // namespace vantrell::focus_move
