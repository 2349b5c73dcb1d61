#include <gtest/gtest.h>

#include "PilotFileListing.h"
#include "media/BinaryReader.h"
#include "media/BinaryWriter.h"
#include "pilot/PilotFile.h"

namespace vantrell {
namespace {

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
    ASSERT_TRUE(back.read(reader, smallLimits())) << reader.error();
    EXPECT_EQ(back, populated());
    EXPECT_EQ(bytesOf(back), first);
}

// Every kind reads back whole; deliveries and cruises must name the port they end at, the
// hunts may leave it out.
TEST(PilotFile, CivilianMissionsOfEveryKindReadBackAndOnlyPortKindsNeedAPort) {
    PilotFileLimits limits = smallLimits();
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

}  // namespace
}  // namespace vantrell
