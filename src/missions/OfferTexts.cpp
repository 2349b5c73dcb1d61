/*
 * Fills an offer's title, briefing and completion text for each kind by joining fixed phrases with
 * the offer's cargo text, tons and payment and the names passed in. Each builder formats the
 * payment once with money and uses that one string in both the completion text and the briefing,
 * so both show the same figure. The <player> token stays in the strings as written.
 */
#include "missions/OfferTexts.h"

#include "media/NumberFormat.h"
#include "missions/CivilianMission.h"

namespace vantrell::offertexts {

namespace {

// Shared by bounty and creature hunts; the creature hunt passes "the beast " in front of the name.
std::string huntCompletion(const std::string& whatWasTerminated, const std::string& payment) {
    return "Thank you <player>. Our sensors indicate that " + whatWasTerminated + " has been terminated." +
           " Your payment of " + payment + " credits has been transferred to your account.";
}

// Opens every hunt and pirate briefing; each phrase appended after it starts with a space.
std::string headThere(const OfferPlaces& places) {
    return "Depart from " + places.start + " and head to the " + places.destination + " system.";
}

// Starts with a space so it can follow a sentence directly, as in "... destroy him. We will
// transfer <payment> credits ...".
std::string paymentOnDetection(const std::string& payment, const std::string& whatHappened) {
    return " We will transfer " + payment + " credits to your account once we detect that " + whatHappened +
           ".";
}

}  // namespace

std::string money(int payment) {
    return formatMoney(payment, false, false);
}

void delivery(CivilianMission& offer, const OfferPlaces& places) {
    const std::string payment = money(offer.payment);
    offer.completionText = "Thank you <player>. Shipment recieved. Payment of " + payment +
                           " has been transfered to your acount.";
    // The title uses cargoTons, so 20 reads "Deliver 20 tons to the ... system.". The briefing
    // instead uses cargoText, which already names both the tons and the goods.
    offer.title =
        "Deliver " + std::to_string(offer.cargoTons) + " tons to the " + places.destination + " system.";
    // places.port is filled here only because delivery picks a port before it calls placesOf.
    offer.briefing = "Depart from " + places.start + " and transport " + offer.cargoText + " to " +
                     places.port + " in the " + places.destination + " system." +
                     " Shipment must be recieved fully intact." + " Payment of " + payment +
                     " credits will be made upon arrival.";
}

void bountyHunt(CivilianMission& offer, const OfferPlaces& places, const std::string& target,
                const std::string& targetClass) {
    const std::string payment = money(offer.payment);
    offer.completionText = huntCompletion(target, payment);
    offer.title = "Bounty hunt in the " + places.destination + " system.";
    offer.briefing = headThere(places) + " The notorious " + target +
                     " has been terrorizing the system. He is piloting a " + targetClass +
                     ". Go there and destroy him." + paymentOnDetection(payment, "he has been destroyed");
}

void pirateGroup(CivilianMission& offer, const OfferPlaces& places, int ships) {
    const std::string payment = money(offer.payment);
    // The middle literal is wrapped in std::string because the expression starts with a literal,
    // and two literals cannot be joined with +.
    offer.completionText = "Thank you <player>. Our sensors indicate that the pirates have been terminated." +
                           std::string(" Your payment of ") + payment +
                           " credits has been transferred to your account.";
    offer.title = "Group of pirates in the " + places.destination + " system.";
    // ships is the fleet's member count, so 4 reads "A group of 4 pirates".
    offer.briefing = headThere(places) + " A group of " + std::to_string(ships) +
                     " pirates has been terrorizing the system. Go there and destroy all of them." +
                     paymentOnDetection(payment, "they have been destroyed");
}

void passengers(CivilianMission& offer, const OfferPlaces& places) {
    const std::string payment = money(offer.payment);
    // A reference into the same offer, so cargoText must hold the passenger kind before this runs;
    // none of the assignments below touch it.
    const std::string& group = offer.cargoText;
    offer.completionText = "Thank you <player>. The " + group +
                           " have safely departed your ship. Payment of " + payment +
                           " has been transfered to your acount.";
    offer.title = "Circus Cruise: Group of " + group + " to the " + places.destination + " system.";
    offer.briefing = "Depart from " + places.start + " and ferry a group of " + group + " to " + places.port +
                     " in the " + places.destination + " system." +
                     " The passengers must not be harmed in any way." + " Payment of " + payment +
                     " credits will be made upon arrival.";
}

void creatureHunt(CivilianMission& offer, const OfferPlaces& places, const std::string& creature,
                  const std::string& species) {
    const std::string payment = money(offer.payment);
    // creature is the pilot's ship name and species is the class name, as quarry supplies them.
    offer.completionText = huntCompletion("the beast " + creature, payment);
    offer.title = "Creature hunt in the " + places.destination + " system.";
    offer.briefing = headThere(places) +
                     " A deadly creature has been rampaging through the system. Locals call it " + creature +
                     " but it is known by scientists as " + species + ". You must terminate this creature." +
                     paymentOnDetection(payment, "it has been destroyed");
}

}  // namespace vantrell::offertexts
