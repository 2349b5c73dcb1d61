/*
 * Tests how civilian mission offers are made and worded. Payment formulas and text builders are
 * checked with fixed inputs. Destination picking runs in small line galaxies built by lineGalaxy.
 * generateOffer and MissionBoard run against the real galaxy and the catalogues the fixtures load.
 * Each generator gets a GameRandom seed. Several tests rebuild the generator from the same seed,
 * so the first draw, read separately by firstDraw, predicts the kind. A suited kind may still find
 * no destination for some seed, so those loops count successes instead of requiring every seed to
 * succeed.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "catalog/ShipCatalog.h"
#include "catalog/WeaponCatalog.h"
#include "flight/PilotRoster.h"
#include "galaxy/Galaxy.h"
#include "galaxy/GalaxyFile.h"
#include "galaxy/Governments.h"
#include "media/FileLocations.h"
#include "media/GameRandom.h"
#include "media/HeadlessKit.h"
#include "media/NumberFormat.h"
#include "missions/CivilianMission.h"
#include "missions/CivilianWords.h"
#include "missions/MissionBoard.h"
#include "missions/OfferGenerator.h"
#include "missions/OfferTexts.h"
#include "support/GameData.h"

namespace vantrell {
namespace {

// Each row pins one value of a payment function, so a changed formula shows as the row it breaks.
// The 12.349 row expects the fraction to be dropped rather than rounded.
TEST(OfferPayments, EachKindPaysByItsFormula) {
    const struct {
        const char* what;
        int payment;
        int expected;
    } cases[] = {
        {"delivery, 12 tons over 3 jumps", OfferGenerator::deliveryPayment(12, 3), 3700},
        {"delivery, 30 tons over 5 jumps", OfferGenerator::deliveryPayment(30, 5), 6500},
        {"passengers over 2 jumps", OfferGenerator::passengerPayment(2), 7000},
        {"passengers over 1 jump", OfferGenerator::passengerPayment(1), 6500},
        {"bounty worth 35 over 2 jumps", OfferGenerator::huntPayment(2, 35.0), 6500},
        {"hunt value truncated, not rounded", OfferGenerator::huntPayment(1, 12.349), 3734},
        {"pirate fleet worth 120 over 4 jumps", OfferGenerator::pirateGroupPayment(120, 4), 10000},
    };
    for (const auto& c : cases) EXPECT_EQ(c.payment, c.expected) << c.what;
}

// Departure system, destination system and destination port, in the order the texts use them.
OfferPlaces places() {
    return {"Cassidarius", "Vesenia", "Vesenia Dock"};
}

TEST(OfferTexts, DeliveryTitleBriefingAndThanks) {
    CivilianMission offer;
    offer.cargoTons = 12;
    offer.cargoText = "12 tons of Golden Mugs";
    offer.payment = 3700;
    // Writes the title, briefing and completion text from the record's tons, cargo text and
    // payment. The payment reads as 3,700.
    offertexts::delivery(offer, places());
    EXPECT_EQ(offer.title, "Deliver 12 tons to the Vesenia system.");
    EXPECT_EQ(offer.briefing,
              "Depart from Cassidarius and transport 12 tons of Golden Mugs to Vesenia Dock in the Vesenia "
              "system. Shipment must be recieved fully intact. Payment of 3,700 credits will be made upon "
              "arrival.");
    EXPECT_EQ(offer.completionText,
              "Thank you <player>. Shipment recieved. Payment of 3,700 has been transfered to your acount.");
}

TEST(OfferTexts, HuntsAndCruisesNameTheirQuarryOrPassengers) {
    // One record is reused. Each writer replaces the title, briefing and completion text. All four
    // share payment 6500 and the cargo text, which the cruise uses as the passenger group.
    CivilianMission offer;
    offer.payment = 6500;
    offer.cargoText = "wealthy tourists";
    const struct {
        const char* what;
        // A plain function pointer is enough because the lambdas below capture nothing.
        void (*write)(CivilianMission&);
        const char* title;
        const char* briefing;
        const char* completion;
    } cases[] = {
        {"bounty", [](CivilianMission& m) { offertexts::bountyHunt(m, places(), "Red Chip", "Viper"); },
         "Bounty hunt in the Vesenia system.",
         "Depart from Cassidarius and head to the Vesenia system. The notorious Red Chip has been "
         "terrorizing "
         "the system. He is piloting a Viper. Go there and destroy him. We will transfer 6,500 credits to "
         "your "
         "account once we detect that he has been destroyed.",
         "Thank you <player>. Our sensors indicate that Red Chip has been terminated. Your payment of 6,500 "
         "credits has been transferred to your account."},
        {"pirates", [](CivilianMission& m) { offertexts::pirateGroup(m, places(), 4); },
         "Group of pirates in the Vesenia system.",
         "Depart from Cassidarius and head to the Vesenia system. A group of 4 pirates has been terrorizing "
         "the system. Go there and destroy all of them. We will transfer 6,500 credits to your account once "
         "we detect that they have been destroyed.",
         "Thank you <player>. Our sensors indicate that the pirates have been terminated. Your payment of "
         "6,500 credits has been transferred to your account."},
        {"passengers", [](CivilianMission& m) { offertexts::passengers(m, places()); },
         "Circus Cruise: Group of wealthy tourists to the Vesenia system.",
         "Depart from Cassidarius and ferry a group of wealthy tourists to Vesenia Dock in the Vesenia "
         "system. "
         "The passengers must not be harmed in any way. Payment of 6,500 credits will be made upon arrival.",
         "Thank you <player>. The wealthy tourists have safely departed your ship. Payment of 6,500 has been "
         "transfered to your acount."},
        {"creature",
         [](CivilianMission& m) { offertexts::creatureHunt(m, places(), "Old Gnasher", "Space Worm"); },
         "Creature hunt in the Vesenia system.",
         "Depart from Cassidarius and head to the Vesenia system. A deadly creature has been rampaging "
         "through "
         "the system. Locals call it Old Gnasher but it is known by scientists as Space Worm. You must "
         "terminate this creature. We will transfer 6,500 credits to your account once we detect that it has "
         "been destroyed.",
         "Thank you <player>. Our sensors indicate that the beast Old Gnasher has been terminated. Your "
         "payment of 6,500 credits has been transferred to your account."},
    };
    for (const auto& c : cases) {
        c.write(offer);
        EXPECT_EQ(offer.title, c.title) << c.what;
        EXPECT_EQ(offer.briefing, c.briefing) << c.what;
        EXPECT_EQ(offer.completionText, c.completion) << c.what;
    }
}

TEST(OfferTexts, PaymentsReadWithoutCentsAndMillionsShort) {
    // Amounts below a thousand print as they are, and thousands get commas. Millions keep two
    // decimals and drop the rest: 2,345,678 reads 2.34, not 2.35.
    EXPECT_EQ(offertexts::money(950), "950");
    EXPECT_EQ(offertexts::money(12500), "12,500");
    EXPECT_EQ(offertexts::money(2345678), "2.34 Million");
}

// Seeds spread over the whole range: neighbouring seeds start the generator almost alike.
uint32_t spreadSeed(uint32_t n) {
    // Unsigned multiplication wraps modulo 2^32, so consecutive n land far apart across the seed
    // range.
    return n * 2654435761u;
}

// A line of systems 40 map units apart, each linked to the next.
struct LineSystem {
    int government;
    int planets;
};

// Systems are named by index and placed at x = 100 + spacing·i on y 200, each linked only to its
// neighbours. With the default spacing, system 5 sits 200 units and five links from system 0.
std::unique_ptr<Galaxy> lineGalaxy(const std::vector<LineSystem>& line, int spacing = 40) {
    GalaxyData data;
    for (size_t i = 0; i < line.size(); ++i) {
        GalaxySystem s;
        s.name = std::to_string(i);
        s.government = line[i].government;
        s.x = 100 + spacing * static_cast<int>(i);
        s.y = 200;
        s.techLevel = 5;
        s.traffic = 8;
        for (int p = 0; p < line[i].planets; ++p) {
            GalaxyPlanet port;
            port.name = std::to_string(p);
            // Ports in a system sit 300 units apart and are named by index.
            port.x = 300 * p;
            port.imageFile = "planetrocky.png";
            port.width = port.height = 110;
            s.planets.push_back(port);
        }
        data.systems.push_back(s);
        if (i > 0) data.links.push_back({static_cast<int>(i) - 1, static_cast<int>(i)});
    }
    auto galaxy = std::make_unique<Galaxy>();
    std::string error;
    // A failed build is reported with the galaxy's error text, and the galaxy is returned anyway.
    EXPECT_TRUE(galaxy->build(data, error)) << error;
    return galaxy;
}

// The catalogues the offers name their quarry from; a kit without a window loads no art.
class OfferCatalogues : public ::testing::Test {
protected:
    HeadlessKit kit;
    // Declared before classes and roster, which are built from it, since members are initialised
    // in declaration order.
    FileLocations paths = FileLocations::build(std::string(VANTRELL_APP_DIR) + "/", "");
    ShipCatalog classes{kit, paths};
    // The weapon catalogue is a temporary, used only for its count.
    PilotRoster roster{WeaponCatalog(kit, paths).count(), Governments().count()};
};

using DestinationChoice = OfferCatalogues;

// Each layout breaks one rule a destination must meet: the origin's government, at most five
// links, under 300 units, and not the origin itself. With no candidate, every seed must give no
// destination and no offer.
TEST_F(DestinationChoice, NoSystemWithinReachMeansNoDestination) {
    const struct {
        const char* what;
        std::vector<LineSystem> line;
        int spacing;
    } cases[] = {
        {"only other governments", {{1, 1}, {2, 1}, {3, 1}, {2, 1}}, 40},
        {"the same government six links away", {{1, 1}, {2, 1}, {2, 1}, {2, 1}, {2, 1}, {2, 1}, {1, 1}}, 40},
        {"the same government next door but 300 units off", {{1, 1}, {1, 1}}, 300},
        {"alone", {{1, 1}}, 40},
    };
    for (const auto& c : cases) {
        auto galaxy = lineGalaxy(c.line, c.spacing);
        for (uint32_t n = 1; n <= 30; ++n) {
            GameRandom random(spreadSeed(n));
            OfferGenerator generator(random, *galaxy, roster, classes);
            EXPECT_EQ(generator.pickDestination(0), -1) << c.what << ", seed " << n;
            EXPECT_EQ(generator.generateOffer({0, 0, 4}), nullptr) << c.what << ", seed " << n;
        }
    }
}

TEST_F(DestinationChoice, FindsTheOneSuitableSystemOrGivesUp) {
    // Five links away and 200 units off: just inside every limit.
    auto galaxy = lineGalaxy({{1, 1}, {2, 1}, {2, 1}, {2, 1}, {2, 1}, {1, 1}});
    int found = 0;
    for (uint32_t n = 1; n <= 60; ++n) {
        GameRandom random(spreadSeed(n));
        OfferGenerator generator(random, *galaxy, roster, classes);
        const int picked = generator.pickDestination(0);
        // The pick may fail for a seed, but any pick other than system 5 is wrong.
        EXPECT_TRUE(picked == 5 || picked == -1) << picked;
        found += picked == 5 ? 1 : 0;
    }
    // More than 20 of the 60 seeds must find it.
    EXPECT_GT(found, 20) << "six tries over six systems mostly hit it";
}

// The first draw of a seed decides the kind: the running weight sums divided by their
// total, in the order delivery, passengers, bounty, pirate group, creature.
int kindForDraw(double r) {
    // Running sums 0.7, 0.9, 0.98 and 1.0 over a total of 1.04 give weights 0.7, 0.2, 0.08, 0.02
    // and 0.04. A draw of 0.7 exceeds 0.7/1.04 ≈ 0.673 but not 0.9/1.04 ≈ 0.865, so it picks
    // passengers.
    if (r < 0.7 / 1.04) return CivilianMission::kDelivery;
    if (r < 0.9 / 1.04) return CivilianMission::kPassengers;
    if (r < 0.98 / 1.04) return CivilianMission::kBounty;
    if (r < 1.0 / 1.04) return CivilianMission::kPirateGroup;
    return CivilianMission::kCreature;
}

// Replays a seed's first draw on a separate generator, so a test knows the kind before the offer
// generator uses the same seed.
double firstDraw(uint32_t seed) {
    GameRandom random(seed);
    return random.upTo(1.0);
}

// The real galaxy, offers made at the start port.
class OfferGeneration : public OfferCatalogues {
protected:
    void SetUp() override {
        std::string error;
        // An assertion failure in SetUp skips the test body when the galaxy file does not load.
        ASSERT_TRUE(galaxy.load(paths.galaxyFile, error)) << error;
    }
    Galaxy galaxy;
};

TEST_F(OfferGeneration, TheFirstDrawPicksTheKindAndOnlyCruiseLinersCarryPassengers) {
    std::map<int, int> madeOfKind;
    // 600 spread seeds, each tried once for a shuttle and once for a cruise liner. Each try uses a
    // fresh generator from the same seed, so both see the same first draw.
    for (uint32_t n = 1; n <= 600; ++n) {
        const uint32_t seed = spreadSeed(n);
        const int kind = kindForDraw(firstDraw(seed));
        for (int shipClass : {kShuttle, OfferGenerator::kCruiseLinerClass}) {
            GameRandom random(seed);
            OfferGenerator generator(random, galaxy, roster, classes);
            const auto offer = generator.generateOffer({kStartSystem, 0, shipClass});
            // Passengers suit only a cruise liner, and a cruise liner suits only passengers. An
            // unsuited pair must give no offer.
            const bool suits =
                (kind == CivilianMission::kPassengers) == (shipClass == OfferGenerator::kCruiseLinerClass);
            if (!suits) {
                EXPECT_EQ(offer, nullptr) << "seed " << seed << ", class " << shipClass;
                continue;
            }
            // A suited offer may still be missing when no destination turns up. Those are skipped,
            // not counted.
            if (!offer) continue;  // no destination found this time
            EXPECT_EQ(offer->kind, kind) << "seed " << seed;
            ++madeOfKind[kind];
        }
    }
    // Every kind from 0 to kCreature must have come up at least once across the seeds.
    for (int kind = 0; kind <= CivilianMission::kCreature; ++kind)
        EXPECT_GT(madeOfKind[kind], 0) << "kind " << kind << " never came up";
}

// The auto parameter makes this a function template that takes any container of strings.
bool inTable(const std::string& word, const auto& table) {
    return std::find(table.begin(), table.end(), word) != table.end();
}

// Checks the cargo against the word tables: "<tons> tons of <adjective> <noun>".
void expectDeliveryCargo(const CivilianMission& offer) {
    EXPECT_GE(offer.cargoTons, 5);
    EXPECT_LE(offer.cargoTons, 30);
    const std::string prefix = std::to_string(offer.cargoTons) + " tons of ";
    // rfind from position 0 can only match at the start, so this checks that the text begins with
    // the tons prefix.
    ASSERT_EQ(offer.cargoText.rfind(prefix, 0), 0u) << offer.cargoText;
    const std::string name = offer.cargoText.substr(prefix.size());
    bool known = false;
    // Accepts the name if some adjective plus a space starts it and the remainder is a listed
    // noun.
    for (const char* adjective : kCargoAdjectives) {
        const std::string start = std::string(adjective) + " ";
        if (name.rfind(start, 0) == 0 && inTable(name.substr(start.size()), kCargoNouns)) known = true;
    }
    EXPECT_TRUE(known) << name;
}

TEST_F(OfferGeneration, EveryOfferLeadsWithinReachAndPaysForWhatItAsks) {
    std::map<int, int> seen;
    // 40 seeds for each of two ship classes, each filling a fresh board from planet 1 of the start
    // system.
    for (uint32_t n = 1; n <= 40; ++n) {
        for (int shipClass : {kShuttle, OfferGenerator::kCruiseLinerClass}) {
            GameRandom random(spreadSeed(n));
            OfferGenerator generator(random, galaxy, roster, classes);
            MissionBoard board;
            board.fillBoard(generator, {kStartSystem, 1, shipClass});
            for (int row = 0; row < board.offerCount(); ++row) {
                const CivilianMission& m = board.offer(row);
                ++seen[m.kind];
                const StarSystem& from = galaxy.system(kStartSystem);
                const StarSystem& to = galaxy.system(m.toSystem);
                EXPECT_EQ(m.fromSystem, kStartSystem);
                EXPECT_EQ(m.fromPlanet, 1);
                // Each destination shares the origin's government, lies under 300 units away, and
                // is one to five jumps off.
                EXPECT_EQ(to.government, from.government);
                EXPECT_LT(distance(from.x, from.y, to.x, to.y), 300.0);
                // The route lists both end systems, so jumps are its length less one.
                EXPECT_EQ(m.jumps, static_cast<int>(galaxy.findRoute(kStartSystem, m.toSystem).size()) - 1);
                EXPECT_GE(m.jumps, 1);
                EXPECT_LE(m.jumps, 5);
                EXPECT_NE(m.briefing.find("Depart from " + from.name + " and "), std::string::npos);
                EXPECT_NE(m.title.find("the " + to.name + " system."), std::string::npos) << m.title;
                // Only deliveries and cruises have a port: its index must be valid and the
                // briefing must name it. Other kinds keep toPlanet and cargoTons at -1.
                if (m.kind == CivilianMission::kDelivery || m.kind == CivilianMission::kPassengers) {
                    ASSERT_GE(m.toPlanet, 0);
                    ASSERT_LT(m.toPlanet, static_cast<int>(to.planets.size()));
                    EXPECT_NE(m.briefing.find(" to " + to.planets[static_cast<size_t>(m.toPlanet)]->name +
                                              " in the "),
                              std::string::npos);
                } else {
                    EXPECT_EQ(m.toPlanet, -1);
                    EXPECT_EQ(m.cargoTons, -1);
                }
                switch (m.kind) {
                    case CivilianMission::kDelivery:
                        expectDeliveryCargo(m);
                        // Payments are recomputed from the same inputs the offer used, including
                        // the roster's fleet worth and the pilot template value below.
                        EXPECT_EQ(m.payment, OfferGenerator::deliveryPayment(m.cargoTons, m.jumps));
                        break;
                    case CivilianMission::kPassengers:
                        EXPECT_EQ(m.cargoTons, 1);
                        EXPECT_TRUE(inTable(m.cargoText, kPassengerKinds)) << m.cargoText;
                        EXPECT_EQ(m.payment, OfferGenerator::passengerPayment(m.jumps));
                        break;
                    case CivilianMission::kPirateGroup: {
                        ASSERT_GE(m.groupIndex, 0);
                        ASSERT_LT(m.groupIndex, OfferGenerator::kPirateFleets);
                        const Fleet& fleet = roster.pirateFleet(m.groupIndex);
                        EXPECT_EQ(m.payment,
                                  OfferGenerator::pirateGroupPayment(roster.fleetWorth(fleet), m.jumps));
                        EXPECT_NE(m.briefing.find("A group of " + std::to_string(fleet.members.size()) +
                                                  " pirates"),
                                  std::string::npos);
                        break;
                    }
                    default: {
                        // Bounty pilots are the first kBountyTargets named pilots and creatures
                        // follow them, so the valid index range depends on the kind.
                        const int pilot = m.huntedPilot();
                        const int first =
                            m.kind == CivilianMission::kBounty ? 0 : OfferGenerator::kBountyTargets;
                        const int count = m.kind == CivilianMission::kBounty ? OfferGenerator::kBountyTargets
                                                                             : OfferGenerator::kCreatures;
                        ASSERT_GE(pilot, first);
                        ASSERT_LT(pilot, first + count);
                        const NamedPilot& quarry = roster.namedPilot(pilot);
                        const PilotTemplate& recipe = roster.pilotTemplate(quarry.pilotTemplate);
                        EXPECT_EQ(m.payment, OfferGenerator::huntPayment(m.jumps, recipe.value));
                        // The briefing names both the quarry's ship and its ship class.
                        EXPECT_NE(m.briefing.find(quarry.shipName), std::string::npos);
                        EXPECT_NE(m.briefing.find(classes.shipClass(recipe.shipClass).name),
                                  std::string::npos);
                        break;
                    }
                }
                // Every briefing states the payment in the money format, followed by credits.
                EXPECT_NE(m.briefing.find(offertexts::money(m.payment) + " credits"), std::string::npos);
            }
        }
    }
    // Each kind must appear on some board across the seeds.
    for (int kind = 0; kind <= CivilianMission::kCreature; ++kind) EXPECT_GT(seen[kind], 0) << kind;
}

TEST_F(OfferGeneration, CargoAndCruisesNeedAPortAtTheDestination) {
    // The only reachable system has no port: hunts still go there, deliveries cannot.
    auto portless = lineGalaxy({{1, 1}, {1, 0}});
    int hunts = 0;
    for (uint32_t n = 1; n <= 300; ++n) {
        const uint32_t seed = spreadSeed(n);
        const int kind = kindForDraw(firstDraw(seed));
        for (int shipClass : {kShuttle, OfferGenerator::kCruiseLinerClass}) {
            GameRandom random(seed);
            OfferGenerator generator(random, *portless, roster, classes);
            const auto offer = generator.generateOffer({0, 0, shipClass});
            // Deliveries and cruises must fail for lack of a port, even for a suiting ship class.
            // Other kinds may go to system 1.
            if (kind == CivilianMission::kDelivery || kind == CivilianMission::kPassengers) {
                EXPECT_EQ(offer, nullptr) << "seed " << seed;
            } else if (offer) {
                EXPECT_EQ(offer->toSystem, 1);
                ++hunts;
            }
        }
    }
    EXPECT_GT(hunts, 0);
}

TEST_F(OfferGeneration, TheBoardKeepsItsOffersUntilItIsCleared) {
    GameRandom random(7);
    OfferGenerator generator(random, galaxy, roster, classes);
    MissionBoard board;
    // Seed 7 must fill at least three rows and no more than kOffers.
    board.fillBoard(generator, {kStartSystem, 0, kShuttle});
    ASSERT_GE(board.offerCount(), 3);
    ASSERT_LE(board.offerCount(), MissionBoard::kOffers);
    std::vector<std::string> titles;
    // Keeps the briefings in row order for comparison after later calls.
    for (int row = 0; row < board.offerCount(); ++row) titles.push_back(board.offer(row).briefing);

    // A second fill while offers remain must leave them as they were, so the row taken next still
    // carries the second briefing.
    board.fillBoard(generator, {kStartSystem, 0, kShuttle});
    const auto taken = board.take(1);
    ASSERT_NE(taken, nullptr);
    EXPECT_EQ(taken->briefing, titles[1]);
    // Taking removes that row and moves the later rows up in the same order.
    titles.erase(titles.begin() + 1);
    ASSERT_EQ(board.offerCount(), static_cast<int>(titles.size()));
    for (int row = 0; row < board.offerCount(); ++row)
        EXPECT_EQ(board.offer(row).briefing, titles[static_cast<size_t>(row)]);
    // Indexes past the end or below zero give null.
    EXPECT_EQ(board.take(board.offerCount()), nullptr);
    EXPECT_EQ(board.take(-1), nullptr);

    board.clearBoard();
    EXPECT_EQ(board.offerCount(), 0);
    // After clearing, the fill draws from a generator that has already advanced, so at least one
    // briefing must differ from the kept ones.
    board.fillBoard(generator, {kStartSystem, 0, kShuttle});
    ASSERT_GT(board.offerCount(), 0);
    bool fresh = false;
    for (int row = 0; row < board.offerCount(); ++row)
        fresh = fresh || std::find(titles.begin(), titles.end(), board.offer(row).briefing) == titles.end();
    EXPECT_TRUE(fresh) << "a cleared board draws new offers";
}

}  // namespace
}  // namespace vantrell
