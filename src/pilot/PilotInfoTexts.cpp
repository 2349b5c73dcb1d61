/*
 * Builds the multi-line strings shown in the pilot info text boxes and the accuracy figure.
 * Entries are joined by addLine, which puts '\n' only between them. counted picks the singular or
 * plural wording. Weapon and upgrade numbers outside their catalogues are skipped. Cargo and
 * stocks give "None" when nothing is listed.
 */
#include "pilot/PilotInfoTexts.h"

#include <cmath>

#include "catalog/UpgradeCatalog.h"
#include "catalog/WeaponCatalog.h"
#include "economy/CommodityTable.h"
#include "economy/StockMarket.h"
#include "galaxy/Governments.h"
#include "galaxy/Relations.h"
#include "media/NumberFormat.h"
#include "pilot/Pilot.h"

namespace vantrell::pilotinfo {

namespace {

constexpr double kPerfectAccuracy = 100.0;

void addLine(std::string& text, const std::string& line) {
    // A break only before a line that is not the first, so the text never starts or ends with one.
    if (!text.empty()) text += '\n';
    text += line;
}

// "3 tons of Food", "1 share of X": the count, then the noun, plural above one.
std::string counted(int count, const std::string& one, const std::string& many, const std::string& what) {
    // Plural only above one: counted(3, " ton of ", " tons of ", "Food") gives "3 tons of Food",
    // while a count of 1 takes the singular.
    return std::to_string(count) + (count > 1 ? many : one) + what;
}

void addWeaponLines(std::string& text, const std::vector<int>& counts, const WeaponCatalog& weapons) {
    for (size_t w = 0; w < counts.size(); ++w) {
        const int weapon = static_cast<int>(w);
        // Weapon numbers with a zero count, or that the catalogue does not accept, give no line.
        if (counts[w] == 0 || !weapons.valid(weapon)) continue;
        addLine(text,
                std::to_string(counts[w]) + " " + weapons.weapon(weapon).name + (counts[w] > 1 ? "s" : ""));
    }
}

}  // namespace

std::string accuracyText(const Pilot& pilot) {
    const double accuracy =
        pilot.shotsFired == 0 ? kPerfectAccuracy : std::trunc(pilot.shotsHit * 100.0 / pilot.shotsFired);
    return formatDecimal(accuracy) + "%";
}

std::string weaponsText(const std::vector<int>& gunCounts, const std::vector<int>& missileCounts,
                        const WeaponCatalog& weapons) {
    std::string text;
    addWeaponLines(text, gunCounts, weapons);
    addWeaponLines(text, missileCounts, weapons);
    return text;
}

std::string upgradesText(const std::vector<int>& installed, const UpgradeCatalog& upgrades) {
    std::string text;
    for (int upgrade : installed) {
        // Indices outside 0 to count() - 1 are skipped.
        if (upgrade >= 0 && upgrade < upgrades.count()) addLine(text, upgrades.upgrade(upgrade).name);
    }
    return text;
}

std::string relationsText(const Governments& governments, const Relations& relations) {
    std::string text;
    for (int g = 0; g < governments.count(); ++g)
        addLine(text, governments.government(g).name() + ": " + formatDecimal(relations.pilotStanding(g)));
    return text;
}

std::string cargoText(const Pilot& pilot, const CommodityTable& commodities,
                      const std::string& missionCargo) {
    std::string text;
    for (size_t k = 0; k < pilot.cargo.size(); ++k) {
        if (pilot.cargo[k] != 0)
            addLine(text,
                    counted(pilot.cargo[k], " ton of ", " tons of ", commodities.name(static_cast<int>(k))));
    }
    // The mission text is appended as it comes, including its own leading breaks.
    text += missionCargo;
    // With an empty hold the mission text would begin with a break; dropping it keeps the box from
    // opening on a blank line.
    if (!text.empty() && text.front() == '\n') text.erase(0, 1);
    return text.empty() ? "None" : text;
}

std::string stocksText(const Pilot& pilot, const StockMarket& market) {
    std::string text;
    // Bounded by both sizes so neither vector is read past its end when they differ.
    for (size_t c = 0; c < pilot.shares.size() && c < market.stocks.size(); ++c) {
        if (pilot.shares[c] != 0)
            addLine(text, counted(pilot.shares[c], " share of ", " shares of ", market.stocks[c].name));
    }
    return text.empty() ? "None" : text;
}

}  // namespace vantrell::pilotinfo
