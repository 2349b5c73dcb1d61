#include "flight/ShipGrid.h"

#include <algorithm>
#include <cmath>

#include "catalog/ShipPartTemplate.h"
#include "flight/Ship.h"

namespace vantrell {

namespace {

// Cells for at most this many per ship (and a few more), so a question that finds nothing
// near never looks at many more cells than a walk of the list would look at ships.
constexpr long long kCellsPerShip = 4;
constexpr long long kSpareCells = 16;
// Positions beyond this are taken as this far out; no ship flies there, but a coordinate
// must never overflow a cell number.
constexpr double kFarthest = 1.0e12;
// Cell numbers are worked out in floating point; one pixel covers their rounding.
constexpr double kRoundingMargin = 1.0;

double bounded(double v) {
    if (!(v > -kFarthest)) return -kFarthest;  // NaN too: it never wins, wherever it sits
    return v < kFarthest ? v : kFarthest;
}

// As the computer pilots measure it, so that equal distances stay equal.
double squaredDistance(const Ship& a, const Ship& b) {
    const double dx = a.x - b.x;
    const double dy = a.y - b.y;
    return dx * dx + dy * dy;
}

}  // namespace

ShipGrid::ShipGrid(const std::vector<std::unique_ptr<Ship>>& ships) : ships_(&ships) {
    if (ships.size() < 2) return;
    minX_ = maxX_ = bounded(ships[1]->x);
    minY_ = maxY_ = bounded(ships[1]->y);
    for (size_t i = 1; i < ships.size(); ++i) {
        const Ship& ship = *ships[i];
        minX_ = std::min(minX_, bounded(ship.x));
        maxX_ = std::max(maxX_, bounded(ship.x));
        minY_ = std::min(minY_, bounded(ship.y));
        maxY_ = std::max(maxY_, bounded(ship.y));
        maxReach_ = std::max(maxReach_, reachOf(ship));
    }
    chooseCellSize(ships.size() - 1);
    sortIntoCells();
}

double ShipGrid::reachOf(const Ship& ship) {
    const double left = -ship.width / 2.0;
    const double top = -ship.height / 2.0;
    double reach = std::max(-left, -top);
    for (const ShipPart& part : ship.parts) {
        if (!part.shape) continue;
        const ShipPartTemplate& shape = *part.shape;
        reach =
            std::max({reach, std::fabs(left + shape.xOffset), std::fabs(left + shape.xOffset + shape.width),
                      std::fabs(top + shape.yOffset), std::fabs(top + shape.yOffset + shape.height)});
    }
    return reach + 2 * kRoundingMargin;
}

void ShipGrid::chooseCellSize(size_t count) {
    const long long most = kCellsPerShip * static_cast<long long>(count) + kSpareCells;
    for (cellSize_ = kCellSize;; cellSize_ *= 2) {
        columns_ = static_cast<long long>((maxX_ - minX_) / cellSize_) + 1;
        rows_ = static_cast<long long>((maxY_ - minY_) / cellSize_) + 1;
        if (columns_ * rows_ <= most) return;
    }
}

// A counting sort: ships enter their cells in list order, so each cell keeps that order.
void ShipGrid::sortIntoCells() {
    const auto& ships = *ships_;
    std::vector<size_t> cellOfShip(ships.size());
    starts_.assign(static_cast<size_t>(columns_ * rows_) + 1, 0);
    for (size_t i = 1; i < ships.size(); ++i) {
        const Cell c = cellOf(ships[i]->x, ships[i]->y);
        cellOfShip[i] = cellIndex(c.x, c.y);
        ++starts_[cellOfShip[i] + 1];
    }
    for (size_t c = 1; c < starts_.size(); ++c) starts_[c] += starts_[c - 1];
    order_.assign(ships.size() - 1, 0);
    std::vector<int> filled(starts_.begin(), starts_.end() - 1);
    for (size_t i = 1; i < ships.size(); ++i)
        order_[static_cast<size_t>(filled[cellOfShip[i]]++)] = static_cast<int>(i);
}

ShipGrid::Cell ShipGrid::cellOf(double x, double y) const {
    return Cell{static_cast<long long>(std::floor((bounded(x) - minX_) / cellSize_)),
                static_cast<long long>(std::floor((bounded(y) - minY_) / cellSize_))};
}

bool ShipGrid::inside(long long cx, long long cy) const {
    return cx >= 0 && cy >= 0 && cx < columns_ && cy < rows_;
}

size_t ShipGrid::cellIndex(long long cx, long long cy) const {
    return static_cast<size_t>(cy * columns_ + cx);
}

const int* ShipGrid::cellBegin(long long cx, long long cy) const {
    return order_.data() + starts_[cellIndex(cx, cy)];
}

const int* ShipGrid::cellEnd(long long cx, long long cy) const {
    return order_.data() + starts_[cellIndex(cx, cy) + 1];
}

std::vector<int> ShipGrid::near(double x, double y, double reach) const {
    std::vector<int> found;
    if (order_.empty()) return found;
    const double r = reach + maxReach_ + kRoundingMargin;
    const Cell low = cellOf(x - r, y - r);
    const Cell high = cellOf(x + r, y + r);
    for (long long cy = std::max(low.y, 0LL); cy <= std::min(high.y, rows_ - 1); ++cy) {
        for (long long cx = std::max(low.x, 0LL); cx <= std::min(high.x, columns_ - 1); ++cx)
            found.insert(found.end(), cellBegin(cx, cy), cellEnd(cx, cy));
    }
    std::sort(found.begin(), found.end());
    return found;
}

// Rings of cells outward from the cell of `from`, until the next ring lies farther off than
// the best so far or the rings have covered every cell. A ship in ring r is at least r - 1
// cells away.
const Ship* ShipGrid::nearest(const Ship& from, double within,
                              const std::function<bool(const Ship&)>& qualifies) const {
    if (order_.empty()) return nullptr;
    const auto& ships = *ships_;
    const Cell q = cellOf(from.x, from.y);
    const Ship* best = nullptr;
    double bestDistance = within;
    int bestIndex = 0;  // the bound itself wins ties: only a strictly nearer ship replaces it
    auto consider = [&](long long cx, long long cy) {
        for (const int* i = cellBegin(cx, cy); i != cellEnd(cx, cy); ++i) {
            const Ship& other = *ships[static_cast<size_t>(*i)];
            if (&other == &from) continue;
            const double d = squaredDistance(from, other);
            if ((d < bestDistance || (d == bestDistance && *i < bestIndex)) && qualifies(other)) {
                best = &other;
                bestDistance = d;
                bestIndex = *i;
            }
        }
    };
    const long long first = std::max({0LL, -q.x, q.x - (columns_ - 1), -q.y, q.y - (rows_ - 1)});
    const long long last = std::max({q.x, columns_ - 1 - q.x, q.y, rows_ - 1 - q.y});
    for (long long r = first; r <= last; ++r) {
        const double gap = (r - 1) * cellSize_ - kRoundingMargin;
        if (gap > 0 && gap * gap > bestDistance) break;
        for (long long cy = std::max(q.y - r, 0LL); cy <= std::min(q.y + r, rows_ - 1); ++cy) {
            const bool edgeRow = cy == q.y - r || cy == q.y + r;
            if (edgeRow) {
                for (long long cx = std::max(q.x - r, 0LL); cx <= std::min(q.x + r, columns_ - 1); ++cx)
                    consider(cx, cy);
            } else {
                if (inside(q.x - r, cy)) consider(q.x - r, cy);
                if (inside(q.x + r, cy)) consider(q.x + r, cy);
            }
        }
    }
    return best;
}

}  // namespace vantrell
