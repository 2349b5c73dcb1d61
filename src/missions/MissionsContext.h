#pragma once

#include <memory>

#include "flight/FlightContext.h"

namespace vantrell {

class MissionBoard;
class DialogueManager;
class MissionRecord;

// What missions may touch: flight's view of the world (placing ships, the scene, the
// catalogues, the galaxy, the pilot record) and their own dialogue queue, offer board and
// record (the plot's and the civilian missions' lists).
struct MissionsContext : FlightContext {
    std::unique_ptr<DialogueManager>& dialogues;
    std::unique_ptr<MissionBoard>& missionBoard;
    MissionRecord*& missionRecord;
};

}  // namespace vantrell
