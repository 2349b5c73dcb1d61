/*
 * Reads the plain-text galaxy description into GalaxyData and hands it to GalaxyFile::write. Each
 * line is split into words by tokenize, and its first word picks the handler: system opens a new
 * record that later field lines fill in, link is collected on its own, and every other key applies
 * to the most recently opened system. After the whole file parses, whole-galaxy checks run.
 * forgeGalaxy sends any parse or write error to Output::fail and writes nothing when parsing
 * fails.
 */
#include "GalaxySource.h"

#include <fstream>
#include <set>
#include <sstream>
#include <vector>

#include "Output.h"
#include "shell/DataManifest.h"

namespace forge {

namespace {

// Order is the numeric government code: a name's index here is what government stores, so
// Independent is 0 and Kermodeon is 4, and the lookup loop below assumes exactly five entries.
const char* const kGovernments[] = {"Independent", "Pirate", "Muterran", "Roboto", "Kermodeon"};

// Splits a line into words; "quoted text" is one word; '#' starts a comment.
bool tokenize(const std::string& line, std::vector<std::string>& words, std::string& error) {
    words.clear();
    size_t i = 0;
    while (i < line.size()) {
        const char c = line[i];
        if (c == '#') break;
        if (c == ' ' || c == '\t' || c == '\r') {
            ++i;
            continue;
        }
        if (c == '"') {
            // A quote opens a word that runs to the next quote, keeping spaces and '#' inside it;
            // the quotes are dropped, so a pair of adjacent quotes yields an empty word.
            const size_t end = line.find('"', i + 1);
            if (end == std::string::npos) {
                error = "unclosed quote";
                return false;
            }
            words.push_back(line.substr(i + 1, end - i - 1));
            i = end + 1;
            continue;
        }
        // An unquoted word stops only at whitespace or '#', so a#b gives the word a and treats the
        // rest as a comment.
        size_t end = i;
        while (end < line.size() && line[end] != ' ' && line[end] != '\t' && line[end] != '#' && line[end] != '\r') ++end;
        words.push_back(line.substr(i, end - i));
        i = end;
    }
    return true;
}

// Succeeds only when the whole text is a number: "12" gives 12, but "12x" or "3.5" reads just a
// prefix, leaves input unread and fails the eof check; empty text fails too.
bool toInt(const std::string& s, int& v) {
    std::istringstream in(s);
    return (in >> v) && in.eof();
}
bool toReal(const std::string& s, double& v) {
    std::istringstream in(s);
    return (in >> v) && in.eof();
}

}  // namespace

bool parseGalaxySource(const std::string& path, vantrell::GalaxyData& data, std::string& error) {
    std::ifstream in(path);
    if (!in) {
        error = path + ": cannot read the galaxy source";
        return false;
    }
    // Cleared first so a reused GalaxyData keeps no earlier systems; on failure it holds whatever
    // was parsed before the bad line.
    data = {};
    std::string line, problem;
    std::vector<std::string> w;
    int lineNo = 0;
    // The system that field lines apply to; it is re-pointed at back() right after every
    // push_back, so growing the vector never leaves it dangling.
    vantrell::GalaxySystem* sys = nullptr;
    auto fail = [&](const std::string& what) {
        error = path + ":" + std::to_string(lineNo) + ": " + what;
        return false;
    };
    while (std::getline(in, line)) {
        ++lineNo;
        if (!tokenize(line, w, problem)) return fail(problem);
        if (w.empty()) continue;
        const std::string& key = w[0];
        if (key == "system") {
            int index = 0;
            if (w.size() != 3 || !toInt(w[1], index)) return fail("expected: system INDEX \"NAME\"");
            // Indices must run 0, 1, 2 in file order, so a system's index is its position in
            // data.systems and links can name it by that number.
            if (index != static_cast<int>(data.systems.size()))
                return fail("system " + w[1] + " out of order, expected " + std::to_string(data.systems.size()));
            data.systems.push_back({});
            sys = &data.systems.back();
            sys->name = w[2];
            continue;
        }
        // Links are handled before the open-system test, so they may appear anywhere, even before
        // the first system.
        if (key == "link") {
            vantrell::GalaxyLink link;
            if (w.size() != 3 || !toInt(w[1], link.a) || !toInt(w[2], link.b)) return fail("expected: link A B");
            data.links.push_back(link);
            continue;
        }
        if (!sys) return fail("'" + key + "' before the first system");
        if (key == "government") {
            bool found = false;
            for (int g = 0; g < 5; ++g)
                if (w.size() == 2 && w[1] == kGovernments[g]) {
                    sys->government = g;
                    found = true;
                }
            if (!found) return fail("unknown government");
        } else if (key == "position") {
            if (w.size() != 3 || !toInt(w[1], sys->x) || !toInt(w[2], sys->y)) return fail("expected: position X Y");
        } else if (key == "tech") {
            if (w.size() != 2 || !toInt(w[1], sys->techLevel)) return fail("expected: tech LEVEL");
        } else if (key == "traffic") {
            if (w.size() != 2 || !toInt(w[1], sys->traffic)) return fail("expected: traffic PASSES");
        } else if (key == "shares") {
            if (w.size() != 3 || !toReal(w[1], sys->independentShare) || !toReal(w[2], sys->pirateShare))
                return fail("expected: shares INDEPENDENT PIRATE");
        } else if (key == "planet") {
            // planet "NAME" KIND MARKET at X Y picture FILE
            vantrell::GalaxyPlanet p;
            // Nine words: planet, NAME, KIND, MARKET, at, X, Y, picture, FILE; checking the
            // literal at and picture catches shifted columns.
            if (w.size() != 9 || w[4] != "at" || w[7] != "picture" || !toReal(w[3], p.marketSize) || !toInt(w[5], p.x) || !toInt(w[6], p.y))
                return fail("expected: planet \"NAME\" planet|station MARKET at X Y picture FILE");
            if (w[2] == "planet")
                p.type = 0;
            else if (w[2] == "station")
                p.type = 1;
            else
                return fail("planet kind must be planet or station");
            p.name = w[1];
            p.imageFile = w[8];
            // Width and height are taken from the manifest entry for the picture; a file name the
            // manifest lacks, or one that is not a Picture, fails.
            const vantrell::DataEntry* pic = vantrell::DataManifest::find(vantrell::DataManifest::artPath(p.imageFile));
            if (!pic || pic->kind != vantrell::DataKind::Picture) return fail("picture " + p.imageFile + " is not one the forge makes");
            p.width = pic->width;
            p.height = pic->height;
            sys->planets.push_back(p);
        } else {
            return fail("unknown field '" + key + "'");
        }
    }
    // Checks the game relies on, reported against the source rather than the binary.
    lineNo = 0;
    // With lineNo reset to 0 these messages read PATH:0:, marking a whole-file problem rather than
    // a line.
    if (data.systems.size() != static_cast<size_t>(vantrell::GalaxyFile::kSystemCount))
        return fail(std::to_string(data.systems.size()) + " systems, the game needs exactly " +
                    std::to_string(vantrell::GalaxyFile::kSystemCount));
    std::set<std::string> names;
    for (const auto& s : data.systems)
        if (!names.insert(s.name).second) return fail("two systems are called " + s.name);
    // Links are only range- and self-checked; duplicates and reversed pairs pass.
    for (const auto& l : data.links)
        if (l.a < 0 || l.b < 0 || l.a >= 100 || l.b >= 100 || l.a == l.b)
            return fail("bad link " + std::to_string(l.a) + " " + std::to_string(l.b));
    return true;
}

void forgeGalaxy(Output& out, const std::string& sourceFolder) {
    vantrell::GalaxyData data;
    std::string error;
    if (!parseGalaxySource(sourceFolder + "/galaxy.txt", data, error)) {
        out.fail(error);
        return;
    }
    // The compiled data goes to the data folder under the name galaxy; a write error is passed to
    // Output::fail.
    if (!vantrell::GalaxyFile::write(out.dataFolder() + "galaxy", data, error)) out.fail(error);
}

}  // namespace forge
