#pragma once

#include <iosfwd>
#include <memory>
#include <string>
#include <vector>

#include "galaxy/StarSystem.h"

namespace vantrell {

struct FlightContext;
struct UiContext;
struct GalaxyData;

// An undirected quantum route between two systems, as the galaxy file lists it.
struct SystemLink {
    int a = 0;
    int b = 0;
};

// A point on the galaxy map in window pixels.
struct MapPoint {
    int x = 0;
    int y = 0;
};

// The fixed graph of star systems joined by links, read once from "data/galaxy", with the
// player's place in it, the planned route and the galaxy map's view.
class Galaxy {
public:
    static constexpr double kMinZoom = 0.75;
    static constexpr double kMaxZoom = 2.5;
    static constexpr double kMinCentreX = 100.0;
    static constexpr double kMaxCentreX = 650.0;
    static constexpr double kMinCentreY = 100.0;
    static constexpr double kMaxCentreY = 450.0;
    // Farther than this from every marker, a map click picks nothing.
    static constexpr double kPickRadius = 20.0;

    // Reads the galaxy file and builds systems, links, neighbours and government shares;
    // false with a message naming the file and the problem.
    bool load(const std::string& path, std::string& error);
    // Builds from records already read; false when their content fails the galaxy check.
    bool build(const GalaxyData& data, std::string& error);
    // Makes a system the current one with its planet pictures (entering it whole is the
    // shell's move); markEntered once its ships are in place.
    void showSystem(const UiContext& ui, int index);
    void markEntered() { entered_ = true; }
    bool systemEntered() const { return entered_; }
    // Planets and stations of the current system, with their labels.
    void drawPlanets(const FlightContext& game, double viewX, double viewY);
    void loadPlanetPictures(const UiContext& ui);
    void releasePlanetPictures();
    std::vector<int> findRoute(int from, int to);
    // system.*, jumpCount, route, destination and map.* keys for scripts and tools.
    void dump(std::ostream& out) const;

    // 0 neutral, 1 friendly, 2 enemy, as the pilot's relation reads the system's government.
    int relation(const FlightContext& game, int index) const;
    // The current system's relation as its planets' labels show it: a government offended
    // since arrival counts as an enemy too.
    int planetRelation(const FlightContext& game) const;

    // The galaxy map's transform of a map position to window pixels.
    MapPoint toScreen(double x, double y) const;
    MapPoint toScreen(const StarSystem& s) const { return toScreen(s.x, s.y); }
    // The system whose marker is nearest a window point within the pick radius, or -1.
    int nearestSystem(int screenX, int screenY) const;
    void zoomBy(double factor);
    void scrollBy(double dx, double dy);
    void centreOnCurrent();
    void centreOn(int index);
    // The system a typed name means: the one named exactly so, else the first (in galaxy order)
    // whose name starts with it, letter case aside; -1 for none or an empty text.
    int findSystem(const std::string& typed) const;
    // A left click: the picked system becomes the destination, reached from here.
    void planRouteTo(int index);
    // A right click: the route goes on from its last system to the picked one.
    void extendRouteTo(int index);
    // One link along the route; the system left behind, or -1 when the route has no next link.
    int advanceAlongRoute();

    // The galaxy map shows a mission's destination and returns to the missions, or jumps,
    // or is opened from flight to plan the route and returns to flight.
    void openMapInJumpMode();
    void openMapInMissionMode(int markedSystem);
    void openMapToPlan();

    int systemCount() const { return static_cast<int>(systems_.size()); }
    bool validSystem(int index) const { return index >= 0 && index < systemCount(); }
    StarSystem& system(int index) { return *systems_[static_cast<size_t>(index)]; }
    const StarSystem& system(int index) const { return *systems_[static_cast<size_t>(index)]; }
    StarSystem& current() { return system(currentSystem); }
    const StarSystem& current() const { return system(currentSystem); }
    // The current system's planet or station at index; nullptr before any system is entered
    // or for an index the system does not have.
    Planet* currentPlanet(int index) const;
    const std::vector<SystemLink>& links() const { return links_; }

    int currentSystem = 23;
    int destination = -1;
    std::vector<int> route;
    int jumpCount = 0;

    double zoom = 2.0;
    double centreX = 300.0;
    double centreY = 300.0;
    bool mapMissionMode = false;
    bool mapPlanMode = false;
    int mapMarkedSystem = -1;

private:
    void addLink(const SystemLink& link);
    void computeGovernmentShares(StarSystem& system);
    // The economy lays out every planet's prices here once the galaxy is read.
    void setUpPrices();
    void clampView();
    void scoreForRoute(StarSystem& system, int cost, const StarSystem& goal);

    std::vector<std::unique_ptr<StarSystem>> systems_;
    std::vector<SystemLink> links_;
    bool entered_ = false;
};

}  // namespace vantrell
