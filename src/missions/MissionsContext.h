#pragma once

#include <memory>

#include "flight/FlightContext.h"

namespace vantrell {

class MissionBoard;
class DialogueManager;

// What missions may touch: flight's view of the world (placing ships, the scene, the
// catalogues, the galaxy, the pilot record) and their own dialogue queue and offer board.
struct MissionsContext : FlightContext {
    std::unique_ptr<DialogueManager>& dialogues;
    std::unique_ptr<MissionBoard>& missionBoard;
};

}  // namespace vantrell
