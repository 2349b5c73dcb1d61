#pragma once

#include <set>

namespace vantrell {

// Remembers which keys or buttons went down since the frame last polled its input, so a
// press released again before the poll still counts once.
class PressLatch {
public:
    void note(int id) { pressed_.insert(id); }
    bool pressed(int id) const { return pressed_.count(id) != 0; }
    void clear() { pressed_.clear(); }

private:
    std::set<int> pressed_;
};

}  // namespace vantrell
