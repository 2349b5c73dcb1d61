#pragma once

#include <string>

namespace vantrell {

struct CivilianMission;

// The systems and port an offer's texts name: where it is offered, where it leads and, for
// cargo and passengers, the port there.
struct OfferPlaces {
    std::string start;
    std::string destination;
    std::string port;
};

// The title, briefing and completion text of each kind of civilian offer, written from the
// record's cargo and payment and the names the offer involves. The spelling is the game's
// own, mistakes included: players have seen these texts for years.
namespace offertexts {

// A payment as every credit amount reads: no cents, millions in the short form.
std::string money(int payment);
void delivery(CivilianMission& offer, const OfferPlaces& places);
void bountyHunt(CivilianMission& offer, const OfferPlaces& places, const std::string& target,
                const std::string& targetClass);
void pirateGroup(CivilianMission& offer, const OfferPlaces& places, int ships);
void passengers(CivilianMission& offer, const OfferPlaces& places);
void creatureHunt(CivilianMission& offer, const OfferPlaces& places, const std::string& creature,
                  const std::string& species);

}  // namespace offertexts

}  // namespace vantrell
