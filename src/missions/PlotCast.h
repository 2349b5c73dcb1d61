#pragma once

#include <string>

namespace vantrell {

struct MissionsContext;

// The story's characters as the player meets them: the ship names they fly under in space
// (so a dialogue's caption matches the ship on the HUD) and the pictures their dialogues show
// (full paths). The named pilots they fly are fixed here once for the whole plot.
struct PlotCast {
    static constexpr int kRogueCaptainPilot = 36;
    static constexpr int kEscortPilot = 37;
    static constexpr int kPatrolPilot = 42;
    static constexpr int kRobotoPilot = 48;  // the Roboto captured in Rosaka
    static constexpr int kStrandedRobotPilot = 49;
    static constexpr int kWeakPiratePilot = 50;
    static constexpr int kContactPilot = 51;

    explicit PlotCast(const MissionsContext& game);

    std::string contact;
    std::string strandedRobot;
    std::string roboto;
    std::string rogueCaptain;
    std::string escort;

    std::string contactPicture;
    std::string librarianPicture;
    std::string strandedRobotPicture;
    std::string robotoPicture;
    std::string patrolPicture;
    std::string flyersPicture;
    std::string rogueCaptainPicture;
    // Type 0 dialogues show no picture; they keep the generic one.
    std::string noPicture;
};

}  // namespace vantrell
