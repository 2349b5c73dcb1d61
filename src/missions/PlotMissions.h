#pragma once

namespace vantrell {

struct MissionsContext;
class MissionManager;

// The story: the plot missions chained by their results, from the welcome message to the
// point where this build's plot ends.
namespace plot_missions {

// How many plot missions the story has; a pilot file's plot indices must fall below it.
inline constexpr int kCount = 17;

// Hands every plot mission to the manager in story order; nothing is activated.
void build(MissionManager& manager, MissionsContext& game);

}  // namespace plot_missions
}  // namespace vantrell
