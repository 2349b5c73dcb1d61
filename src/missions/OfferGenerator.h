#pragma once

#include <memory>
#include <string>

#include "missions/OfferTexts.h"

namespace vantrell {

class Galaxy;
class GameRandom;
class PilotRoster;
class ShipCatalog;
struct CivilianMission;

// Where an offer is made: the system and port the player is on, and the class of ship he
// flies (a cruise liner only ever gets passengers, every other ship never does).
struct OfferSource {
    int system = 0;
    int planet = 0;
    int shipClass = 0;
};

// Draws the civilian missions of a mission board: a kind by its weight, a destination of the
// same government within reach, then the kind's cargo or target, payment and texts. Every
// draw comes from the game's one generator, so a seeded run offers the same missions.
class OfferGenerator {
public:
    static constexpr int kCruiseLinerClass = 10;
    // The sizes of the lists hunts draw from: the first named pilots are the bounty targets,
    // the creatures follow them.
    static constexpr int kBountyTargets = 21;
    static constexpr int kCreatures = 12;
    static constexpr int kPirateFleets = 11;

    OfferGenerator(GameRandom& random, Galaxy& galaxy, const PilotRoster& roster, const ShipCatalog& classes)
        : random_(random), galaxy_(galaxy), roster_(roster), classes_(classes) {}

    static int deliveryPayment(int tons, int jumps) { return tons * 100 + jumps * 500 + 1000; }
    static int huntPayment(int jumps, double targetValue) {
        return static_cast<int>(jumps * 500 + targetValue * 100 + 2000);
    }
    static int pirateGroupPayment(int fleetWorth, int jumps) { return fleetWorth * 50 + jumps * 500 + 2000; }
    static int passengerPayment(int jumps) { return jumps * 500 + 6000; }

    // A system of the start's government, nearer than maxDistance on the map and between
    // minJumps and maxJumps links away; -1 when as many random tries as there are systems
    // find none.
    int pickDestination(int from, int minJumps = 1, int maxJumps = 5, double maxDistance = 300.0);
    // Links on the route between two systems; 0 when none is found.
    int jumpsBetween(int from, int to);
    // A new offer, or nullptr when its kind does not suit the ship or no destination is found.
    std::unique_ptr<CivilianMission> generateOffer(const OfferSource& source);

private:
    int drawKind();
    bool destinationSuits(int from, int candidate, int minJumps, int maxJumps, double maxDistance);
    OfferPlaces placesOf(const CivilianMission& offer) const;
    // Each kind's cargo or quarry, payment and texts, for a destination already chosen.
    void delivery(CivilianMission& offer);
    void passengers(CivilianMission& offer);
    void bountyHunt(CivilianMission& offer);
    void pirateGroup(CivilianMission& offer);
    void creatureHunt(CivilianMission& offer);
    // A port of the destination, which has one, for cargo and passengers.
    void pickPort(CivilianMission& offer);
    // The named pilot's ship name, the template's value and the class it flies.
    struct Quarry {
        std::string name;
        double value = 0.0;
        std::string className;
    };
    Quarry quarry(int namedPilot) const;

    GameRandom& random_;
    Galaxy& galaxy_;
    const PilotRoster& roster_;
    const ShipCatalog& classes_;
};

}  // namespace vantrell
