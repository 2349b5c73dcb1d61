#pragma once

#include <functional>
#include <memory>
#include <vector>

namespace vantrell {

class Ship;

// The computer ships of the system (the list after the player's ship) sorted into square
// cells by where they are, so that the questions asked of many ships in one pass (the
// nearest enemy of each ship looking for a target, the ships a player's shot may touch)
// look at the cells around a point instead of walking the whole list each time. Answers come
// out exactly as walks of the list give them: candidates in list order, and of equally near
// ships the earliest. It reads positions when built: build it where nothing moves until the
// pass is over. Building costs one walk of the list; the cells are sized so that there are
// never many more of them than ships.
class ShipGrid {
public:
    // The smallest cell: about the room a fight between two ships takes.
    static constexpr double kCellSize = 512.0;

    explicit ShipGrid(const std::vector<std::unique_ptr<Ship>>& ships);

    // The list indices, in list order, of the ships that may reach within `reach` pixels of
    // (x, y) along each axis, given how far each ship and its parts reach from its centre.
    std::vector<int> near(double x, double y, double reach) const;

    // The nearest ship to `from` (squared distance, as the computer pilots measure it) for
    // which `qualifies` holds and that is strictly nearer than `within`; of equally near ships
    // the earliest in the list. nullptr when there is none.
    const Ship* nearest(const Ship& from, double within,
                        const std::function<bool(const Ship&)>& qualifies) const;

    // How far a ship's frame and parts reach from its centre along either axis, with a pixel
    // to spare for rounding: a shot farther off than this and its own size cannot touch it.
    static double reachOf(const Ship& ship);

private:
    struct Cell {
        long long x;
        long long y;
    };

    Cell cellOf(double x, double y) const;
    bool inside(long long cx, long long cy) const;
    const int* cellBegin(long long cx, long long cy) const;
    const int* cellEnd(long long cx, long long cy) const;
    size_t cellIndex(long long cx, long long cy) const;
    void chooseCellSize(size_t count);
    void sortIntoCells();

    const std::vector<std::unique_ptr<Ship>>* ships_;
    double cellSize_ = kCellSize;
    double minX_ = 0.0;
    double minY_ = 0.0;
    double maxX_ = 0.0;
    double maxY_ = 0.0;
    long long columns_ = 0;
    long long rows_ = 0;
    double maxReach_ = 0.0;
    std::vector<int> starts_;  // per cell, where its ships begin in order_; one more at the end
    std::vector<int> order_;   // list indices, cell by cell, in list order within a cell
};

}  // namespace vantrell
