#pragma once

#include <memory>

#include "missions/ShipGroup.h"

namespace vantrell::plot_ship_groups {

// The ships the plot puts into space, one group per scene of the story.

// A Roboto left behind in Jasencor, barely holding together.
std::shared_ptr<ShipGroup> strandedRobot();
// Two pirates who leap in on the rescue.
std::shared_ptr<ShipGroup> pirateAmbush();
// Four Muterran patrol ships who leap in over Cassidarius after the flyer drop.
std::shared_ptr<ShipGroup> muterranPatrol();
// The contact flying beside the player on the way to Rosaka.
std::shared_ptr<ShipGroup> contactAlongside();
// The Roboto fighter in Rosaka and the contact leaping in to wear it down.
std::shared_ptr<ShipGroup> robotoCapture();
// The captured Roboto, taken over so that anyone may now destroy it.
std::shared_ptr<ShipGroup> destroyableRoboto(int captureMission);
// The rogue captain waiting in Alavin.
std::shared_ptr<ShipGroup> rogueCaptain();
// The disabled captain held still while his two escorts leap in and close on him.
std::shared_ptr<ShipGroup> escortsArrive(int captainMission);
// The captain and his escorts taken over once more, the escorts following him out.
std::shared_ptr<ShipGroup> escortsLeave(int rendezvousMission);

}  // namespace vantrell::plot_ship_groups
