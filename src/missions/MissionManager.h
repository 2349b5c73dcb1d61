#pragma once

#include <memory>
#include <vector>

#include "missions/CivilianMission.h"
#include "missions/Mission.h"
#include "missions/MissionRecord.h"
#include "missions/MissionRules.h"

namespace vantrell {

struct MissionsContext;

// Owns every mission: the plot, built once at world set-up and kept whole (progress is the
// list of active plot missions), and the running civilian missions with their records. It
// steps them each flying frame, starts them on system entry and answers for all of them.
class MissionManager final : public MissionRules, public MissionRecord {
public:
    // Civilian missions mark their ships from here on, clear of every plot id.
    static constexpr int kFirstCivilianOwner = 1000000;
    // World set-up activates it once the plot is built.
    static constexpr int kOpeningPlotMission = 90;

    explicit MissionManager(MissionsContext& game) : missions_(&game) {}

    // World set-up hands over the plot missions in order before activating the first.
    void addPlotMission(std::unique_ptr<Mission> mission);
    Mission& plotMission(int index) { return *plot[static_cast<size_t>(index)]; }
    Mission& civilianMission(int k) { return *civilianMissions[static_cast<size_t>(k)]; }
    void removeActive(int k);

    bool allowsLanding() const override;
    bool allowsLeaping() const override;
    bool allowsHostileAttacks() const override;
    bool allowsArrivals() const override;
    bool allowsNormalTraffic() const override;
    bool isMissionDestination(const Planet& planet) const override;
    std::vector<int> destinationSystems() const override;
    std::vector<int> runningDestinations() const override;
    int cargoTons() const override;
    std::string cargoText() const override;

    void startAll() override;
    void targetMarkedShip() override;
    void stepAll() override;

    bool hasPlotMission(int id) const override { return plotIndex(id) >= 0; }
    void activate(int id) override;
    void makeAvailable(int id) override;
    int plotCount() const override { return static_cast<int>(plot.size()); }
    const std::vector<int>& activePlot() const override { return active; }
    const std::vector<int>& availablePlot() const override { return available; }
    void restorePlot(const std::vector<int>& activeList, const std::vector<int>& availableList) override;

    void addCivilian(std::unique_ptr<CivilianMission> record) override;
    int civilianCount() const override { return static_cast<int>(civilianMissions.size()); }
    const CivilianMission& civilianRecord(int k) const override {
        return *civilianRecords[static_cast<size_t>(k)];
    }
    void removeCivilian(int k) override;
    void removeAllCivilian() override;

    std::vector<ListedMission> listedMissions() const override;

    void dump(std::ostream& out) const override;

    std::vector<std::unique_ptr<Mission>> plot;
    std::vector<int> active;
    std::vector<int> available;
    std::vector<std::unique_ptr<Mission>> civilianMissions;
    std::vector<std::unique_ptr<CivilianMission>> civilianRecords;

private:
    // The systems of the civilian missions and the active plot missions (only those the plot
    // shows on the map, unless evenUnshown), each once, in that order.
    std::vector<int> destinations(bool evenUnshown) const;
    // The place in the plot of the first mission with the id, or -1.
    int plotIndex(int id) const;
    // The active plot missions in active order, then the civilian missions.
    std::vector<Mission*> running() const;
    // False at the first running mission that refuses.
    template <typename Question>
    bool allAllow(Question question) const {
        for (Mission* mission : running()) {
            if (!(mission->*question)(*missions_)) return false;
        }
        return true;
    }

    MissionsContext* missions_;
    int nextCivilianOwner_ = kFirstCivilianOwner;
};

}  // namespace vantrell
