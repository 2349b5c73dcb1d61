#pragma once

namespace vantrell {

// Degrees and radians as the game's rules convert them. The rules were tuned with slightly
// different factors and their figures depend on them, so each factor keeps its own name
// saying which rules use it instead of being merged into one.
inline constexpr double kFlightRadiansPerDegree = 0.0175;        // ship motion, shots, engine glow
inline constexpr double kFlightDegreesPerRadian = 57.296;        // headings, aiming, steering, arrivals
inline constexpr double kPilotRadiansPerDegree = 0.017453;       // computer pilots' pushes, leap streaks
inline constexpr double kTrafficRadiansPerDegree = 0.017453292;  // traffic spawns and arrivals
inline constexpr double kLeapDegreesPerRadian = 57.295784;       // the leap's outward-pointing test
// Half the opening of an arrow head: 30 degrees.
inline constexpr double kArrowHeadSpread = 0.5235987756;

}  // namespace vantrell
