#include "galaxy/Governments.h"

namespace vantrell {

namespace {

// Relations are applied column by column, enemies before allies.
struct GovernmentRow {
    const char* name;
    std::vector<int> enemies;
    std::vector<int> allies;
};

}  // namespace

Governments::Governments() {
    // Independent counts nobody as an ally, not even itself, although the lawful governments
    // count it as theirs.
    const GovernmentRow rows[kGovernmentCount] = {
        // name          enemies         allies
        {"Independent", {1}, {}},      {"Pirate", {0, 2, 3, 4}, {1}},    {"Muterran", {1, 3}, {0, 2, 4}},
        {"Roboto", {1, 2}, {0, 3, 4}}, {"Kermodeon", {1}, {0, 2, 3, 4}},
    };
    list_.reserve(kGovernmentCount);
    for (const GovernmentRow& row : rows) {
        Government& g = list_.emplace_back(row.name, kGovernmentCount);
        for (int e : row.enemies) g.setEnemy(e);
        for (int a : row.allies) g.setAlly(a);
    }
}

}  // namespace vantrell
