#pragma once

#include <memory>

#include "missions/DialogueGroup.h"

namespace vantrell {

struct PlotCast;

// What the story's characters say, one group per moment of the plot. Each dialogue's
// buttons lead within its own group.
namespace plot_dialogues {

std::unique_ptr<DialogueGroup> welcomeMessage(const PlotCast& cast);
std::unique_ptr<DialogueGroup> contactIntroduction(const PlotCast& cast);
std::unique_ptr<DialogueGroup> librarianThanks(const PlotCast& cast);
std::unique_ptr<DialogueGroup> robotRescueRequest(const PlotCast& cast);
std::unique_ptr<DialogueGroup> strandedRobotRepairs(const PlotCast& cast);
std::unique_ptr<DialogueGroup> helmetAndFlyers(const PlotCast& cast);
std::unique_ptr<DialogueGroup> flyersReleased(const PlotCast& cast);
std::unique_ptr<DialogueGroup> muterranPatrolHalt(const PlotCast& cast);
std::unique_ptr<DialogueGroup> contactComesAlong(const PlotCast& cast);
std::unique_ptr<DialogueGroup> robotoLogicLoop(const PlotCast& cast);
std::unique_ptr<DialogueGroup> rogueCaptainBriefing(const PlotCast& cast);
std::unique_ptr<DialogueGroup> rogueCaptainCaged(const PlotCast& cast);

}  // namespace plot_dialogues
}  // namespace vantrell
