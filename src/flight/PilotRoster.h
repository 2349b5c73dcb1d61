#pragma once

#include <vector>

#include "flight/Fleet.h"
#include "flight/NamedPilot.h"
#include "flight/PilotTemplate.h"

namespace vantrell {

// Owns the pilot templates, the named pilots, the fixed fleets and the pirate fleets. All four
// lists are referred to by position from missions and files, so their order is fixed. Built at
// start-up after the weapon and ship class catalogues.
class PilotRoster {
public:
    // weaponCount sizes every template's weapon list; governmentCount bounds the weight sums.
    PilotRoster(int weaponCount, int governmentCount);

    int templateCount() const { return static_cast<int>(templates_.size()); }
    int namedPilotCount() const { return static_cast<int>(namedPilots_.size()); }
    int fleetCount() const { return static_cast<int>(fleets_.size()); }
    int pirateFleetCount() const { return static_cast<int>(pirateFleets_.size()); }
    bool validTemplate(int index) const { return index >= 0 && index < templateCount(); }

    const PilotTemplate& pilotTemplate(int index) const { return templates_[index]; }
    const NamedPilot& namedPilot(int index) const { return namedPilots_[index]; }
    const Fleet& fleet(int index) const { return fleets_[index]; }
    const Fleet& pirateFleet(int index) const { return pirateFleets_[index]; }
    const std::vector<PilotTemplate>& templates() const { return templates_; }

    // Sum of the members' values, truncated to an integer after each member.
    int fleetWorth(const Fleet& fleet) const { return fleetWorth(fleet, templates_); }
    // Members that name no template count nothing.
    static int fleetWorth(const Fleet& fleet, const std::vector<PilotTemplate>& templates);

    // Divides each weight by the sum over its government. A government whose weights sum to 0
    // keeps them at 0; templates of a government outside [0, governmentCount) are left alone.
    static void normaliseWeights(std::vector<PilotTemplate>& templates, int governmentCount);

private:
    void addTemplates(int weaponCount);
    void addNamedPilots();
    void addFleets();
    void addPirateFleets();

    std::vector<PilotTemplate> templates_;
    std::vector<NamedPilot> namedPilots_;
    std::vector<Fleet> fleets_;
    std::vector<Fleet> pirateFleets_;
};

}  // namespace vantrell
