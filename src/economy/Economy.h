#pragma once

#include <iosfwd>

namespace vantrell {

struct EconomyContext;
class Planet;

// The economy's seams in the running game: market days, prices on landing and after a pilot
// is loaded, and the economy's dump keys.
namespace economy {

// A new pilot's market has run this many days, so its history graphs are full from the start.
inline constexpr int kNewPilotMarketDays = 50;

// Each jump between systems is one market day.
void advanceMarketDays(EconomyContext& game, int days);
// The planet the player lands on catches up with the days since its last visit.
void bringPricesForward(EconomyContext& game, Planet& planet);
// After a pilot file has overwritten the planets' prices; true when they were reset to base.
bool checkPricesAfterLoad(EconomyContext& game);
// The current system's planet the player is landed on or nearest to; nullptr without one.
Planet* landedPlanet(const EconomyContext& game);
// True on the screens of a stay on a planet, from landing to take-off.
bool isPlanetside(int gameState);
// market.*, stock.*, planet.*, landed.*, price.*, credits and cargo.* keys for scripts and
// tools.
void dump(const EconomyContext& game, std::ostream& out);

}  // namespace economy

}  // namespace vantrell
