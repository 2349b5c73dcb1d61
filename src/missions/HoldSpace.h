#pragma once

namespace vantrell {

struct FlightContext;

// The player's hold as the pilot's goods and the running missions' cargo share it.
namespace hold_space {

int totalCargo(const FlightContext& game);
// The player ship's capacity less the total; below 0 when a smaller ship was bought.
int freeCargo(const FlightContext& game);

}  // namespace hold_space

}  // namespace vantrell
