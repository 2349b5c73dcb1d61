#include "ui/FocusMove.h"

#include <cstdlib>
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

}  // namespace

int next(const std::vector<FocusRect>& rects, int current, PadStep step) {
    if (rects.empty()) return -1;
    if (current < 0 || current >= static_cast<int>(rects.size())) return 0;
    const FocusRect& from = rects[static_cast<size_t>(current)];
    int best = current;
    long bestScore = std::numeric_limits<long>::max();
    for (size_t i = 0; i < rects.size(); ++i) {
        if (static_cast<int>(i) == current) continue;
        const int dx = centreX2(rects[i]) - centreX2(from);
        const int dy = centreY2(rects[i]) - centreY2(from);
        int ahead = 0;
        int aside = 0;
        switch (step) {
            case PadStep::Up:
                ahead = -dy, aside = dx;
                break;
            case PadStep::Down:
                ahead = dy, aside = dx;
                break;
            case PadStep::Left:
                ahead = -dx, aside = dy;
                break;
            case PadStep::Right:
                ahead = dx, aside = dy;
                break;
            case PadStep::None:
                return current;
        }
        if (ahead <= 0) continue;
        const long score = ahead + 2L * std::abs(aside);
        if (score < bestScore) {
            bestScore = score;
            best = static_cast<int>(i);
        }
    }
    return best;
}

}  // namespace vantrell::focus_move
