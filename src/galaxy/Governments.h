#pragma once

#include <vector>

#include "galaxy/Government.h"

namespace vantrell {

inline constexpr int kGovernmentIndependent = 0;
inline constexpr int kGovernmentPirate = 1;
inline constexpr int kGovernmentMuterran = 2;
inline constexpr int kGovernmentRoboto = 3;
inline constexpr int kGovernmentKermodeon = 4;
inline constexpr int kGovernmentCount = kGovernmentKermodeon + 1;

// The five governments in their fixed order; a government's number is its position, stored in
// ships, systems, classes, templates and saved standings. The relations never change in play.
class Governments {
public:
    Governments();

    int count() const { return static_cast<int>(list_.size()); }
    bool valid(int index) const { return index >= 0 && index < count(); }
    const Government& government(int index) const { return list_[index]; }

    // a's view of b; false when either number is outside the list (numbers come from files).
    bool isEnemy(int a, int b) const { return valid(a) && list_[a].isEnemy(b); }
    bool isAlly(int a, int b) const { return valid(a) && list_[a].isAlly(b); }

private:
    std::vector<Government> list_;
};

}  // namespace vantrell
