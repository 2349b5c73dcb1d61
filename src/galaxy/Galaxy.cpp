/*
 * Builds the star-system graph from galaxy file records and keeps the player's current system, the
 * planned route and the galaxy map's view. load reads the file through GalaxyFile, and build
 * validates the records with GalaxyCheck before creating systems and planets. It then adds links
 * to both ends' neighbour lists and computes government shares, which read neighbours'
 * governments, so they come after all links. Prices come last. findRoute is an A* search whose
 * scratch values (cost, estimate, parent) live on each StarSystem and are overwritten by every
 * search. The map view functions keep zoom and centre within the class's limits.
 */
#include "galaxy/Galaxy.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <ostream>

#include "economy/CommodityTable.h"
#include "economy/PriceModel.h"
#include "flight/FlightContext.h"
#include "flight/SpaceScene.h"
#include "galaxy/GalaxyCheck.h"
#include "galaxy/GalaxyFile.h"
#include "galaxy/Governments.h"
#include "galaxy/Relations.h"
#include "media/Font.h"
#include "media/NumberFormat.h"

namespace vantrell {

namespace {

// Labels that blink go dark in every odd 250 ms period. Example: clock 600 gives period 2, so the
// label shows.
constexpr double kLabelBlinkMs = 250.0;
constexpr double kMapMiddleX = 500.0;
constexpr double kMapMiddleY = 300.0;

// Any relation other than friendly or enemy is drawn blue.
Colour labelColour(int relation) {
    switch (relation) {
        case Relations::kFriendly:
            return colourDarkGreen;
        case Relations::kEnemy:
            return colourRed;
        default:
            return colourBlue;
    }
}

// Without a player ship, the player is treated as independent.
int relationTo(const FlightContext& game, int government, bool countRecentOffence) {
    const Ship* player = game.space->playerShip();
    return game.relations->towardsPlayer(government, player ? player->government : kGovernmentIndependent,
                                         countRecentOffence);
}

}  // namespace

// File errors already name the path through GalaxyFile; build errors get the path added here.
bool Galaxy::load(const std::string& path, std::string& error) {
    GalaxyData data;
    if (!GalaxyFile::read(path, data, error)) return false;
    if (!build(data, error)) {
        error = path + ": " + error;
        return false;
    }
    return true;
}

bool Galaxy::build(const GalaxyData& data, std::string& error) {
    // Cleared before validation, so a failed build leaves no systems or links.
    systems_.clear();
    links_.clear();
    if (!GalaxyCheck::validate(data, error)) return false;
    for (size_t i = 0; i < data.systems.size(); ++i) {
        const GalaxySystem& record = data.systems[i];
        auto system = std::make_unique<StarSystem>();
        system->name = record.name;
        system->government = record.government;
        system->x = record.x;
        system->y = record.y;
        system->techLevel = record.techLevel;
        system->traffic = record.traffic;
        system->independentShare = record.independentShare;
        system->pirateShare = record.pirateShare;
        for (const GalaxyPlanet& p : record.planets) {
            auto planet = std::make_unique<Planet>();
            planet->type = p.type;
            planet->name = p.name;
            planet->marketSize = p.marketSize;
            planet->x = p.x;
            planet->y = p.y;
            planet->imageFile = p.imageFile;
            planet->width = p.width;
            planet->height = p.height;
            system->planets.push_back(std::move(planet));
        }
        systems_.push_back(std::move(system));
    }
    // Link indices were checked by GalaxyFile against the system count.
    for (const GalaxyLink& link : data.links) addLink(SystemLink{link.a, link.b});
    for (auto& system : systems_) computeGovernmentShares(*system);
    setUpPrices();
    return true;
}

void Galaxy::setUpPrices() {
    PriceModel(CommodityTable()).setUpPrices(*this);
}

// Both ends learn of each other. A repeated link gives a repeated neighbour, which then counts
// twice in the shares.
void Galaxy::addLink(const SystemLink& link) {
    links_.push_back(link);
    system(link.a).neighbours.push_back(link.b);
    system(link.b).neighbours.push_back(link.a);
}

// Whatever the independent and pirate shares leave is cut into neighbours + 2 parts. Each
// neighbour's government gets one part and the system's own government gets two. Example: 0.1 and
// 0.1 with two neighbours give 0.8 / 4 = 0.2 per part, so the own government gets 0.4.
void Galaxy::computeGovernmentShares(StarSystem& s) {
    const double share =
        (1.0 - s.independentShare - s.pirateShare) / static_cast<double>(s.neighbours.size() + 2);
    s.governmentShares.assign(kGovernmentCount, 0.0);
    for (int n : s.neighbours) s.governmentShares[static_cast<size_t>(system(n).government)] += share;
    s.governmentShares[static_cast<size_t>(s.government)] += 2 * share;
    s.governmentShares[kGovernmentIndependent] += s.independentShare;
    s.governmentShares[kGovernmentPirate] += s.pirateShare;
}

void Galaxy::showSystem(const UiContext& ui, int index) {
    // Released before currentSystem changes, because release works on current().
    releasePlanetPictures();
    currentSystem = index;
    loadPlanetPictures(ui);
}

void Galaxy::loadPlanetPictures(const UiContext& ui) {
    for (auto& planet : current().planets) {
        planet->picture = std::make_unique<Picture>(ui.kit);
        planet->picture->load(ui.paths.art(planet->imageFile));
    }
}

void Galaxy::releasePlanetPictures() {
    // An invalid index, as before any system is shown, releases nothing.
    if (!validSystem(currentSystem)) return;
    for (auto& planet : current().planets) planet->picture.reset();
}

void Galaxy::drawPlanets(const FlightContext& game, double viewX, double viewY) {
    if (!validSystem(currentSystem)) return;
    const Colour relationColour = labelColour(planetRelation(game));
    const bool blinkOff = static_cast<long>(game.timing.gameClock / kLabelBlinkMs) % 2 != 0;
    Font& font = game.fonts->smallFont;
    for (auto& p : current().planets) {
        if (p->picture) {
            // Pictures are centred on the planet's position. The label is centred horizontally
            // under the picture's bottom edge.
            p->picture->draw(static_cast<int>(p->x - p->width / 2 - viewX),
                             static_cast<int>(p->y - p->height / 2 - viewY));
        }
        if (!p->showLabel) continue;
        const Colour colour = p->blinkLabel && blinkOff ? colourBlack : relationColour;
        font.drawTextColoured(p->x - viewX - font.width(p->name) / 2, p->y - viewY + p->height / 2, 0.0, p->name,
                              TextAlign::Left, colour);
    }
}

Planet* Galaxy::currentPlanet(int index) const {
    // Nothing is returned before markEntered.
    if (!entered_ || index < 0) return nullptr;
    const auto& planets = current().planets;
    return static_cast<size_t>(index) < planets.size() ? planets[static_cast<size_t>(index)].get() : nullptr;
}

int Galaxy::relation(const FlightContext& game, int index) const {
    return relationTo(game, system(index).government, false);
}

int Galaxy::planetRelation(const FlightContext& game) const {
    return relationTo(game, current().government, true);
}

void Galaxy::scoreForRoute(StarSystem& s, int cost, const StarSystem& goal) {
    s.costSoFar = cost;
    // The estimate is the straight-line map distance, truncated to an int.
    s.estimateToGoal = static_cast<int>(std::hypot(s.x - goal.x, s.y - goal.y));
    s.estimatedTotal = s.costSoFar + s.estimateToGoal;
}

std::vector<int> Galaxy::findRoute(int from, int to) {
    // Returns the path from start to goal inclusive, or empty when either end is invalid or the
    // goal cannot be reached. from equal to to is also empty, because the start is closed before
    // its neighbours are examined.
    if (!validSystem(from) || !validSystem(to)) return {};
    const StarSystem& goal = system(to);
    StarSystem& start = system(from);
    start.parent = -1;
    // The start's cost is its own stepCost.
    scoreForRoute(start, start.stepCost, goal);
    std::vector<int> open{from};
    std::vector<int> closed;
    const auto contains = [](const std::vector<int>& list, int i) {
        return std::find(list.begin(), list.end(), i) != list.end();
    };
    bool reached = false;
    while (!reached && !open.empty()) {
        size_t best = 0;
        // A linear scan for the lowest estimated total; on a tie the earliest entry wins.
        for (size_t i = 1; i < open.size(); ++i) {
            if (system(open[i]).estimatedTotal < system(open[best]).estimatedTotal) best = i;
        }
        const int at = open[best];
        // Swap-remove, so the order of the open list changes and with it which entry wins a later
        // tie.
        open[best] = open.back();
        open.pop_back();
        closed.push_back(at);
        const StarSystem& here = system(at);
        for (int n : here.neighbours) {
            if (contains(closed, n)) continue;
            StarSystem& next = system(n);
            const int cost = here.costSoFar + next.stepCost;
            if (contains(open, n)) {
                if (cost < next.costSoFar) {
                    next.parent = at;
                    scoreForRoute(next, cost, goal);
                }
                continue;
            }
            next.parent = at;
            scoreForRoute(next, cost, goal);
            open.push_back(n);
            // The search stops once the goal first enters the open list, without waiting for it to
            // be picked.
            reached = reached || n == to;
        }
    }
    if (!reached) return {};
    std::vector<int> path;
    // Follows the parent links back from the goal to the start's -1.
    for (int at = to; at != -1; at = system(at).parent) path.push_back(at);
    std::reverse(path.begin(), path.end());
    return path;
}

MapPoint Galaxy::toScreen(double x, double y) const {
    // The offset from the view centre is scaled by zoom and placed about the window point (500,
    // 300). Example: centre 300, zoom 2 and x 350 give 600.
    return MapPoint{static_cast<int>(roundHalfAway((x - centreX) * zoom + kMapMiddleX)),
                    static_cast<int>(roundHalfAway((y - centreY) * zoom + kMapMiddleY))};
}

int Galaxy::nearestSystem(int screenX, int screenY) const {
    int nearest = -1;
    double nearestDistance = 0.0;
    for (int i = 0; i < systemCount(); ++i) {
        const MapPoint p = toScreen(system(i));
        const double d = std::hypot(p.x - screenX, p.y - screenY);
        // On equal distances the earlier system wins.
        if (nearest < 0 || d < nearestDistance) {
            nearest = i;
            nearestDistance = d;
        }
    }
    return nearest >= 0 && nearestDistance <= kPickRadius ? nearest : -1;
}

void Galaxy::clampView() {
    zoom = std::clamp(zoom, kMinZoom, kMaxZoom);
    centreX = std::clamp(centreX, kMinCentreX, kMaxCentreX);
    centreY = std::clamp(centreY, kMinCentreY, kMaxCentreY);
}

void Galaxy::zoomBy(double factor) {
    zoom *= factor;
    clampView();
}

void Galaxy::scrollBy(double dx, double dy) {
    centreX += dx;
    centreY += dy;
    clampView();
}

void Galaxy::centreOnCurrent() {
    centreX = current().x;
    centreY = current().y;
}

void Galaxy::centreOn(int index) {
    if (!validSystem(index)) return;
    centreX = system(index).x;
    centreY = system(index).y;
    clampView();
}

namespace {

std::string lowerCase(std::string text) {
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

}  // namespace

int Galaxy::findSystem(const std::string& typed) const {
    // Both the typed text and each name are lowercased, so letter case never decides.
    const std::string wanted = lowerCase(typed);
    if (wanted.empty()) return -1;
    int firstStart = -1;
    for (int i = 0; i < systemCount(); ++i) {
        const std::string name = lowerCase(system(i).name);
        // An exact match wins even after an earlier system matched as a prefix.
        if (name == wanted) return i;
        if (firstStart < 0 && name.starts_with(wanted)) firstStart = i;
    }
    return firstStart;
}

void Galaxy::planRouteTo(int index) {
    destination = index;
    route = findRoute(currentSystem, index);
    // A failed search leaves a route holding only the current system.
    if (route.empty()) route = {currentSystem};
}

void Galaxy::extendRouteTo(int index) {
    destination = index;
    if (route.empty()) route = {currentSystem};
    const std::vector<int> leg = findRoute(route.back(), index);
    // The leg starts with the route's last system, so its first entry is skipped; a failed leg
    // leaves the route as it was, though the destination still changes.
    if (!leg.empty()) route.insert(route.end(), leg.begin() + 1, leg.end());
}

int Galaxy::advanceAlongRoute() {
    // The route's front is the current system, so a next link needs at least two entries.
    if (route.size() < 2) return -1;
    const int previous = currentSystem;
    route.erase(route.begin());
    currentSystem = route.front();
    return previous;
}

void Galaxy::openMapInJumpMode() {
    mapMissionMode = false;
    mapPlanMode = false;
    mapMarkedSystem = -1;
}

void Galaxy::openMapInMissionMode(int markedSystem) {
    mapMissionMode = true;
    mapPlanMode = false;
    mapMarkedSystem = markedSystem;
}

void Galaxy::openMapToPlan() {
    // Resets mission mode and the marked system before switching plan mode on.
    openMapInJumpMode();
    mapPlanMode = true;
}

void Galaxy::dump(std::ostream& out) const {
    out << "system.index=" << currentSystem << '\n';
    // Writes one key=value line per item; the name is empty when the current index is invalid.
    out << "system.name=" << (validSystem(currentSystem) ? current().name : "") << '\n';
    out << "jumpCount=" << jumpCount << '\n';
    out << "route=";
    for (size_t i = 0; i < route.size(); ++i) out << (i ? "," : "") << route[i];
    out << '\n';
    out << "destination=" << destination << '\n';
    out << "map.zoom=" << zoom << '\n';
    out << "map.centreX=" << centreX << '\n';
    out << "map.centreY=" << centreY << '\n';
}

}  // namespace vantrell
