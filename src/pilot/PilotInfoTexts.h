#pragma once

#include <string>
#include <vector>

namespace vantrell {

class Pilot;
class WeaponCatalog;
class UpgradeCatalog;
class Governments;
class Relations;
class CommodityTable;
class StockMarket;

// The texts of the pilot info screen, one line per entry.
namespace pilotinfo {

// Hits per hundred shots, truncated, as "42.00%"; "100.00%" before the first shot.
std::string accuracyText(const Pilot& pilot);
// Guns first, then missiles: "2 Laser Cannons" for a count above one, "1 Laser Cannon" else.
// Counts are by weapon number.
std::string weaponsText(const std::vector<int>& gunCounts, const std::vector<int>& missileCounts,
                        const WeaponCatalog& weapons);
std::string upgradesText(const std::vector<int>& installed, const UpgradeCatalog& upgrades);
// "Pirate: -100.00", one government a line, in list order.
std::string relationsText(const Governments& governments, const Relations& relations);
// "1 ton of Food", "5 tons of Water", then the missions' cargo lines (each after a line
// break); "None" for an empty hold.
std::string cargoText(const Pilot& pilot, const CommodityTable& commodities,
                      const std::string& missionCargo = {});
// "1 share of X", "20 shares of Y"; "None" without shares.
std::string stocksText(const Pilot& pilot, const StockMarket& market);

}  // namespace pilotinfo

}  // namespace vantrell
