/*
 * Builds the plot's cast once from the pilot roster and the data paths. Each character's ship name
 * is copied from its named pilot, and each picture is resolved to a full path.
 */
#include "missions/PlotCast.h"

#include "flight/PilotRoster.h"
#include "missions/MissionsContext.h"
#include "shell/DataManifest.h"

namespace vantrell {

// game.roster must point at the loaded roster, because every name is read here and never again.
PlotCast::PlotCast(const MissionsContext& game)
    : contact(game.roster->namedPilot(kContactPilot).shipName),
      strandedRobot(game.roster->namedPilot(kStrandedRobotPilot).shipName),
      roboto(game.roster->namedPilot(kRobotoPilot).shipName),
      rogueCaptain(game.roster->namedPilot(kRogueCaptainPilot).shipName),
      escort(game.roster->namedPilot(kEscortPilot).shipName),
      contactPicture(game.paths.art(art::kContactPortrait)),
      librarianPicture(game.paths.art("librarian.jpg")),
      strandedRobotPicture(game.paths.art("sadrobotbridge.jpg")),
      robotoPicture(game.paths.art("angryrobotbridge.jpg")),
      patrolPicture(game.paths.art("muterranpilot.jpg")),
      flyersPicture(game.paths.art("dropingflyers.jpg")),
      rogueCaptainPicture(game.paths.art(art::kRogueCaptainPortrait)),
      noPicture(game.paths.genericShipPicture) {}

}  // namespace vantrell
