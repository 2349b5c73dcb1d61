#pragma once

#include <cstddef>
#include <memory>
#include <vector>

namespace vantrell {

class Shot;

// Shots that hit or ran out during one pass over the shot list, removed together at the
// end of the pass: erasing each from the middle of the list as it goes costs a move of the
// rest every time, which grows with the square of the shots in a big battle. The list keeps
// its order, so what is drawn and resolved first stays the same.
class SpentShots {
public:
    explicit SpentShots(size_t shots) : spent_(shots, false) {}

    void mark(size_t index) { spent_[index] = true; }
    // Removes the marked shots; shots added during the pass (beyond the marks) stay.
    void sweep(std::vector<std::unique_ptr<Shot>>& shots) const;

private:
    std::vector<bool> spent_;
};

}  // namespace vantrell
