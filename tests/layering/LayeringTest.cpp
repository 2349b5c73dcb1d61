// The folder table of docs/architecture.md is the layering rule: its "may use" column names,
// for each folder of src/, the folders (`media`) and single headers (`shell/PilotFiles.h`)
// its files may include. These tests read that column and every #include under src/.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace vantrell {
namespace {

namespace fs = std::filesystem;

const fs::path kSourceDir = fs::path(VANTRELL_SOURCE_DIR) / "src";
const fs::path kArchitecturePage = fs::path(VANTRELL_SOURCE_DIR) / "docs/architecture.md";

// What one folder may include besides itself: whole folders, single headers, or anything.
struct FolderRule {
    bool everything = false;
    std::set<std::string> folders;
    std::set<std::string> headers;
};
using LayerRules = std::map<std::string, FolderRule>;

std::string readText(const fs::path& path) {
    std::stringstream text;
    text << std::ifstream(path).rdbuf();
    return text.str();
}

// The rows of the page's folder table that name a folder of src/, read from their last column.
LayerRules readRules(const std::string& page) {
    LayerRules rules;
    const std::regex row(R"(^\| `src/(\w+)` \|.*\| ([^|]*) \|\s*$)");
    const std::regex token("`([^`]+)`");
    std::istringstream lines(page);
    std::string line;
    while (std::getline(lines, line)) {
        std::smatch cells;
        if (!std::regex_match(line, cells, row)) continue;
        FolderRule& rule = rules[cells[1]];
        const std::string mayUse = cells[2];
        rule.everything = mayUse.find("everything") != std::string::npos;
        for (std::sregex_iterator t(mayUse.begin(), mayUse.end(), token), end; t != end; ++t) {
            const std::string name = (*t)[1];
            (name.find('/') == std::string::npos ? rule.folders : rule.headers).insert(name);
        }
    }
    return rules;
}

// Each include of a file in `folder` that reaches another folder of src/ the rules do not
// allow, as "file: folder -> header".
std::vector<std::string> brokenArrows(const LayerRules& rules, const std::string& file,
                                      const std::string& text) {
    std::vector<std::string> broken;
    const std::string folder = file.substr(0, file.find('/'));
    const auto rule = rules.find(folder);
    const std::regex include(R"re(^\s*#\s*include\s+"((\w+)/[^"]+)")re");
    std::istringstream lines(text);
    std::string line;
    while (std::getline(lines, line)) {
        std::smatch m;
        if (!std::regex_search(line, m, include)) continue;
        const std::string header = m[1];
        const std::string target = m[2];
        if (target == folder || !rules.contains(target)) continue;
        const bool allowed =
            rule != rules.end() && (rule->second.everything || rule->second.folders.contains(target) ||
                                    rule->second.headers.contains(header));
        if (!allowed) broken.push_back(file + ": " + folder + " -> " + header);
    }
    return broken;
}

TEST(Layering, ThePageNamesARuleForEveryFolderOfTheSources) {
    const LayerRules rules = readRules(readText(kArchitecturePage));
    for (const auto& entry : fs::directory_iterator(kSourceDir)) {
        if (entry.is_directory()) {
            EXPECT_TRUE(rules.contains(entry.path().filename().string())) << entry.path().filename();
        }
    }
}

TEST(Layering, EveryIncludeUnderSrcFollowsThePagesTable) {
    const LayerRules rules = readRules(readText(kArchitecturePage));
    ASSERT_FALSE(rules.empty()) << "no folder table in " << kArchitecturePage;
    std::vector<std::string> broken;
    int files = 0;
    for (const auto& entry : fs::recursive_directory_iterator(kSourceDir)) {
        const std::string extension = entry.path().extension().string();
        if (extension != ".h" && extension != ".cpp") continue;
        ++files;
        const std::string file = fs::relative(entry.path(), kSourceDir).generic_string();
        for (std::string& arrow : brokenArrows(rules, file, readText(entry.path()))) broken.push_back(arrow);
    }
    EXPECT_GT(files, 100);
    std::string list;
    for (const std::string& arrow : broken) list += "\n  " + arrow;
    EXPECT_TRUE(broken.empty()) << "includes the table in docs/architecture.md does not allow:" << list;
}

// The rule read from a small table, against planted includes.
TEST(Layering, APlantedIncludeIsNamedWithItsFileAndArrow) {
    const LayerRules rules = readRules(
        "| folder | holds | may use |\n"
        "|---|---|---|\n"
        "| `src/shell` | the game | everything |\n"
        "| `src/media` | the kit | nothing |\n"
        "| `src/catalog` | tables | `media` |\n"
        "| `src/pilot` | the record | `media`, `shell/PilotFiles.h` |\n"
        "| `src/flight` | ships | `catalog` |\n");
    const struct {
        const char* file;
        const char* text;
        std::vector<std::string> expected;
    } cases[] = {
        {"catalog/ShipStats.h",
         "#include \"flight/Ship.h\"\n",
         {"catalog/ShipStats.h: catalog -> flight/Ship.h"}},
        {"catalog/ShipStats.h",
         "#include \"media/Kit.h\"\n#include \"catalog/X.h\"\n#include <vector>\n",
         {}},
        {"media/Kit.h", "  #  include \"catalog/ShipArt.h\"\n", {"media/Kit.h: media -> catalog/ShipArt.h"}},
        {"pilot/Screen.cpp", "#include \"shell/PilotFiles.h\"\n", {}},
        {"pilot/Screen.cpp", "#include \"shell/Game.h\"\n", {"pilot/Screen.cpp: pilot -> shell/Game.h"}},
        {"shell/Game.cpp", "#include \"flight/Ship.h\"\n#include \"pilot/Pilot.h\"\n", {}},
        {"flight/Ship.cpp", "#include \"stb_image.h\"\n#include \"gtest/gtest.h\"\n", {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(brokenArrows(rules, c.file, c.text), c.expected) << c.file << c.text;
}

}  // namespace
}  // namespace vantrell
