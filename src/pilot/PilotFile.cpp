/*
 * Turns a saved game into bytes and back, checking it on the way in. write emits every field in
 * one fixed order. read walks that same order through FieldReader, section by section: ship, pilot
 * and settings, galaxy, missions, stocks. It stops at the first failure, which the BinaryReader
 * keeps with the field's name and byte offset. Counts are bounded both by the world's limits and
 * by the bytes still unread. Fields whose range depends on later fields are checked afterwards
 * against offsets saved while reading. An optional listing stream receives one "offset name=value"
 * line per field read.
 */
#include "pilot/PilotFile.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>
#include <ostream>

#include "media/BinaryReader.h"
#include "media/BinaryWriter.h"
#include "media/PrintableText.h"
#include "missions/CivilianMission.h"

namespace vantrell {

namespace {

// %.17g prints enough significant digits to tell any two doubles apart, so listings and refusals
// show the exact value read.
std::string realText(double value) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.17g", value);
    return buffer;
}

// Builds dotted field names. For example, ("stock", 2, "name") gives stock.2.name, and
// ("pilot.cargo", 0) gives pilot.cargo.0.
std::string indexed(const std::string& prefix, size_t index, const char* field = nullptr) {
    std::string name = prefix + "." + std::to_string(index);
    return field ? name + "." + field : name;
}

// Reads one named field at a time, refuses values outside their range with the field's
// name and offset, and lists what it read when asked.
class FieldReader {
public:
    FieldReader(BinaryReader& in, std::ostream* listing) : in_(in), listing_(listing) {}

    int integer(const std::string& name) {
        // The offset is taken before the read, so listings and refusals point at the field's first
        // byte rather than past it.
        const size_t at = in_.offset();
        const int value = in_.readInt(name.c_str());
        list(at, name, std::to_string(value));
        return value;
    }

    int integerIn(int low, int high, const std::string& name) {
        const size_t at = in_.offset();
        const int value = integer(name);
        // The range is tested only while the reader is still good, so an earlier failure's message
        // is the one kept. An out-of-range value has already been listed before it is refused.
        if (in_.ok() && (value < low || value > high))
            refuse(name, std::to_string(value), at, std::to_string(low) + ".." + std::to_string(high));
        return value;
    }

    double real(const std::string& name) {
        const size_t at = in_.offset();
        const double value = in_.readDouble(name.c_str());
        list(at, name, realText(value));
        return value;
    }

    double realIn(double low, double high, const std::string& name) {
        const size_t at = in_.offset();
        const double value = real(name);
        // The test is written negated so that NaN is refused too, since every comparison with it
        // is false. Infinities fall outside any finite bound.
        if (in_.ok() && !(value >= low && value <= high))
            refuse(name, realText(value), at, realText(low) + ".." + realText(high));
        return value;
    }

    std::string text(const std::string& name) {
        const size_t at = in_.offset();
        std::string value = in_.readText(name.c_str());
        // One line per field, whatever bytes a text holds.
        list(at, name, printableText(value));
        return value;
    }

    // A list's length, bounded by the bytes left before anything is made for it.
    int count(int capacity, size_t entryBytes, const std::string& name) {
        const size_t at = in_.offset();
        // The capacity comes from the world's limits, and entryBytes is the least one entry can
        // occupy. Callers pass both so the count is judged before any vector is sized from it.
        const int value = in_.readCount(capacity, entryBytes, name.c_str());
        list(at, name, std::to_string(value));
        return value;
    }

    std::vector<int> intList(int capacity, int low, int high, const std::string& name) {
        std::vector<int> values(
            static_cast<size_t>(count(capacity, BinaryReader::kIntBytes, name + ".count")));
        // The loop stops at the first bad entry and leaves the rest zero; the caller sees ok()
        // turn false and abandons the section.
        for (size_t i = 0; i < values.size() && ok(); ++i) values[i] = integerIn(low, high, indexed(name, i));
        return values;
    }

    std::vector<double> realList(int capacity, double low, double high, const std::string& name) {
        std::vector<double> values(
            static_cast<size_t>(count(capacity, BinaryReader::kRealBytes, name + ".count")));
        for (size_t i = 0; i < values.size() && ok(); ++i) values[i] = realIn(low, high, indexed(name, i));
        return values;
    }

    bool ok() const { return in_.ok(); }
    size_t offset() const { return in_.offset(); }

    // A field read earlier whose allowed range depended on fields after it.
    void check(int value, int low, int high, const std::string& name, size_t at) {
        // Takes an offset saved when the field was read, so the message points where the field
        // lies and not where reading now stands.
        if (in_.ok() && (value < low || value > high))
            refuse(name, std::to_string(value), at, std::to_string(low) + ".." + std::to_string(high));
    }

