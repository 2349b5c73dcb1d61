#pragma once

#include <memory>
#include <string>

#include "missions/CivilianMission.h"

namespace vantrell {

// A civilian delivery of the tons from the first port of one system to the first port of
// another, paying tons × 100 + 1500, as the tests' running or offered mission.
inline std::unique_ptr<CivilianMission> deliveryRecord(int tons, int fromSystem, int toSystem,
                                                       const std::string& title) {
    auto m = std::make_unique<CivilianMission>();
    m->kind = CivilianMission::kDelivery;
    m->fromSystem = fromSystem;
    m->fromPlanet = 0;
    m->toSystem = toSystem;
    m->toPlanet = 0;
    m->cargoTons = tons;
    m->cargoText = std::to_string(tons) + " tons of Tiny Hats";
    m->payment = tons * 100 + 1500;
    m->jumps = 1;
    m->title = title;
    m->briefing = "Take the hats.";
    m->completionText = "Thanks for the hats.";
    return m;
}

}  // namespace vantrell
