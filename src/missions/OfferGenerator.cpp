/*
 * Builds civilian mission offers from the shared random generator. generateOffer draws a kind and
 * keeps it only if it fits the ship, finds a destination with pickDestination, counts the jumps
 * and hands the offer to that kind's builder. Each builder draws its cargo or quarry, prices the
 * job from the jumps and fills the texts through offertexts, with placesOf supplying the names.
 * Draws happen in a fixed order, so adding or reordering any draw changes every later offer of a
 * seeded run.
 */
#include "missions/OfferGenerator.h"

#include <array>
#include <cstddef>

#include "catalog/ShipCatalog.h"
#include "flight/PilotRoster.h"
#include "galaxy/Galaxy.h"
#include "media/GameRandom.h"
#include "media/NumberFormat.h"
#include "missions/CivilianMission.h"
#include "missions/CivilianWords.h"

namespace vantrell {

namespace {

// Relative weights in kind order: delivery, bounty hunt, pirate group, passengers, creature
// hunt. They sum to a little over 1, so the running sum is scaled by that total.
constexpr std::array<double, CivilianMission::kKindCount> kKindWeights = {0.7, 0.08, 0.02, 0.2, 0.04};
constexpr double kWeightTotal = 1.04;
// The order the kinds are tried in when the draw is compared with the running sum.
constexpr std::array<int, CivilianMission::kKindCount> kKindOrder = {
    CivilianMission::kDelivery, CivilianMission::kPassengers, CivilianMission::kBounty,
    CivilianMission::kPirateGroup, CivilianMission::kCreature};
constexpr int kMinTons = 5;
constexpr int kMaxTons = 30;

template <typename Table>
const char* pick(GameRandom& random, const Table& table) {
    return table[static_cast<size_t>(random.draw()) % table.size()];
}

}  // namespace

int OfferGenerator::drawKind() {
    const double r = random_.upTo(1.0);
    double cumulative = 0.0;
    for (int kind : kKindOrder) {
        cumulative += kKindWeights[static_cast<size_t>(kind)];
        if (cumulative / kWeightTotal > r) return kind;
    }
    // Reached only when r is not below the final running sum over the total; the creature hunt is
    // then taken.
    return kKindOrder.back();
}

// A route lists both end systems, so it has one fewer link than entries. An unreachable pair also
// gives 0, which any minJumps of 1 or more rejects.
int OfferGenerator::jumpsBetween(int from, int to) {
    const auto route = galaxy_.findRoute(from, to);
    return route.empty() ? 0 : static_cast<int>(route.size()) - 1;
}

bool OfferGenerator::destinationSuits(int from, int candidate, int minJumps, int maxJumps,
                                      double maxDistance) {
    const StarSystem& start = galaxy_.system(from);
    const StarSystem& there = galaxy_.system(candidate);
    if (there.government != start.government) return false;
    if (distance(start.x, start.y, there.x, there.y) >= maxDistance) return false;
    const int jumps = jumpsBetween(from, candidate);
    return jumps >= minJumps && jumps <= maxJumps;
}

int OfferGenerator::pickDestination(int from, int minJumps, int maxJumps, double maxDistance) {
    const int systems = galaxy_.systemCount();
    if (!galaxy_.validSystem(from)) return -1;
    // Candidates are drawn with repeats, so some systems may never be tried, and -1 can come back
    // even when a suitable system exists.
    for (int attempt = 0; attempt < systems; ++attempt) {
        const int candidate = random_.draw() % systems;
        // With minJumps 0 the start system itself can be chosen.
        if (candidate == from && minJumps >= 1) continue;
        if (destinationSuits(from, candidate, minJumps, maxJumps, maxDistance)) return candidate;
    }
    return -1;
}

std::unique_ptr<CivilianMission> OfferGenerator::generateOffer(const OfferSource& source) {
    const int kind = drawKind();
    const bool cruiseLiner = source.shipClass == kCruiseLinerClass;
    // The kind is drawn before this check, so a rejected call still uses a draw. A liner gets an
    // offer only when passengers come up, about 0.2 / 1.04 ≈ 19% of calls, and every other ship
    // loses those same calls.
    if (cruiseLiner != (kind == CivilianMission::kPassengers)) return nullptr;
    auto offer = std::make_unique<CivilianMission>();
    offer->kind = kind;
    offer->fromSystem = source.system;
    offer->fromPlanet = source.planet;
    offer->toSystem = pickDestination(source.system);
    if (offer->toSystem < 0) return nullptr;
    // pickPort reduces a draw modulo the port count, so cargo and passenger offers need a
    // destination with at least one port.
    if (offer->endsAtPort() && galaxy_.system(offer->toSystem).planets.empty()) return nullptr;
    offer->jumps = jumpsBetween(offer->fromSystem, offer->toSystem);
    switch (kind) {
        case CivilianMission::kDelivery:
            delivery(*offer);
            break;
        case CivilianMission::kBounty:
            bountyHunt(*offer);
            break;
        case CivilianMission::kPirateGroup:
            pirateGroup(*offer);
            break;
        case CivilianMission::kPassengers:
            passengers(*offer);
            break;
        default:
            creatureHunt(*offer);
            break;
    }
    return offer;
}

OfferPlaces OfferGenerator::placesOf(const CivilianMission& offer) const {
    const StarSystem& destination = galaxy_.system(offer.toSystem);
    OfferPlaces places{galaxy_.system(offer.fromSystem).name, destination.name, ""};
    // The port name is filled only for a picked port index; the hunt texts never use it.
    if (offer.toPlanet >= 0) places.port = destination.planets[static_cast<size_t>(offer.toPlanet)]->name;
    return places;
}

void OfferGenerator::pickPort(CivilianMission& offer) {
    offer.toPlanet = random_.draw() % static_cast<int>(galaxy_.system(offer.toSystem).planets.size());
}

void OfferGenerator::delivery(CivilianMission& offer) {
    const int tons = random_.intBetween(kMinTons, kMaxTons);
    // The adjective is drawn in its own statement so its draw always comes before the noun's;
    // inside one expression the order of the two calls would be unspecified.
    const std::string adjective = pick(random_, kCargoAdjectives);
    const std::string cargoName = adjective + " " + pick(random_, kCargoNouns);
    offer.cargoText = std::to_string(tons) + " tons of " + cargoName;
    offer.cargoTons = tons;
    pickPort(offer);
    // For 20 tons over 3 jumps the payment is 20*100 + 3*500 + 1000 = 4500.
    offer.payment = deliveryPayment(tons, offer.jumps);
    offertexts::delivery(offer, placesOf(offer));
}

void OfferGenerator::passengers(CivilianMission& offer) {
    offer.cargoText = pick(random_, kPassengerKinds);
    offer.cargoTons = 1;
    pickPort(offer);
    offer.payment = passengerPayment(offer.jumps);
    offertexts::passengers(offer, placesOf(offer));
}

OfferGenerator::Quarry OfferGenerator::quarry(int namedPilot) const {
    const NamedPilot& pilot = roster_.namedPilot(namedPilot);
    const PilotTemplate& recipe = roster_.pilotTemplate(pilot.pilotTemplate);
    return {pilot.shipName, recipe.value, classes_.shipClass(recipe.shipClass).name};
}

void OfferGenerator::bountyHunt(CivilianMission& offer) {
    offer.targetIndex = random_.draw() % kBountyTargets;
    const Quarry target = quarry(offer.huntedPilot());
    // huntPayment truncates: 3 jumps and a value of 12.345 give 1500 + 1234.5 + 2000, stored as
    // 4734.
    offer.payment = huntPayment(offer.jumps, target.value);
    offertexts::bountyHunt(offer, placesOf(offer), target.name, target.className);
}

void OfferGenerator::pirateGroup(CivilianMission& offer) {
    offer.groupIndex = random_.draw() % kPirateFleets;
    // Drawn as a bounty target would be; nothing reads it, but the draw keeps seeded runs in step.
    offer.targetIndex = random_.draw() % kBountyTargets;
    const Fleet& fleet = roster_.pirateFleet(offer.groupIndex);
    // A fleet worth 30 over 2 jumps pays 30*50 + 2*500 + 2000 = 4500. The briefing's ship count is
    // the fleet's member count.
    offer.payment = pirateGroupPayment(roster_.fleetWorth(fleet), offer.jumps);
    offertexts::pirateGroup(offer, placesOf(offer), static_cast<int>(fleet.members.size()));
}

void OfferGenerator::creatureHunt(CivilianMission& offer) {
    // The index is taken modulo the creature list size; quarry then reads the named pilot that
    // huntedPilot gives for it.
    offer.targetIndex = random_.draw() % kCreatures;
    const Quarry creature = quarry(offer.huntedPilot());
    offer.payment = huntPayment(offer.jumps, creature.value);
    offertexts::creatureHunt(offer, placesOf(offer), creature.name, creature.className);
}

}  // namespace vantrell
