/*
 * Runs one mission. start spawns the ship group that fits the current system and gets the
 * mission's ships moving. step tests the success conditions, then the failure conditions, and runs
 * the matching results. The allows* queries tell callers whether landing, leaping, traffic and
 * hostile attacks are permitted where the player is. Ships belong to the mission by owner number
 * and ship id.
 */
#include "missions/Mission.h"

#include <algorithm>

#include "flight/ComputerPilots.h"
#include "flight/SpaceScene.h"
#include "media/GameRandom.h"
#include "missions/DialogueManager.h"
#include "missions/MissionsContext.h"

namespace vantrell {

namespace {

std::string withRandomDigit(const std::string& text, GameRandom& random) {
    // Appends one digit 0-9 drawn from the game's random source.
    return text + std::to_string(random.draw() % 10);
}

// A group answers for its flag only when it exists.
bool groupSays(const std::shared_ptr<ShipGroup>& group, bool ShipGroup::*flag, bool withoutGroup) {
    // Reads a bool member of the group through a member pointer, falling back to withoutGroup when
    // there is no group.
    return group ? (*group).*flag : withoutGroup;
}

}  // namespace

Mission::Mission(int id, GameRandom& random)
    : id(id),
      title(withRandomDigit("No Name ", random)),
      description(withRandomDigit("No Description ", random)),
      isPlot(id != kCivilianId),
      shipOwner(id) {}

Mission::~Mission() = default;

bool Mission::inStartSystem(const MissionsContext& game) const {
    return startLocation && startLocation->isCurrentSystem(game);
}

bool Mission::inDestinationSystem(const MissionsContext& game) const {
    return destination && destination->isCurrentSystem(game);
}

bool Mission::destinationReached(const MissionsContext& game) const {
    return destination && destination->reached(game);
}

std::vector<Ship*> Mission::ships(const MissionsContext& game, int shipId) const {
    std::vector<Ship*> owned;
    for (const auto& ship : game.space->ships()) {
        // Only ships in the current scene are seen, so the mission's ships in other systems never
        // appear here.
        if (ship->mission.owner == shipOwner && ship->mission.shipId == shipId) owned.push_back(ship.get());
    }
    return owned;
}

void Mission::start(MissionsContext& game) {
    const bool atStart = inStartSystem(game);
    const bool atDestination = inDestinationSystem(game);
    // When the player is in a system that is both start and destination, both groups spawn; the
    // elsewhere group spawns only when the player is in neither.
    if (atStart || atDestination) {
        if (atStart && shipsAtStart) shipsAtStart->spawn(*this, game);
        if (atDestination && shipsAtDestination) shipsAtDestination->spawn(*this, game);
    } else if (shipsElsewhere) {
        shipsElsewhere->spawn(*this, game);
    }
    for (const auto& ship : game.space->ships()) {
        if (game.space->isPlayer(ship.get()) || ship->mission.owner != shipOwner) continue;
        const int behaviour = ship->computerPilot.behaviour;
        // Ships already arriving or fleeing keep that behaviour; each other non-player ship of
        // this mission in the scene gets one chosen.
        if (behaviour != kBehaviourArrive && behaviour != kBehaviourFlee)
            computer_pilots::chooseBehaviour(game, *ship);
    }
}

bool Mission::step(MissionsContext& game) {
    const auto holds = [&](const std::unique_ptr<Condition>& c) { return c->test(*this, game); };
    // all_of on an empty list is true, so a mission without success conditions succeeds on its
    // first step; success is tested first, so it wins when a failure condition holds too.
    if (std::all_of(successConditions.begin(), successConditions.end(), holds)) {
        // Completion dialogues are queued before the results run; the queue ignores a missing
        // group.
        game.dialogues->enqueue(completionDialogues.get());
        runResults(successResults, game);
        return true;
    }
    if (std::any_of(failureConditions.begin(), failureConditions.end(), holds)) {
        runResults(failureResults, game);
        return true;
    }
    return false;
}

void Mission::runResults(const std::vector<std::unique_ptr<Result>>& results, MissionsContext& game) {
    for (const auto& result : results) result->execute(*this, game);
}

bool Mission::sameSystemAtBothEnds() const {
    return startLocation && destination && startLocation->system == destination->system;
}

bool Mission::allowsLanding(const MissionsContext& game) {
    return permits(game, &Mission::mayLandAtStart, &Mission::mayLandAtDestination, mayLandElsewhere);
}

bool Mission::allowsLeaping(const MissionsContext& game) {
    // Leaping is always permitted outside the start and destination systems.
    return permits(game, &Mission::mayLeapAtStart, &Mission::mayLeapAtDestination, true);
}

bool Mission::permits(const MissionsContext& game, bool Mission::*atStart, bool Mission::*atDestination,
                      bool elsewhere) {
    // When both ends share a system, that system must permit the action at both ends, or both
    // flags are cleared for good, which is why these queries are not const. For example, landing
    // allowed at the start but not at the destination turns both off.
    if (sameSystemAtBothEnds() && !(this->*atStart && this->*atDestination)) {
        this->*atStart = false;
        this->*atDestination = false;
    }
    if (inStartSystem(game)) return this->*atStart;
    if (inDestinationSystem(game)) return this->*atDestination;
    return elsewhere;
}

bool Mission::allowsNormalTraffic(const MissionsContext& game) const {
    return trafficAllowed(game, &ShipGroup::suppressNormalTraffic);
}

bool Mission::allowsArrivals(const MissionsContext& game) const {
    return trafficAllowed(game, &ShipGroup::suppressArrivals);
}

bool Mission::trafficAllowed(const MissionsContext& game, bool ShipGroup::*suppress) const {
    const bool atStart = inStartSystem(game);
    const bool atDestination = inDestinationSystem(game);
    if (!atStart && !atDestination) return !groupSays(shipsElsewhere, suppress, false);
    // A missing group never suppresses; in a system that is both ends, either group can suppress
    // traffic.
    if (atStart && groupSays(shipsAtStart, suppress, false)) return false;
    if (!atDestination) return true;
    return !groupSays(shipsAtDestination, suppress, false);
}

bool Mission::allowsHostileAttacks(const MissionsContext& game) const {
    // Without a group, hostiles may attack at the start and elsewhere but not at the destination;
    // when both ends share the system, the start group decides.
    if (inStartSystem(game)) return groupSays(shipsAtStart, &ShipGroup::hostilesMayAttack, true);
    if (inDestinationSystem(game)) return groupSays(shipsAtDestination, &ShipGroup::hostilesMayAttack, false);
    return groupSays(shipsElsewhere, &ShipGroup::hostilesMayAttack, true);
}

Mission& Mission::addSuccessCondition(std::unique_ptr<Condition> condition) {
    successConditions.push_back(std::move(condition));
    return *this;
}

Mission& Mission::addFailureCondition(std::unique_ptr<Condition> condition) {
    failureConditions.push_back(std::move(condition));
    return *this;
}

Mission& Mission::addSuccessResult(std::unique_ptr<Result> result) {
    successResults.push_back(std::move(result));
    return *this;
}

Mission& Mission::addFailureResult(std::unique_ptr<Result> result) {
    failureResults.push_back(std::move(result));
    return *this;
}

}  // namespace vantrell
