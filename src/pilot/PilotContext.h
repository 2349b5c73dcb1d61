#pragma once

#include <functional>
#include <memory>

#include "pilot/PlayerShipFacts.h"
#include "ui/UiContext.h"

namespace vantrell {

class Pilot;
class PilotFiles;
class Galaxy;
class Governments;
class Relations;
class MissionRules;
class CommodityTable;
class StockMarket;
class UpgradeCatalog;
class WeaponCatalog;
class TitlePictures;

// What the pilot's screens may touch: the platform's services, the pilot record and its
// files, and whatever the pilot info screens show (standings, running missions, holdings,
// the catalogues that name them, the player's ship as facts, never flight itself).
struct PilotContext : UiContext {
    std::unique_ptr<Pilot>& pilot;
    std::unique_ptr<PilotFiles>& pilotFiles;
    std::unique_ptr<Galaxy>& galaxy;
    std::unique_ptr<Governments>& governments;
    std::unique_ptr<Relations>& relations;
    std::unique_ptr<MissionRules>& missions;
    std::unique_ptr<CommodityTable>& commodities;
    std::unique_ptr<StockMarket>& stockMarket;
    std::unique_ptr<UpgradeCatalog>& upgrades;
    std::unique_ptr<WeaponCatalog>& weapons;
    std::unique_ptr<TitlePictures>& titlePictures;
    std::function<PlayerShipFacts()> playerShipFacts;
};

}  // namespace vantrell
