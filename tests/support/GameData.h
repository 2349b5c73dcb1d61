#pragma once

namespace vantrell {

// Entries of the built-in catalogues and of the shipped galaxy that tests name.
inline constexpr int kSaxophones = 9;    // commodity
inline constexpr int kShuttle = 4;       // ship class; a new pilot flies one
inline constexpr int kStartSystem = 23;  // Cassidarius, where a new pilot starts

}  // namespace vantrell
