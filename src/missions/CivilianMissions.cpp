/*
 * Hooks the civilian missions into the game shell: setUp builds the board and installs its two
 * screens, tearDown drops the board, and dump writes the running civilian missions' titles for the
 * dump output.
 */
#include "missions/CivilianMissions.h"

#include <ostream>

#include "missions/CivilianMission.h"
#include "missions/MissionBoard.h"
#include "missions/MissionBoardScreen.h"
#include "missions/MissionInfoScreen.h"
#include "missions/MissionRules.h"
#include "shell/Game.h"

namespace vantrell::civilian {

void setUp(Game& game) {
    // The board has to exist first because the board screen is handed a reference to it.
    game.missionBoard = std::make_unique<MissionBoard>();
    game.screens.install(kStateMissionBoard, std::make_unique<MissionBoardScreen>(game, *game.missionBoard));
    game.screens.install(kStateMissionInfo, std::make_unique<MissionInfoScreen>(game));
}

void tearDown(Game& game) {
    game.missionBoard.reset();
}

void dump(const Game& game, std::ostream& out) {
    out << "missions.civilian=";
    for (int k = 0; k < game.missions->civilianCount(); ++k)
        out << (k ? " | " : "") << game.missions->civilianRecord(k).title;
    out << '\n';
}

}  // namespace vantrell::civilian
