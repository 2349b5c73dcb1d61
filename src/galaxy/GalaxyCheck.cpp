/*
 * Checks galaxy records before the galaxy is built from them. Problems holds a reference to the
 * caller's error string and keeps only the first message, so each check can simply run and report.
 * validate visits systems in order and stops after the first one with a problem. Within a system,
 * the system's own fields are checked before its planets, and messages name the system and planet
 * by index and name.
 */
#include "galaxy/GalaxyCheck.h"

#include <cmath>
#include <cstdio>

#include "galaxy/GalaxyFile.h"
#include "galaxy/Governments.h"

namespace vantrell {

namespace {

std::string real(double value) {
    char text[32];
    // %g gives short forms such as 0.25.
    std::snprintf(text, sizeof(text), "%g", value);
    return text;
}

// Collects the first problem with the record it belongs to.
class Problems {
public:
    // The caller's string must start empty, as validate makes sure, since report writes only into
    // an empty one.
    explicit Problems(std::string& error) : error_(error) {}

    // Bounds are inclusive. long long lets the negated int limits be passed as they are. Example
    // message: "system 3 (X) has traffic 150, allowed 0..100".
    void within(const std::string& where, const char* what, long long value, long long low, long long high) {
        if (value >= low && value <= high) return;
        report(where + " has " + what + " " + std::to_string(value) + ", allowed " + std::to_string(low) +
               ".." + std::to_string(high));
    }
    void share(const std::string& where, const char* what, double value, double high) {
        // Values that are not finite fail along with values out of range.
        if (std::isfinite(value) && value >= 0.0 && value <= high) return;
        report(where + " has " + what + " " + real(value) + ", allowed 0.." + real(high));
    }
    void report(const std::string& problem) {
        if (error_.empty()) error_ = problem;
    }
    bool none() const { return error_.empty(); }

private:
    std::string& error_;
};

void checkPlanet(const std::string& where, const GalaxyPlanet& p, Problems& problems) {
    problems.share(where, "market size", p.marketSize, GalaxyCheck::kMaxMarketSize);
    problems.within(where, "x", p.x, -GalaxyCheck::kMaxSpaceCoordinate, GalaxyCheck::kMaxSpaceCoordinate);
    problems.within(where, "y", p.y, -GalaxyCheck::kMaxSpaceCoordinate, GalaxyCheck::kMaxSpaceCoordinate);
    problems.within(where, "width", p.width, 1, GalaxyCheck::kMaxPlanetSize);
    problems.within(where, "height", p.height, 1, GalaxyCheck::kMaxPlanetSize);
    // Long picture names are cut to 60 characters in the message.
    if (!GalaxyCheck::plainFileName(p.imageFile))
        problems.report(where + " names the picture '" + p.imageFile.substr(0, 60) +
                        "', not a plain file name in the art folder");
}

void checkSystem(size_t index, const GalaxySystem& s, Problems& problems) {
    // System names are cut to 60 characters in messages.
    const std::string where = "system " + std::to_string(index) + " (" + s.name.substr(0, 60) + ")";
    problems.within(where, "government", s.government, 0, kGovernmentCount - 1);
    problems.within(where, "x", s.x, -GalaxyCheck::kMaxMapCoordinate, GalaxyCheck::kMaxMapCoordinate);
    problems.within(where, "y", s.y, -GalaxyCheck::kMaxMapCoordinate, GalaxyCheck::kMaxMapCoordinate);
    problems.within(where, "traffic", s.traffic, 0, GalaxyCheck::kMaxTraffic);
    problems.share(where, "independent share", s.independentShare, 1.0);
    problems.share(where, "pirate share", s.pirateShare, 1.0);
    // The two fixed shares leave the rest to the neighbours; together they cannot pass 1.
    if (problems.none() && s.independentShare + s.pirateShare > 1.0 + 1e-9)
        problems.report(where + " has independent and pirate shares summing above 1");
    for (size_t p = 0; p < s.planets.size(); ++p)
        checkPlanet(where + " planet " + std::to_string(p) + " (" + s.planets[p].name.substr(0, 60) + ")",
                    s.planets[p], problems);
}

}  // namespace

bool GalaxyCheck::plainFileName(const std::string& name) {
    // A leading dot rules out "." and ".." and hidden files. Allowing only letters, digits, dot,
    // underscore and hyphen leaves no room for separators.
    if (name.empty() || name.front() == '.') return false;
    for (const char c : name) {
        const bool ordinary = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                              c == '.' || c == '_' || c == '-';
        if (!ordinary) return false;
    }
    return true;
}

bool GalaxyCheck::validate(const GalaxyData& data, std::string& error) {
    error.clear();
    Problems problems(error);
    // The loop stops at the first system with a problem.
    for (size_t i = 0; i < data.systems.size() && problems.none(); ++i)
        checkSystem(i, data.systems[i], problems);
    return problems.none();
}

}  // namespace vantrell