    void finish() {
        // A file that reads cleanly but has bytes left over is still malformed, e.g. "12 trailing
        // bytes after the last field at byte 900".
        if (in_.ok() && !in_.atEnd())
            in_.fail(std::to_string(in_.size() - in_.offset()) +
                     " trailing bytes after the last field at byte " + std::to_string(in_.offset()));
    }

private:
    void list(size_t at, const std::string& name, const std::string& value) {
        // A field whose read failed is not listed, so the listing ends with the last field that
        // could be read.
        if (listing_ && in_.ok()) *listing_ << at << ' ' << name << '=' << value << '\n';
    }

    void refuse(const std::string& name, const std::string& value, size_t at, const std::string& allowed) {
        // The message reads, for example, "bad ship.class 9 at byte 4 (allowed 0..5)".
        in_.fail("bad " + name + " " + value + " at byte " + std::to_string(at) + " (allowed " + allowed +
                 ")");
    }

    BinaryReader& in_;
    std::ostream* listing_;
};

// 1 << 20 = 1048576 caps list lengths that have no world limit, and per-entry quantities such as
// cargo tons, gun mounts and cannons.
constexpr int kLargestCount = 1 << 20;
// Counters only grow, and stop at the largest int rather than wrap.
constexpr int kLargestCounter = std::numeric_limits<int>::max();
// Money, standings, distances, prices and market values: a thousand times what the money
// display can show and far beyond any play, yet small enough that every sum, product and
// whole-number conversion of them stays defined. Non-finite values are never taken.
constexpr double kLargestAmount = 1e12;

// The fewest bytes an award (three texts), a system (government and planet count), a planet
// (price day and price count), a civilian mission (ten ints, four texts) and a company (its
// history, six numbers, a sector and a name) take.
constexpr size_t kInt = BinaryReader::kIntBytes;
constexpr size_t kReal = BinaryReader::kRealBytes;
constexpr size_t kText = BinaryReader::kEmptyTextBytes;
constexpr size_t kAwardBytes = 3 * kText;
constexpr size_t kSystemBytes = 2 * kInt;
constexpr size_t kPlanetBytes = 2 * kInt;
constexpr size_t kCivilianMissionBytes = 10 * kInt + 4 * kText;
constexpr size_t kStockBytes = (Stock::kHistoryDays + 6) * kReal + kInt + kText;

// Lists are stored as an int count followed by the entries, which is the shape
// FieldReader::intList and realList read back.
void writeInts(BinaryWriter& out, const std::vector<int>& values) {
    out.writeInt(static_cast<int32_t>(values.size()));
    for (int value : values) out.writeInt(value);
}

void writeReals(BinaryWriter& out, const std::vector<double>& values) {
    out.writeInt(static_cast<int32_t>(values.size()));
    for (double value : values) out.writeDouble(value);
}

}  // namespace

