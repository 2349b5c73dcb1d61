/*
 * Builds the one-line description of a port shown on the planet hub. It combines the system's
 * government name and tech level, whether the port's type marks it as a station, and the commodity
 * that cheapestGood finds has the lowest base price factor.
 */
#include "economy/PortProfile.h"

#include "economy/CommodityTable.h"
#include "galaxy/Governments.h"
#include "galaxy/Planet.h"
#include "galaxy/StarSystem.h"

namespace vantrell::port_profile {

namespace {

constexpr int kStationType = 1;

}  // namespace

int cheapestGood(const Planet& port) {
    int cheapest = 0;
    for (int k = 1; k < CommodityTable::kCount; ++k) {
        // The comparison is strict, so on a tie the earlier commodity is kept.
        if (port.basePrice[static_cast<size_t>(k)] < port.basePrice[static_cast<size_t>(cheapest)])
            cheapest = k;
    }
    return cheapest;
}

std::string line(const StarSystem& system, const Planet& port, const Governments& governments,
                 const CommodityTable& commodities) {
    const std::string kind = port.type == kStationType ? "station" : "world";
    return governments.government(system.government).name() + " " + kind + ", tech level " +
           std::to_string(system.techLevel) + ", known for cheap " + commodities.name(cheapestGood(port));
}

}  // namespace vantrell::port_profile
