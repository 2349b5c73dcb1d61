#pragma once

#include <memory>

#include "ui/UiContext.h"

namespace vantrell {

class ShipCatalog;
class WeaponCatalog;
class UpgradeCatalog;
class ExplosionSets;
class StarFields;
class Radar;
class MessageLog;
class PilotRoster;
class SpaceScene;
class Pause;
class Galaxy;
class Governments;
class Relations;
class MissionRules;
class Pilot;
class CommodityTable;
class WorldMoves;

// What flight may touch besides the platform's services: the catalogues, flight's own
// objects (the scene, the explosion sets, the star layers, the radar, the message log, the
// pilot templates, the pause) and the parts of the world it reads or asks (the galaxy, the
// governments and their relations, the running missions' rules, the pilot record for
// credits and cargo, the goods a plunder names), and the moves that span subsystems, which
// flight asks for and never makes itself.
struct FlightContext : UiContext {
    std::unique_ptr<ShipCatalog>& shipClasses;
    std::unique_ptr<WeaponCatalog>& weapons;
    std::unique_ptr<UpgradeCatalog>& upgrades;
    std::unique_ptr<ExplosionSets>& explosionSets;
    std::unique_ptr<StarFields>& starFields;
    std::unique_ptr<Radar>& radar;
    std::unique_ptr<MessageLog>& messages;
    std::unique_ptr<PilotRoster>& roster;
    std::unique_ptr<SpaceScene>& space;
    Pause& pause;
    std::unique_ptr<Galaxy>& galaxy;
    std::unique_ptr<Governments>& governments;
    std::unique_ptr<Relations>& relations;
    std::unique_ptr<MissionRules>& missions;
    std::unique_ptr<Pilot>& pilot;
    std::unique_ptr<CommodityTable>& commodities;
    WorldMoves& moves;
};

}  // namespace vantrell
