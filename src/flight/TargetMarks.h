#pragma once

namespace vantrell {

struct FlightContext;
class Ship;

// Brackets round the player's target and the arrows at the edge of the space view that
// point to a target out of sight and to the system centre.
namespace target_marks {

void drawTargetMark(FlightContext& game, const Ship& player, const Ship& target, double viewX, double viewY);
void drawCentreArrow(FlightContext& game, const Ship& player);

}  // namespace target_marks

}  // namespace vantrell
