#pragma once

#include <string>

namespace vantrell {

class CommodityTable;
struct FlightContext;
class Ship;
class SpaceScene;

// The player's transporter: boarding a disabled ship close by, scanning its hold and
// taking the most valuable-numbered cargo it carries into the player's hold.
namespace transporter {

// Centres closer than this are within transporter range.
inline constexpr double kRange = 200.0;

// Boards a disabled ship within range: the scene remembers it, the boarding screen opens
// and the boarding is reported. Otherwise the log says why not. False whenever nothing was
// boarded.
bool tryBoard(FlightContext& game, const Ship* ship);
// The highest-numbered commodity the ship carries, or -1 when its hold is empty.
int plunderable(const Ship& ship);
// What the transporter first tells of the boarded ship: its name, and what its hold offers.
std::string scanText(const Ship& ship, const CommodityTable& commodities);
// Moves as much of the plunderable cargo as fits into freeTons from the ship into the
// player's hold, reported to the scene as picked up, and answers the line telling what
// happened; empty when the ship carried nothing.
std::string plunder(Ship& ship, int freeTons, const CommodityTable& commodities, SpaceScene& scene);

}  // namespace transporter

}  // namespace vantrell
