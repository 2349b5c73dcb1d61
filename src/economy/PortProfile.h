#pragma once

#include <string>

namespace vantrell {

class CommodityTable;
class Governments;
class Planet;
class StarSystem;

// One line that tells a port apart from every other: who governs it, whether it is a world
// or a station, its system's tech level and what its market is known for (the good its
// price layout makes cheapest, the trader's reason to come).
namespace port_profile {

// The commodity with the lowest base price factor at the port (the first on a tie).
int cheapestGood(const Planet& port);
std::string line(const StarSystem& system, const Planet& port, const Governments& governments,
                 const CommodityTable& commodities);

}  // namespace port_profile
}  // namespace vantrell
