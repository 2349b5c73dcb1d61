/*
 * Checks that a pilot file survives a write and a read unchanged, and that the reader refuses a
 * damaged file with a message naming the field and its byte offset. populated builds a file in
 * which every section and list holds something, smallLimits gives the counts and index ranges the
 * reader checks it against, and bytesOf writes it out. Tests corrupt a copy of those bytes at the
 * offset that fieldOffset finds in the reader's listing, or cut the copy short. They then read it
 * back with a fresh reader.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <sstream>

#include "PilotFileListing.h"
#include "media/BinaryReader.h"
#include "media/BinaryWriter.h"
#include "pilot/PilotFile.h"

namespace vantrell {
namespace {

// The ranges the reader checks indices and counts against: a galaxy of two systems with one and
// two planets, ship classes 0 to 29, five governments, ten commodities and two companies.
PilotFileLimits smallLimits() {
    PilotFileLimits l;
    l.shipClasses = 30;
    l.governments = 5;
    l.weapons = 4;
    l.upgrades = 35;
    l.installedUpgrades = 35;
    l.commodities = 10;
    l.companies = 2;
    l.sectors = 4;
    l.planetsPerSystem = {1, 2};
    l.plotMissions = 8;
    l.civilianMissions = 4;
    return l;
}

// Every section holds something, every list at least one entry.
PilotFile populated() {
    // Each list is as long as the limit it is checked against: four guns and four missiles for
    // four weapons, five standings for five governments, ten cargo entries, and two shares and two
    // stocks for two companies.
    PilotFile f;
    f.shipClass = 4;
    f.shipName = "Generiship";
    f.shipGovernment = 2;
    f.missileRateFactor = 3;
    f.cannons = 1;
    f.turrets = 1;
    f.guns = {0, 1, 0, 1};
    f.missiles = {2, 0, 0, 5};
    f.upgrades = {7, 3};
    f.shotsFired = 70;
    f.missilesFired = 7;
    f.shipsDestroyed = 2;
    f.shotsHit = 30;
    f.distanceTraveled = 1234.5;
    f.rankText = "Free";
    f.quantumLeaps = 4;
    f.awards = {{"Given by the Freedom Alliance.", "scroll.jpg", "Certificate of Freedom"},
                {"", "card.jpg", "Card"}};
    f.gameSpeed = 1.5;
    f.name = "Ace";
    f.currentSystem = 1;
    // Later tests treat 9 as the last counted day, so a lastPriceDay of 10 is refused.
    f.jumpCount = 9;
    f.deadliness = 12.25;
    f.credits = 15000.75;
    f.standing = {100, -100, 10, 10, 10.5};
    f.reserved = 1;
    f.cargo = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
    f.shares = {10, 20};
    f.shareCost = {1.5, 2.5};
    f.ambientVolume = 0.25;
    f.effectsVolume = 0.5;
    f.systems = {{1, {{3, std::vector<double>(10, 1.125)}}},
                 {4, {{0, std::vector<double>(10, 0.5)}, {2, {0.75}}}}};
    f.activePlotMissions = {0, 3};
    f.availablePlotMissions = {5};
    CivilianMission m;
    m.cargoTons = 5;
    m.cargoText = "medicine";
    m.payment = 900;
    m.completionText = "Thanks.";
    m.briefing = "Take it there.";
    m.toPlanet = 1;
    m.toSystem = 1;
    m.jumps = 3;
    m.groupIndex = -1;
    m.targetIndex = -1;
    m.title = "Delivery";
    m.fromPlanet = 0;
    m.fromSystem = 0;
    m.kind = 0;
    f.civilianMissions = {m};
    f.marketLevel = 1.75;
    SavedStock s;
    for (size_t i = 0; i < s.history.size(); ++i) s.history[i] = 0.5 + static_cast<double>(i);
    s.trendLimit = 2;
    s.name = "Orbix Tech";
    s.price = 3.25;
    s.trend = -0.125;
    s.sector = 3;
    s.value = 7;
    s.noise = 0.5;
    f.stocks = {s, s};
    return f;
}

std::vector<uint8_t> bytesOf(const PilotFile& f) {
    BinaryWriter w;
    f.write(w);
    return w.bytes();
}

TEST(PilotFile, PopulatedFileRoundTripsToTheSameBytes) {
    const std::vector<uint8_t> first = bytesOf(populated());
    BinaryReader reader(first);
    PilotFile back;
    // read returns false when it refuses a file and leaves the reason in reader.error().
    ASSERT_TRUE(back.read(reader, smallLimits())) << reader.error();
    EXPECT_EQ(back, populated());
    // Writing the read-back file again gives the same bytes, so a read drops and alters nothing
    // that write stores.
    EXPECT_EQ(bytesOf(back), first);
}

// Every kind reads back whole; deliveries and cruises must name the port they end at, the
// hunts may leave it out.
TEST(PilotFile, CivilianMissionsOfEveryKindReadBackAndOnlyPortKindsNeedAPort) {
    PilotFileLimits limits = smallLimits();
    // Raised to one so that group and target index 0, set below for the kinds that use them, fall
    // within range.
    limits.pirateFleets = limits.bountyTargets = limits.creatures = 1;
    struct Case {
        int kind;
        bool needsPort;
    };
    const Case cases[] = {{CivilianMission::kDelivery, true},
                          {CivilianMission::kBounty, false},
                          {CivilianMission::kPirateGroup, false},
                          {CivilianMission::kPassengers, true},
                          {CivilianMission::kCreature, false}};
    // Fails if a kind is added without a row here.
    ASSERT_EQ(std::size(cases), static_cast<size_t>(CivilianMission::kKindCount));
    for (const Case& c : cases) {
        PilotFile f = populated();
        CivilianMission& m = f.civilianMissions[0];
        m.kind = c.kind;
        m.groupIndex = c.kind == CivilianMission::kPirateGroup ? 0 : -1;
        const bool namesAPilot = c.kind == CivilianMission::kBounty || c.kind == CivilianMission::kCreature;
        m.targetIndex = namesAPilot ? 0 : -1;
        for (const int toPlanet : {1, -1}) {
            m.toPlanet = toPlanet;
            const std::vector<uint8_t> bytes = bytesOf(f);
            BinaryReader reader(bytes);
            PilotFile back;
            // A missing port, toPlanet -1, is refused only for the kinds that need one.
            const bool readable = toPlanet >= 0 || !c.needsPort;
            EXPECT_EQ(back.read(reader, limits), readable)
                << "kind " << c.kind << " to planet " << toPlanet << ": " << reader.error();
            if (readable) {
                EXPECT_EQ(back.civilianMissions, f.civilianMissions) << "kind " << c.kind;
            }
        }
    }
}

TEST(PilotFile, NameTextIsLengthPlusOneThenCharactersAndZero) {
    struct Case {
        std::string name;
        std::vector<uint8_t> expected;
    };
    // The length is a four-byte count, lowest byte first, that includes the closing zero: "Ace"
    // stores 4, then its three letters and 0; an empty name stores 1 and the zero alone.
    const Case cases[] = {{"Ace", {4, 0, 0, 0, 'A', 'c', 'e', 0}}, {"", {1, 0, 0, 0, 0}}};
    for (const Case& c : cases) {
        PilotFile f = populated();
        f.name = c.name;
        const std::vector<uint8_t> bytes = bytesOf(f);
        const size_t offset = fieldOffset(bytes, smallLimits(), "pilot.name");
        BinaryReader reader(bytes);
        PilotFile back;
        ASSERT_TRUE(back.read(reader, smallLimits())) << reader.error();
        EXPECT_EQ(std::vector<uint8_t>(bytes.begin() + static_cast<long>(offset),
                                       bytes.begin() + static_cast<long>(offset + c.expected.size())),
                  c.expected)
            << c.name;
        EXPECT_EQ(back.name, c.name);
    }
}

TEST(PilotFile, MalformedFilesAreRefusedNamingTheFieldAndOffset) {
    const std::vector<uint8_t> good = bytesOf(populated());
    struct Case {
        const char* what;
        const char* field;  // the field whose stored value is broken
        int32_t value;      // written over it; 0 with truncate set cuts the file there instead
        bool truncate;
        const char* expected;
    };
    // Each expected message includes the bad value. The 501 case is a stored length of 501, which
    // means a 500-character text plus its zero, one over the limit.
    const Case cases[] = {
        {"wrong version", "version", 2, false, "bad version 2 at byte 0"},
        {"text over 499 characters", "ship.name", 501, false, "bad length 501 of ship.name"},
        {"cargo count above ten", "pilot.cargo.count", 11, false, "bad pilot.cargo.count 11"},
        {"more systems than the galaxy", "galaxy.systems.count", 3, false, "bad galaxy.systems.count 3"},
        {"more companies than the market", "stocks.count", 3, false, "bad stocks.count 3"},
        {"ship class outside the catalogue", "ship.class", 30, false, "bad ship.class 30"},
        {"negative list count", "ship.guns.count", -1, false, "bad ship.guns.count -1"},
        {"short data", "pilot.credits", 0, true, "while reading pilot.credits"},
    };
    for (const Case& c : cases) {
        std::vector<uint8_t> bytes = good;
        const size_t at = fieldOffset(good, smallLimits(), c.field);
        if (c.truncate) {
            // Only three bytes of the value are kept, too few for it, so the read runs out of data
            // at the field's offset.
            bytes.resize(at + 3);
        } else {
            putInt(bytes, at, c.value);
        }
        BinaryReader reader(bytes);
        PilotFile f;
        EXPECT_FALSE(f.read(reader, smallLimits())) << c.what;
        EXPECT_NE(reader.error().find(c.expected), std::string::npos) << c.what << ": " << reader.error();
        EXPECT_NE(reader.error().find("at byte " + std::to_string(at)), std::string::npos)
            << c.what << ": " << reader.error();
    }
    // One extra byte after a whole file is refused and reported at the good file's length, where
    // the last field ended.
    std::vector<uint8_t> trailing = good;
    trailing.push_back(0);
    BinaryReader reader(trailing);
    PilotFile f;
    EXPECT_FALSE(f.read(reader, smallLimits()));
    EXPECT_NE(
        reader.error().find("1 trailing bytes after the last field at byte " + std::to_string(good.size())),
        std::string::npos)
        << reader.error();
}

// The listing keeps one line per field whatever a text holds; no byte of it reaches a
// terminal as a control.
TEST(PilotFile, ListingShowsControlBytesInTextsEscaped) {
    PilotFile f = populated();
    // A newline, and an escape sequence that would clear a terminal if printed raw.
    f.shipName = "Two\nLines\x1b[2J";
    const std::vector<uint8_t> bytes = bytesOf(f);
    std::ostringstream listing;
    BinaryReader reader(bytes);
    PilotFile back;
    ASSERT_TRUE(back.read(reader, smallLimits(), &listing)) << reader.error();
    EXPECT_EQ(back.shipName, f.shipName);
    // Control bytes appear as a backslash, x and two hex digits, so the value stays on its one
    // line while the stored name is unchanged.
    EXPECT_NE(listing.str().find(" ship.name=Two\\x0aLines\\x1b[2J\n"), std::string::npos) << listing.str();
    EXPECT_EQ(listing.str().find('\x1b'), std::string::npos);
}

// Refused with the field's name and the offset of its value.
void expectRefused(const std::vector<uint8_t>& bytes, const std::string& field, size_t at,
                   const std::string& what) {
    BinaryReader reader(bytes);
    PilotFile f;
    // The message must name the field after "bad " and give the offset of its value.
    EXPECT_FALSE(f.read(reader, smallLimits())) << what;
    EXPECT_NE(reader.error().find("bad " + field + " "), std::string::npos) << what << ": " << reader.error();
    EXPECT_NE(reader.error().find("at byte " + std::to_string(at)), std::string::npos)
        << what << ": " << reader.error();
}

// No play makes a number infinite, not-a-number or astronomically large, nor money, distance
// or a price negative: such a file is refused at the field, never shown as "0" and saved on.
TEST(PilotFile, ImpossibleRealsAreRefusedNamingTheFieldAndOffset) {
    const std::vector<uint8_t> good = bytesOf(populated());
    const char* fields[] = {
        "pilot.distanceTraveled", "pilot.deadliness",   "pilot.credits",
        "pilot.standing.1",       "pilot.shareCost.0",  "galaxy.system.1.planet.0.price.3",
        "stocks.marketLevel",     "stock.1.history.7",  "stock.1.trendLimit",
        "stock.1.price",          "stock.1.trend",      "stock.1.value",
        "stock.1.noise",          "settings.gameSpeed", "settings.effects"};
    // NaN, both infinities, ±1e308 and ±1.5e12 are refused at every listed field.
    // LargeButReachableValuesAreTaken accepts a standing of 1e12, so for standing the bound lies
    // between those two sizes.
    const double impossible[] = {std::nan(""), HUGE_VAL, -HUGE_VAL, 1e308, -1e308, 1.5e12, -1.5e12};
    for (const char* field : fields) {
        const size_t at = fieldOffset(good, smallLimits(), field);
        for (const double value : impossible) {
            std::vector<uint8_t> bytes = good;
            putDouble(bytes, at, value);
            expectRefused(bytes, field, at, std::string(field) + " = " + std::to_string(value));
        }
    }
    // Minus a half is refused only where a value may not be negative; stock price and value may go
    // below zero, as the next test loads -3.5 and -1.25.
    const char* neverNegative[] = {"pilot.distanceTraveled", "pilot.deadliness", "pilot.credits",
                                   "pilot.shareCost.1", "galaxy.system.0.planet.0.price.0"};
    for (const char* field : neverNegative) {
        std::vector<uint8_t> bytes = good;
        const size_t at = fieldOffset(good, smallLimits(), field);
        putDouble(bytes, at, -0.5);
        expectRefused(bytes, field, at, field);
    }
}

// What a long game can reach still loads: a billion credits, deep grudges, a company worth
// less than nothing on its last day.
TEST(PilotFile, LargeButReachableValuesAreTaken) {
    PilotFile f = populated();
    f.credits = 999999999.99;
    f.distanceTraveled = 3e11;
    // Standings may be negative and may reach 1e12 either way.
    f.standing = {-2e6, 5e5, 0, 1e12, -1e12};
    f.stocks[1].price = -3.5;
    f.stocks[1].value = -1.25;
    f.shotsFired = 2147483647;
    f.jumpCount = 2147483647;
    // A price day equal to the jump count is taken; one day past it is refused in the next test.
    f.systems[1].planets[1].lastPriceDay = 2147483647;
    const std::vector<uint8_t> bytes = bytesOf(f);
    BinaryReader reader(bytes);
    PilotFile back;
    ASSERT_TRUE(back.read(reader, smallLimits())) << reader.error();
    EXPECT_EQ(back, f);
}

// Counters count up from zero; a port's prices were last brought forward on a day already
// counted, so the days since then can never overflow.
TEST(PilotFile, CountersAndPriceDaysOutOfReachAreRefused) {
    const std::vector<uint8_t> good = bytesOf(populated());  // jumpCount 9
    const struct {
        const char* field;
        int32_t value;
    } cases[] = {
        {"pilot.shotsFired", -1},
        {"pilot.missilesFired", -2147483647 - 1},
        {"pilot.shipsDestroyed", -1},
        {"pilot.shotsHit", -1},
        {"pilot.quantumLeaps", -1},
        {"galaxy.jumpCount", -1},
        {"ship.missileRateFactor", -1},
        {"galaxy.system.0.planet.0.lastPriceDay", -2147483647 - 1},
        {"galaxy.system.1.planet.1.lastPriceDay", 10},
    };
    // Each value lies outside its range: either a counter below zero, or a price day after the
    // jump count, 10 against 9.
    for (const auto& c : cases) {
        std::vector<uint8_t> bytes = good;
        const size_t at = fieldOffset(good, smallLimits(), c.field);
        putInt(bytes, at, c.value);
        expectRefused(bytes, c.field, at, std::string(c.field) + " = " + std::to_string(c.value));
    }
}

// A count is measured against the bytes that follow before anything is made for it: a small
// file claiming a million awards, or whole companies after its last byte, is refused at once.
TEST(PilotFile, CountsBeyondTheBytesLeftAreRefusedBeforeTheyAreMade) {
    const std::vector<uint8_t> good = bytesOf(populated());
    const struct {
        const char* field;
        int32_t value;
        bool cutAfterCount;
    } cases[] = {
        {"pilot.awards.count", 1 << 20, false},
        {"pilot.standing.count", 5, true},
        {"galaxy.systems.count", 2, true},
        {"missions.civilian.count", 1, true},
        {"stocks.count", 2, true},
    };
    // Only the awards count is far too large, 2^20 = 1,048,576. The others are within their
    // limits: five standings for five governments, two systems, one mission and two companies. In
    // those cases the file is cut right after the four-byte count, so the refusal comes from the
    // bytes left rather than from the limit.
    for (const auto& c : cases) {
        std::vector<uint8_t> bytes = good;
        const size_t at = fieldOffset(good, smallLimits(), c.field);
        putInt(bytes, at, c.value);
        if (c.cutAfterCount) bytes.resize(at + 4);
        expectRefused(bytes, c.field, at, c.field);
        // expectRefused does not return the message, so the file is read again to check the
        // wording.
        BinaryReader reader(bytes);
        PilotFile f;
        f.read(reader, smallLimits());
        EXPECT_NE(reader.error().find("do not fit in the"), std::string::npos) << reader.error();
    }
}

}  // namespace
}  // namespace vantrell
