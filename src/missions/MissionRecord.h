#pragma once

#include <iosfwd>
#include <memory>
#include <string>
#include <vector>

namespace vantrell {

struct CivilianMission;

// A running mission as the mission info screen lists it.
struct ListedMission {
    std::string title;
    std::string description;
    int civilianIndex = -1;  // its place among the civilian missions; -1 for a plot mission
};

// The record side of the running missions: the moments they act (a system entered, each
// flying frame), the plot's lists and the civilian missions that the shell's moves, the
// board, the info screen, the results and the pilot file work on.
class MissionRecord {
public:
    virtual ~MissionRecord() = default;

    // A system was entered and cleared: the running missions place their ships.
    virtual void startAll() = 0;
    // The player's ship targets the first marked mission ship, if any.
    virtual void targetMarkedShip() = 0;
    // Once per flying frame: every running mission tests its conditions.
    virtual void stepAll() = 0;

    // The plot: missions are named by id; the saved lists hold their places in the plot.
    virtual bool hasPlotMission(int id) const = 0;
    virtual void activate(int id) = 0;
    virtual void makeAvailable(int id) = 0;
    virtual int plotCount() const = 0;
    virtual const std::vector<int>& activePlot() const = 0;
    virtual const std::vector<int>& availablePlot() const = 0;
    // A loaded pilot's lists; places outside the plot are dropped.
    virtual void restorePlot(const std::vector<int>& active, const std::vector<int>& available) = 0;

    // Civilian missions: the record is kept and its running mission built from it.
    virtual void addCivilian(std::unique_ptr<CivilianMission> record) = 0;
    virtual int civilianCount() const = 0;
    virtual const CivilianMission& civilianRecord(int k) const = 0;
    // Cancelled or completed: gone without payment.
    virtual void removeCivilian(int k) = 0;
    virtual void removeAllCivilian() = 0;

    // The running civilian missions, then the listed active plot missions.
    virtual std::vector<ListedMission> listedMissions() const = 0;

    // missions.* keys for scripts and tools.
    virtual void dump(std::ostream& out) const = 0;
};

}  // namespace vantrell
