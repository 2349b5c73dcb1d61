#pragma once

#include "flight/StarField.h"

namespace vantrell {

// The three star layers: the main one (which also carries the quantum leap), a far bluish
// one that scrolls slower and a near grey one that passes in front of the ships.
class StarFields {
public:
    explicit StarFields(GameRandom& random);

    StarField& main() { return main_; }
    StarField& far() { return far_; }
    StarField& near() { return near_; }

private:
    StarField main_;
    StarField far_;
    StarField near_;
};

}  // namespace vantrell
