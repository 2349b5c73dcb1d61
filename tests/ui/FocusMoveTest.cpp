#include <gtest/gtest.h>

#include <vector>

#include "ui/FocusMove.h"

namespace vantrell {
namespace {

// Three buttons in a row over a wide list, with one button off to the right below:
//   [0] [1] [2]
//   [      3      ]   [4]
const std::vector<FocusRect> kLayout = {
    {10, 10, 60, 40}, {70, 10, 120, 40}, {130, 10, 180, 40}, {10, 60, 180, 200}, {300, 150, 350, 180},
};

struct MoveCase {
    int from;
    PadStep step;
    int to;
};

class FocusMoveCases : public ::testing::TestWithParam<MoveCase> {};

TEST_P(FocusMoveCases, GoesToTheNearestRectangleThatWay) {
    const MoveCase c = GetParam();
    EXPECT_EQ(focus_move::next(kLayout, c.from, c.step), c.to);
}

INSTANTIATE_TEST_SUITE_P(Layout, FocusMoveCases,
                         ::testing::Values(MoveCase{-1, PadStep::Down, 0},  // no focus yet: the first
                                           MoveCase{0, PadStep::Right, 1}, MoveCase{1, PadStep::Right, 2},
                                           MoveCase{2, PadStep::Left, 1}, MoveCase{1, PadStep::Down, 3},
                                           MoveCase{3, PadStep::Up, 1},  // straight above the list's middle
                                           MoveCase{3, PadStep::Right, 4}, MoveCase{4, PadStep::Left, 3},
                                           MoveCase{0, PadStep::Up, 0},  // nothing above: stays
                                           MoveCase{4, PadStep::Down, 4}, MoveCase{2, PadStep::None, 2}));

TEST(FocusMove, NothingToFocusAnswersNone) {
    EXPECT_EQ(focus_move::next({}, -1, PadStep::Down), -1);
}

}  // namespace
}  // namespace vantrell
