/*
 * Owns the plot missions by their place in plot, with active and available holding places in that
 * vector, and keeps civilian records and their built missions side by side, record k with mission
 * k. Activation queues the start dialogues and starts the mission. stepAll steps the active plot
 * missions and then the civilians, dropping finished ones by moving the last entry into their
 * place. Queries go through running(): the active plot missions in order, then the civilians. The
 * landing and similar questions need every one of them to agree.
 */
#include "missions/MissionManager.h"

#include <algorithm>
#include <ostream>

#include "flight/SpaceScene.h"
#include "galaxy/Galaxy.h"
#include "missions/DialogueManager.h"
#include "missions/MissionsContext.h"

namespace vantrell {

namespace {

// Entry k takes the last entry's place.
template <typename T>
void dropSwappingLast(std::vector<T>& list, int k) {
    // Order is not kept: dropping entry 1 of {a,b,c,d} gives {a,d,c}.
    list[static_cast<size_t>(k)] = std::move(list.back());
    list.pop_back();
}

bool validIndex(int index, size_t size) {
    // The sign is checked before the cast, so -1 cannot wrap into a huge size_t that passes.
    return index >= 0 && static_cast<size_t>(index) < size;
}

}  // namespace

void MissionManager::addPlotMission(std::unique_ptr<Mission> mission) {
    // The place in this vector is what the active and available lists and saved pilots refer to,
    // so the order of addition fixes those numbers.
    plot.push_back(std::move(mission));
}

int MissionManager::plotIndex(int id) const {
    for (size_t i = 0; i < plot.size(); ++i) {
        if (plot[i]->id == id) return static_cast<int>(i);
    }
    return -1;
}

void MissionManager::activate(int id) {
    const int index = plotIndex(id);
    // An id with no plot mission is ignored.
    if (index < 0) return;
    active.push_back(index);
    Mission& mission = plotMission(index);
    // The start dialogues are queued before start places the mission's ships.
    missions_->dialogues->enqueue(mission.startDialogues.get());
    mission.start(*missions_);
}

void MissionManager::makeAvailable(int id) {
    const int index = plotIndex(id);
    if (index >= 0) available.push_back(index);
}

void MissionManager::removeActive(int k) {
    dropSwappingLast(active, k);
}

void MissionManager::restorePlot(const std::vector<int>& activeList, const std::vector<int>& availableList) {
    // For a plot of 10 missions, the list {3, 12, -1} is restored as {3}.
    const auto inPlot = [&](int index) { return validIndex(index, plot.size()); };
    active.clear();
    available.clear();
    std::copy_if(activeList.begin(), activeList.end(), std::back_inserter(active), inPlot);
    std::copy_if(availableList.begin(), availableList.end(), std::back_inserter(available), inPlot);
}

void MissionManager::addCivilian(std::unique_ptr<CivilianMission> record) {
    // The start dialogues pointer is read before the move below, since mission is empty
    // afterwards. The group itself stays where it is.
    auto mission = toMission(*record, *missions_);
    // The counter only grows, giving 1000000, 1000001 and so on, so no two civilian missions added
    // since construction share an owner.
    mission->shipOwner = nextCivilianOwner_++;
    const DialogueGroup* startDialogues = mission->startDialogues.get();
    civilianRecords.push_back(std::move(record));
    civilianMissions.push_back(std::move(mission));
    missions_->dialogues->enqueue(startDialogues);
}

void MissionManager::removeCivilian(int k) {
    if (!validIndex(k, civilianMissions.size())) return;
    // Both vectors are dropped at the same k, so record k stays paired with mission k.
    dropSwappingLast(civilianRecords, k);
    dropSwappingLast(civilianMissions, k);
}

void MissionManager::removeAllCivilian() {
    civilianRecords.clear();
    civilianMissions.clear();
}

// The lists are read anew on every test: results may activate plot missions, which are then
// stepped in the same pass.
void MissionManager::stepAll() {
    MissionsContext& game = *missions_;
    size_t k = 0;
    // k advances only when nothing was removed, because removal moves the last entry into slot k
    // and that entry must still be stepped. For example, with {4,7,9}, if 4 ends then 9 takes slot
    // 0 and is stepped next.
    while (k < active.size()) {
        Mission& mission = plotMission(active[k]);
        if (mission.step(game)) {
            game.trace.line("RemoveActivePlotMission Start, ID: " + std::to_string(mission.id));
            removeActive(static_cast<int>(k));
        } else {
            ++k;
        }
    }
    k = 0;
    // The civilian missions are handled the same way, with a record and mission pair swapped in as
    // one.
    while (k < civilianMissions.size()) {
        if (civilianMissions[k]->step(game)) {
            removeCivilian(static_cast<int>(k));
        } else {
            ++k;
        }
    }
}

void MissionManager::startAll() {
    MissionsContext& game = *missions_;
    for (Mission* mission : running()) mission->start(game);
}

void MissionManager::targetMarkedShip() {
    MissionsContext& game = *missions_;
    SpaceScene& scene = *game.space;
    Ship* player = scene.playerShip();
    if (!player) return;
    // The first marked ship in scene order is targeted, skipping the player's own ship.
    for (const auto& ship : scene.ships()) {
        if (ship.get() != player && ship->missionMarker) {
            player->setTarget(ship.get());
            return;
        }
    }
}

std::vector<Mission*> MissionManager::running() const {
    std::vector<Mission*> missions;
    for (int index : active) missions.push_back(plot[static_cast<size_t>(index)].get());
    for (const auto& mission : civilianMissions) missions.push_back(mission.get());
    return missions;
}

bool MissionManager::allowsLanding() const {
    // allAllow stops at the first refusal; with no running missions every question answers true.
    return allAllow(&Mission::allowsLanding);
}

bool MissionManager::allowsLeaping() const {
    return allAllow(&Mission::allowsLeaping);
}

bool MissionManager::allowsHostileAttacks() const {
    return allAllow(&Mission::allowsHostileAttacks);
}

bool MissionManager::allowsArrivals() const {
    return allAllow(&Mission::allowsArrivals);
}

bool MissionManager::allowsNormalTraffic() const {
    return allAllow(&Mission::allowsNormalTraffic);
}

bool MissionManager::isMissionDestination(const Planet& planet) const {
    const Galaxy* galaxy = missions_->galaxy.get();
    // Without a galaxy, no planet can be a destination.
    if (!galaxy) return false;
    const auto leadsTo = [&](const Mission* mission) {
        const Location* to = mission->destination.get();
        // Only a planet destination in a valid system, with its planet index in range, can match.
        // The match is by address, so it must be this very Planet object.
        if (!to || to->kind != Location::kPlanet || !galaxy->validSystem(to->system)) return false;
        const auto& planets = galaxy->system(to->system).planets;
        return validIndex(to->planet, planets.size()) &&
               planets[static_cast<size_t>(to->planet)].get() == &planet;
    };
    const std::vector<Mission*> missions = running();
    return std::any_of(missions.begin(), missions.end(), leadsTo);
}

std::vector<int> MissionManager::destinationSystems() const {
    return destinations(false);
}

std::vector<int> MissionManager::runningDestinations() const {
    return destinations(true);
}

std::vector<int> MissionManager::destinations(bool evenUnshown) const {
    std::vector<int> systems;
    const auto mark = [&](const Mission& mission) {
        if (!mission.destination) return;
        const int system = mission.destination->system;
        // The linear search keeps each system once, at its first place. A civilian mission to 5
        // and plot missions to 5 and 8 give {5,8}.
        if (std::find(systems.begin(), systems.end(), system) == systems.end()) systems.push_back(system);
    };
    for (const auto& mission : civilianMissions) mark(*mission);
    for (int index : active) {
        const Mission& mission = *plot[static_cast<size_t>(index)];
        // Civilian destinations are always marked; plot ones only when shown on the map, unless
        // evenUnshown.
        if (evenUnshown || mission.showOnMap) mark(mission);
    }
    return systems;
}

int MissionManager::cargoTons() const {
    int tons = 0;
    // A mission without cargo adds nothing.
    for (const Mission* mission : running()) tons += mission->cargo ? mission->cargo->tons : 0;
    return tons;
}

std::string MissionManager::cargoText() const {
    std::string text;
    for (const Mission* mission : running()) {
        // Each cargo text is preceded by a newline, so the result is empty with no cargo and
        // otherwise starts with a newline.
        if (mission->cargo) text += "\n" + mission->cargo->text;
    }
    return text;
}

std::vector<ListedMission> MissionManager::listedMissions() const {
    std::vector<ListedMission> listed;
    for (size_t k = 0; k < civilianMissions.size(); ++k) {
        const Mission& mission = *civilianMissions[k];
        // The civilian index lets the info screen cancel the mission by its place.
        listed.push_back({mission.title, mission.description, static_cast<int>(k)});
    }
    for (int index : active) {
        const Mission& mission = *plot[static_cast<size_t>(index)];
        // Unlisted plot missions are skipped, and -1 marks the listed ones as not cancellable.
        if (mission.listed) listed.push_back({mission.title, mission.description, -1});
    }
    return listed;
}

void MissionManager::dump(std::ostream& out) const {
    out << "missions.active=";
    for (size_t k = 0; k < active.size(); ++k)
        out << (k ? "," : "") << plot[static_cast<size_t>(active[k])]->id;
    out << '\n';
    out << "missions.civilian=";
    // Civilian titles are separated by " | ".
    for (int k = 0; k < civilianCount(); ++k) out << (k ? " | " : "") << civilianRecord(k).title;
    out << '\n';
}

}  // namespace vantrell
