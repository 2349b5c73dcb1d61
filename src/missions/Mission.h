#pragma once

#include <memory>
#include <string>
#include <vector>

#include "missions/Conditions.h"
#include "missions/DialogueGroup.h"
#include "missions/Location.h"
#include "missions/MissionCargo.h"
#include "missions/Results.h"
#include "missions/ShipGroup.h"

namespace vantrell {

struct MissionsContext;
class GameRandom;
class Ship;

// One mission, plot or civilian, built complete before its manager runs it: where it starts
// and leads, the tests that end it, what it does then, the dialogues and ships it brings,
// its cargo and where it forbids landing or leaping.
class Mission {
public:
    static constexpr int kCivilianId = -1;

    // Title and description start as placeholders ending in a random digit.
    Mission(int id, GameRandom& random);
    ~Mission();
    Mission(const Mission&) = delete;
    Mission& operator=(const Mission&) = delete;

    // Places the ship groups for the current system, then sends the mission's ships, except
    // those arriving or retreating, about their business afresh.
    void start(MissionsContext& game);
    // True when the mission ends this frame: on success its completion dialogues are queued
    // and its success results run; on failure its failure results run.
    bool step(MissionsContext& game);

    // Where both ends share a system, a landing or leap forbidden at one end is forbidden at
    // both from the first question on.
    bool allowsLanding(const MissionsContext& game);
    bool allowsLeaping(const MissionsContext& game);
    bool allowsNormalTraffic(const MissionsContext& game) const;
    bool allowsArrivals(const MissionsContext& game) const;
    bool allowsHostileAttacks(const MissionsContext& game) const;

    bool inStartSystem(const MissionsContext& game) const;
    bool inDestinationSystem(const MissionsContext& game) const;
    bool destinationReached(const MissionsContext& game) const;
    // The ships of the current system this mission owns with that ship id.
    std::vector<Ship*> ships(const MissionsContext& game, int shipId) const;

    Mission& addSuccessCondition(std::unique_ptr<Condition> condition);
    Mission& addFailureCondition(std::unique_ptr<Condition> condition);
    Mission& addSuccessResult(std::unique_ptr<Result> result);
    Mission& addFailureResult(std::unique_ptr<Result> result);

    int id;
    std::string title;
    std::string description;
    bool showOnMap = true;
    bool listed = true;
    bool isPlot;
    bool mayLeapAtStart = true;
    bool mayLandAtStart = true;
    bool mayLeapAtDestination = true;
    bool mayLandAtDestination = true;
    bool mayLandElsewhere = true;
    int jumps = 0;
    double payment = 0.0;
    std::unique_ptr<Location> startLocation;
    std::unique_ptr<Location> destination;
    std::unique_ptr<DialogueGroup> startDialogues;
    std::unique_ptr<DialogueGroup> completionDialogues;
    // The three slots may share one group.
    std::shared_ptr<ShipGroup> shipsAtStart;
    std::shared_ptr<ShipGroup> shipsElsewhere;
    std::shared_ptr<ShipGroup> shipsAtDestination;
    std::unique_ptr<MissionCargo> cargo;
    std::vector<std::unique_ptr<Condition>> successConditions;
    std::vector<std::unique_ptr<Condition>> failureConditions;
    std::vector<std::unique_ptr<Result>> successResults;
    std::vector<std::unique_ptr<Result>> failureResults;
    // The owner number its ships carry: the id of a plot mission; the manager gives each
    // civilian mission one no other running mission has.
    int shipOwner;

private:
    bool sameSystemAtBothEnds() const;
    // The landing or leaping flag of the end the player is at, after the collapse.
    bool permits(const MissionsContext& game, bool Mission::*atStart, bool Mission::*atDestination,
                 bool elsewhere);
    // Whether the group of the end the player is at leaves this kind of traffic alone.
    bool trafficAllowed(const MissionsContext& game, bool ShipGroup::*suppress) const;
    void runResults(const std::vector<std::unique_ptr<Result>>& results, MissionsContext& game);
};

}  // namespace vantrell
