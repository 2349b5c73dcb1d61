/*
 * Carries out each Result kind against the shared game context: pilot credits, rank and awards,
 * the mission record, and the ships mission.ships returns for a ship id. Every execute acts at
 * once and keeps no state of its own, so a result can run whenever its mission ends.
 */
#include "missions/Results.h"

#include "catalog/WeaponCatalog.h"
#include "flight/ComputerPilots.h"
#include "flight/SpaceScene.h"
#include "missions/Mission.h"
#include "missions/MissionRecord.h"
#include "missions/MissionsContext.h"
#include "pilot/Pilot.h"

namespace vantrell {

void ResultGiveCredits::execute(Mission&, MissionsContext& game) const {
    game.pilot->credits += amount_;
    // The pilot is paid even with no space scene; the HUD event is reported only when one exists.
    if (game.space) game.space->report(GameEvent(GameEventKind::MissionPaid).worth(amount_));
}

void ResultMissionActive::execute(Mission&, MissionsContext& game) const {
    game.missionRecord->activate(plotId_);
}

void ResultMissionAvailable::execute(Mission&, MissionsContext& game) const {
    game.missionRecord->makeAvailable(plotId_);
}

void ResultGiveAward::execute(Mission&, MissionsContext& game) const {
    game.pilot->awards.push_back(std::make_unique<Award>(Award{name_, description_, picture_}));
}

void ResultRetreatShips::execute(Mission& mission, MissionsContext& game) const {
    // Acts on every ship returned for the id; when none is returned the result does nothing.
    for (Ship* ship : mission.ships(game, shipId_))
        computer_pilots::setBehaviour(game, *ship, kBehaviourFlee);
}

void ResultGiveHealthToID::execute(Mission& mission, MissionsContext& game) const {
    for (Ship* ship : mission.ships(game, shipId_)) ship->setIntegrity(integrity_);
}

void ResultGiveRank::execute(Mission&, MissionsContext& game) const {
    game.pilot->rankText = rank_;
}

// A weapon the catalogue does not have is never fitted.
void ResultGiveWeapon::execute(Mission&, MissionsContext& game) const {
    Ship* player = game.space->playerShip();
    // A missing player ship or an index outside the catalogue leaves everything unchanged; a count
    // of 0 or less adds nothing.
    if (!player || weapon_ < 0 || weapon_ >= game.weapons->count()) return;
    for (int n = 0; n < count_; ++n) player->addWeapon(weapon_, true);
    // Only a weapon that is not a gun becomes the selected missile.
    if (!game.weapons->weapon(weapon_).isGun()) player->selectedMissile = weapon_;
}

}  // namespace vantrell
