/*
 * Compacts the shot list in one stable pass, dropping the marked shots and closing the gaps.
 */
#include "flight/SpentShots.h"

#include "flight/Shot.h"

namespace vantrell {

void SpentShots::sweep(std::vector<std::unique_ptr<Shot>>& shots) const {
    size_t kept = 0;
    for (size_t i = 0; i < shots.size(); ++i) {
        // Shots beyond the marks were added during the pass and are kept.
        if (i < spent_.size() && spent_[i]) continue;
        if (kept != i) shots[kept] = std::move(shots[i]);
        ++kept;
    }
    shots.resize(kept);
}

}  // namespace vantrell