void PilotFile::write(BinaryWriter& out) const {
    // The write order must match the read functions below field by field. The format carries no
    // names, so moving a field on one side misreads everything after it.
    out.writeInt(kVersion);

    out.writeInt(shipClass);
    out.writeText(shipName);
    out.writeInt(shipGovernment);
    out.writeInt(missileRateFactor);
    out.writeInt(cannons);
    out.writeInt(turrets);
    writeInts(out, guns);
    writeInts(out, missiles);
    writeInts(out, upgrades);

    out.writeInt(shotsFired);
    out.writeInt(missilesFired);
    out.writeInt(shipsDestroyed);
    out.writeInt(shotsHit);
    out.writeDouble(distanceTraveled);
    out.writeText(rankText);
    out.writeInt(quantumLeaps);
    // Awards are written as a count, then three texts each, in the order readPilot reads them.
    out.writeInt(static_cast<int32_t>(awards.size()));
    for (const SavedAward& award : awards) {
        out.writeText(award.description);
        out.writeText(award.picture);
        out.writeText(award.name);
    }
    out.writeDouble(gameSpeed);
    out.writeText(name);
    out.writeInt(currentSystem);
    out.writeInt(jumpCount);
    out.writeDouble(deadliness);
    out.writeDouble(credits);
    writeReals(out, standing);
    out.writeInt(reserved);
    writeInts(out, cargo);
    writeInts(out, shares);
    writeReals(out, shareCost);
    out.writeDouble(ambientVolume);
    out.writeDouble(effectsVolume);

    // Each system is its government plus a counted planet list; each planet is a price day plus a
    // counted price list.
    out.writeInt(static_cast<int32_t>(systems.size()));
    for (const SavedSystem& system : systems) {
        out.writeInt(system.government);
        out.writeInt(static_cast<int32_t>(system.planets.size()));
        for (const SavedPlanet& planet : system.planets) {
            out.writeInt(planet.lastPriceDay);
            writeReals(out, planet.prices);
        }
    }

    writeInts(out, activePlotMissions);
    writeInts(out, availablePlotMissions);
    out.writeInt(static_cast<int32_t>(civilianMissions.size()));
    for (const CivilianMission& m : civilianMissions) {
        out.writeInt(m.cargoTons);
        out.writeText(m.cargoText);
        out.writeInt(m.payment);
        out.writeText(m.completionText);
        out.writeText(m.briefing);
        out.writeInt(m.toPlanet);
        out.writeInt(m.toSystem);
        out.writeInt(m.jumps);
        out.writeInt(m.groupIndex);
        out.writeInt(m.targetIndex);
        out.writeText(m.title);
        out.writeInt(m.fromPlanet);
        out.writeInt(m.fromSystem);
        out.writeInt(m.kind);
    }

    // The stock count comes before marketLevel, as readStocks expects. Each history has a fixed
    // length, so no count is written for it.
    out.writeInt(static_cast<int32_t>(stocks.size()));
    out.writeDouble(marketLevel);
    for (const SavedStock& stock : stocks) {
        for (double price : stock.history) out.writeDouble(price);
        out.writeDouble(stock.trendLimit);
        out.writeText(stock.name);
        out.writeDouble(stock.price);
        out.writeDouble(stock.trend);
        out.writeInt(stock.sector);
        out.writeDouble(stock.value);
        out.writeDouble(stock.noise);
    }
}

namespace {

void readShip(FieldReader& r, const PilotFileLimits& limits, PilotFile& f) {
    // When a limit is zero the range becomes 0..-1 and any value is refused. The same holds for
    // every range derived from a limit in these readers.
    f.shipClass = r.integerIn(0, limits.shipClasses - 1, "ship.class");
    f.shipName = r.text("ship.name");
    f.shipGovernment = r.integerIn(0, limits.governments - 1, "ship.government");
    f.missileRateFactor = r.integerIn(0, kLargestCount, "ship.missileRateFactor");
    f.cannons = r.integerIn(0, kLargestCount, "ship.cannons");
    f.turrets = r.integerIn(0, kLargestCount, "ship.turrets");
    f.guns = r.intList(limits.weapons, 0, kLargestCount, "ship.guns");
    f.missiles = r.intList(limits.weapons, 0, kLargestCount, "ship.missiles");
    // Each installed upgrade must name an entry of the upgrade catalogue, and there may be at most
    // installedUpgrades of them.
    f.upgrades = r.intList(limits.installedUpgrades, 0, limits.upgrades - 1, "ship.upgrades");
}

void readPilot(FieldReader& r, const PilotFileLimits& limits, PilotFile& f) {
    f.shotsFired = r.integerIn(0, kLargestCounter, "pilot.shotsFired");
    f.missilesFired = r.integerIn(0, kLargestCounter, "pilot.missilesFired");
    f.shipsDestroyed = r.integerIn(0, kLargestCounter, "pilot.shipsDestroyed");
    f.shotsHit = r.integerIn(0, kLargestCounter, "pilot.shotsHit");
    f.distanceTraveled = r.realIn(0.0, kLargestAmount, "pilot.distanceTraveled");
    f.rankText = r.text("pilot.rankText");
    f.quantumLeaps = r.integerIn(0, kLargestCounter, "pilot.quantumLeaps");
    // The award count is capped by kLargestCount and by the bytes left, at three empty texts per
    // award at least.
    f.awards.resize(static_cast<size_t>(r.count(kLargestCount, kAwardBytes, "pilot.awards.count")));
    for (size_t i = 0; i < f.awards.size() && r.ok(); ++i) {
        f.awards[i].description = r.text(indexed("pilot.awards", i, "description"));
        f.awards[i].picture = r.text(indexed("pilot.awards", i, "picture"));
        f.awards[i].name = r.text(indexed("pilot.awards", i, "name"));
    }
    f.gameSpeed = r.realIn(PilotFile::kMinGameSpeed, PilotFile::kMaxGameSpeed, "settings.gameSpeed");
    f.name = r.text("pilot.name");
    // currentSystem must index one of the galaxy's systems, the same list that readGalaxy and the
    // mission checks use.
    f.currentSystem =
        r.integerIn(0, static_cast<int>(limits.planetsPerSystem.size()) - 1, "galaxy.currentSystem");
    f.jumpCount = r.integerIn(0, kLargestCounter, "galaxy.jumpCount");
    f.deadliness = r.realIn(0.0, kLargestAmount, "pilot.deadliness");
    f.credits = r.realIn(0.0, kLargestAmount, "pilot.credits");
    f.standing = r.realList(limits.governments, -kLargestAmount, kLargestAmount, "pilot.standing");
    // reserved is the one pilot field taken without a range.
    f.reserved = r.integer("pilot.reserved");
    f.cargo = r.intList(limits.commodities, 0, kLargestCount, "pilot.cargo");
    f.shares = r.intList(limits.companies, 0, kLargestCount, "pilot.shares");
    f.shareCost = r.realList(limits.companies, 0.0, kLargestAmount, "pilot.shareCost");
    f.ambientVolume = r.realIn(0.0, 1.0, "settings.ambient");
    f.effectsVolume = r.realIn(0.0, 1.0, "settings.effects");
}

void readGalaxy(FieldReader& r, const PilotFileLimits& limits, PilotFile& f) {
    // There is at most one saved entry per galaxy system, which keeps planetsPerSystem[s] below in
    // range.
    f.systems.resize(static_cast<size_t>(
        r.count(static_cast<int>(limits.planetsPerSystem.size()), kSystemBytes, "galaxy.systems.count")));
    for (size_t s = 0; s < f.systems.size() && r.ok(); ++s) {
        SavedSystem& system = f.systems[s];
        const std::string prefix = indexed("galaxy.system", s);
        system.government = r.integerIn(0, limits.governments - 1, prefix + ".government");
        system.planets.resize(static_cast<size_t>(
            r.count(limits.planetsPerSystem[s], kPlanetBytes, prefix + ".planets.count")));
        for (size_t p = 0; p < system.planets.size() && r.ok(); ++p) {
            const std::string planet = indexed(prefix + ".planet", p);
            // A port's prices were last brought forward on one of the days counted so far.
            system.planets[p].lastPriceDay = r.integerIn(0, f.jumpCount, planet + ".lastPriceDay");
            // Price lists are bounded by the commodity count, and each factor must be between 0
            // and kLargestAmount.
            system.planets[p].prices = r.realList(limits.commodities, 0.0, kLargestAmount, planet + ".price");
        }
    }
}

// Callers pass only system indices already checked against the size of planetsPerSystem.
int planetsOf(const PilotFileLimits& limits, int system) {
    return limits.planetsPerSystem[static_cast<size_t>(system)];
}

// Where the fields checked after the whole record lie in the file, for the refusal.
struct LateFields {
    size_t toPlanet = 0;
    size_t fromPlanet = 0;
    size_t group = 0;
    size_t target = 0;
};

// Ports read before the system they belong to are checked once it is known, as are the
// indices only some kinds need: a delivery or cruise ends at a port, a hunt names its quarry.
void checkCivilianMission(FieldReader& r, const PilotFileLimits& limits, const CivilianMission& m,
                          const std::string& prefix, const LateFields& at) {
    // A mission that ends at a port needs a real planet, while others may use -1. For example,
    // with three planets in toSystem the range is 0..2 for a port mission and -1..2 otherwise.
    r.check(m.toPlanet, m.endsAtPort() ? 0 : -1, planetsOf(limits, m.toSystem) - 1, prefix + ".toPlanet",
            at.toPlanet);
    r.check(m.fromPlanet, -1, planetsOf(limits, m.fromSystem) - 1, prefix + ".fromPlanet", at.fromPlanet);
    if (m.kind == CivilianMission::kPirateGroup)
        r.check(m.groupIndex, 0, limits.pirateFleets - 1, prefix + ".groupIndex", at.group);
    if (m.kind == CivilianMission::kBounty)
        r.check(m.targetIndex, 0, limits.bountyTargets - 1, prefix + ".targetIndex", at.target);
    if (m.kind == CivilianMission::kCreature)
        r.check(m.targetIndex, 0, limits.creatures - 1, prefix + ".targetIndex", at.target);
}

CivilianMission readCivilianMission(FieldReader& r, const PilotFileLimits& limits,
                                    const std::string& prefix) {
    const int lastSystem = static_cast<int>(limits.planetsPerSystem.size()) - 1;
    // The read-time range admits both kinds of target. checkCivilianMission narrows it to bounty
    // targets or creatures once the kind is known.
    const int lastTarget = std::max(limits.bountyTargets, limits.creatures) - 1;
    CivilianMission m;
    LateFields at;
    m.cargoTons = r.integerIn(-1, kLargestCount, prefix + ".cargoTons");
    m.cargoText = r.text(prefix + ".cargoText");
    m.payment = r.integer(prefix + ".payment");
    m.completionText = r.text(prefix + ".completionText");
    m.briefing = r.text(prefix + ".briefing");
    // Saves the offsets of fields whose full check waits for later fields, so a late refusal still
    // names where the field lies.
    at.toPlanet = r.offset();
    m.toPlanet = r.integer(prefix + ".toPlanet");
    m.toSystem = r.integerIn(0, lastSystem, prefix + ".toSystem");
    m.jumps = r.integer(prefix + ".jumps");
    at.group = r.offset();
    m.groupIndex = r.integerIn(-1, limits.pirateFleets - 1, prefix + ".groupIndex");
    at.target = r.offset();
    m.targetIndex = r.integerIn(-1, lastTarget, prefix + ".targetIndex");
    m.title = r.text(prefix + ".title");
    at.fromPlanet = r.offset();
    m.fromPlanet = r.integer(prefix + ".fromPlanet");
    m.fromSystem = r.integerIn(0, lastSystem, prefix + ".fromSystem");
    m.kind = r.integerIn(0, CivilianMission::kKindCount - 1, prefix + ".kind");
    // The check runs only when every field read cleanly, because planetsOf indexes with toSystem
    // and fromSystem, which must already be in range.
    if (r.ok()) checkCivilianMission(r, limits, m, prefix, at);
    return m;
}

void readMissions(FieldReader& r, const PilotFileLimits& limits, PilotFile& f) {
    const int lastPlot = limits.plotMissions - 1;
    // Each plot list holds at most plotMissions entries, and each entry must be a valid plot
    // mission index.
    f.activePlotMissions = r.intList(limits.plotMissions, 0, lastPlot, "missions.activePlot");
    f.availablePlotMissions = r.intList(limits.plotMissions, 0, lastPlot, "missions.availablePlot");
    f.civilianMissions.resize(static_cast<size_t>(
        r.count(limits.civilianMissions, kCivilianMissionBytes, "missions.civilian.count")));
    for (size_t i = 0; i < f.civilianMissions.size() && r.ok(); ++i)
        f.civilianMissions[i] = readCivilianMission(r, limits, indexed("missions.civilian", i));
}

void readStocks(FieldReader& r, const PilotFileLimits& limits, PilotFile& f) {
    // The stock count is bounded by the number of companies and by the bytes left, at kStockBytes
    // each.
    f.stocks.resize(static_cast<size_t>(r.count(limits.companies, kStockBytes, "stocks.count")));
    // A company's value and price may dip below zero for a day before it is written off.
    const auto amount = [&r](const std::string& name) {
        return r.realIn(-kLargestAmount, kLargestAmount, name);
    };
    f.marketLevel = amount("stocks.marketLevel");
    for (size_t i = 0; i < f.stocks.size() && r.ok(); ++i) {
        SavedStock& stock = f.stocks[i];
        const std::string prefix = indexed("stock", i);
        // Every history day is read and range-checked; the loop stops early if one of them fails.
        for (size_t day = 0; day < stock.history.size() && r.ok(); ++day)
            stock.history[day] = amount(indexed(prefix + ".history", day));
        stock.trendLimit = amount(prefix + ".trendLimit");
        stock.name = r.text(prefix + ".name");
        stock.price = amount(prefix + ".price");
        stock.trend = amount(prefix + ".trend");
        // The sector must name one of the market's sectors.
        stock.sector = r.integerIn(0, limits.sectors - 1, prefix + ".sector");
        stock.value = amount(prefix + ".value");
        stock.noise = amount(prefix + ".noise");
    }
}

}  // namespace

// The version must equal kVersion exactly. Each section runs only if the one before it left the
// reader good. Fields are stored into this object as they are read, so after a failure it holds a
// partial image.
bool PilotFile::read(BinaryReader& in, const PilotFileLimits& limits, std::ostream* listing) {
    FieldReader r(in, listing);
    r.integerIn(kVersion, kVersion, "version");
    if (r.ok()) readShip(r, limits, *this);
    if (r.ok()) readPilot(r, limits, *this);
    if (r.ok()) readGalaxy(r, limits, *this);
    if (r.ok()) readMissions(r, limits, *this);
    if (r.ok()) readStocks(r, limits, *this);
    // finish runs even after a failure but changes nothing then, so the first error stays the one
    // reported.
    r.finish();
    return r.ok();
}

}  // namespace vantrell
