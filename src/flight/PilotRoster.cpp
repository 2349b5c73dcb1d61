/*
 * Builds the fixed tables of computer pilots: pilot templates (ship class, government, value, flee
 * threshold, role, traffic weight and a count for every weapon), named mission pilots, ordinary
 * fleets and pirate fleets. The constructor fills them in a set order and then normalises the
 * weights so that each government's templates share out its traffic. Named pilots and fleets refer
 * to templates by their position in the template table, so that position is the key everything
 * else depends on. fleetWorth and normaliseWeights work on whatever template vector they are
 * given.
 */
#include "flight/PilotRoster.h"

#include <cmath>
#include <initializer_list>
#include <utility>

namespace vantrell {

namespace {

using Count = std::pair<int, int>;  // (index, how many)

// One template row. Its position in rows, shown by the trailing comment, is the template index
// that named pilots and fleets use.
struct TemplateRow {
    const char* name;
    int shipClass;
    int government;
    // Added up over a fleet's members by fleetWorth.
    double value;
    int fleeThreshold;
    int role;
    // Relative chance within the row's government; normaliseWeights turns it into a share, and a
    // weight of 0 stays 0.
    double weight;  // before normalisation
    // Sparse (weapon index, count) pairs, spread into a vector with one slot per weapon.
    std::initializer_list<Count> weapons;
};

// A named pilot row; pilotTemplate is an index into the template table.
struct NamedRow {
    const char* shipName;
    int pilotTemplate;
};

// Calls Fleet::add once for each (template index, how many) pair, in list order; an empty list
// gives a default Fleet.
Fleet fleetOf(std::initializer_list<Count> members) {
    Fleet fleet;
    for (const Count& m : members) fleet.add(m.first, m.second);
    return fleet;
}

}  // namespace

// The order is required: weights are normalised only after every template exists, and named pilots
// and fleets, which hold template indices, are added after the table is built.
PilotRoster::PilotRoster(int weaponCount, int governmentCount) {
    addTemplates(weaponCount);
    normaliseWeights(templates_, governmentCount);
    addNamedPilots();
    addFleets();
    addPirateFleets();
}

// 69 rows, indices 0 to 68 in the trailing comments. Adding or removing a row anywhere but the end
// shifts every later index and changes which template each named pilot and fleet member means. A
// name can repeat with different classes or governments, as "Weak Trader" does at 0, 2, 4, 6 and
// 68.
void PilotRoster::addTemplates(int weaponCount) {
    // Weapons are (weapon index, count); counts past a class's mounts or magazine mean "fill it".
    // clang-format off
    const TemplateRow rows[] = {
        // name                  class gov value  flee role weight  weapons
        {"Weak Trader",            4, 0,    10, 50, 2, 0.5,    {{12, 1}}},                             // 0
        {"Tough Trader",           4, 0,    25, 25, 2, 0.1,    {{1, 20}, {14, 1}}},                    // 1
        {"Weak Trader",            8, 0,    65, 50, 2, 0.2,    {{0, 100}, {13, 10}}},                  // 2
        {"Tough Trader",           8, 0,    85, 25, 2, 0.04,   {{1, 100}, {15, 10}}},                  // 3
        {"Weak Trader",            9, 0,    35, 50, 2, 0.3,    {{0, 100}, {13, 10}}},                  // 4
        {"Tough Trader",           9, 0,    50, 25, 2, 0.05,   {{1, 100}, {15, 10}}},                  // 5
        {"Weak Trader",           13, 0,    30, 85, 2, 0.1,    {{0, 100}, {13, 10}}},                  // 6
        {"Bounty Hunter",         12, 0,    60, 25, 3, 0.2,    {{0, 100}, {8, 10}}},                   // 7
        {"Tough Hunter",          12, 0,    75, 15, 3, 0.02,   {{2, 100}, {10, 10}}},                  // 8
        {"Bounty Hunter",         11, 0,   155, 25, 3, 0.03,   {{1, 100}, {8, 10}, {9, 10}}},          // 9
        {"Elite Hunter",          11, 0,   155, 25, 3, 0.01,   {{2, 100}, {10, 10}, {11, 10}}},        // 10
        {"Passenger Transport",   10, 0,     5, 98, 2, 0.1,    {}},                                    // 11
        {"Weak Pirate",           11, 1,   135, 35, 0, 0.1,    {{0, 100}, {12, 10}, {13, 10}}},        // 12
        {"Tough Pirate",          11, 1,   165, 35, 0, 0.02,   {{1, 100}, {8, 10}, {9, 10}}},          // 13
        {"Elite Pirate",          11, 1,   220, 15, 0, 0.005,  {{2, 100}, {10, 10}, {11, 10}}},        // 14
        {"Weak Pirate",            7, 1,    75, 50, 0, 0.4,    {{0, 100}, {6, 10}, {7, 10}}},          // 15
        {"Tough Pirate",           7, 1,   120, 35, 0, 0.1,    {{3, 100}, {14, 10}, {15, 10}}},        // 16
        {"Elite Pirate",           7, 1,   180, 20, 0, 0.03,   {{2, 100}, {16, 10}, {17, 10}}},        // 17
        {"Weak Pirate",           12, 1,    20, 50, 0, 0.6,    {{0, 100}, {6, 10}, {7, 10}}},          // 18
        {"Tough Pirate",          12, 1,    40, 35, 0, 0.1,    {{1, 100}, {8, 10}, {9, 10}}},          // 19
        {"Elite Pirate",          12, 1,    60, 15, 0, 0.05,   {{1, 100}, {10, 10}, {11, 10}}},        // 20
        {"Plunder Pirate",         8, 1,   190, 40, 0, 0.05,   {{1, 100}, {8, 10}, {9, 10}}},          // 21
        {"Standard Fighter",       3, 4,    75,  5, 1, 0.7,    {{0, 100}, {6, 10}, {7, 10}}},          // 22
        {"Elite Fighter",          3, 4,   125,  5, 1, 0.2,    {{3, 100}, {8, 10}, {9, 10}}},          // 23
        {"Standard Gun Boat",      1, 4,   360,  5, 1, 0.1,    {{0, 300}, {6, 20}, {7, 20}}},          // 24
        {"Elite Gun Boat",         1, 4,   455,  5, 1, 0.02,   {{1, 300}, {8, 20}, {9, 20}}},          // 25
        {"Standard Destroyer",     0, 4,  2800,  5, 1, 0.03,   {{3, 1000}, {6, 30}, {7, 30}}},         // 26
        {"Elite Destroyer",        0, 4,  3500,  5, 1, 0.006,  {{3, 1000}, {8, 30}, {9, 30}}},         // 27
        {"Emperor's Destroyer",    0, 4,  5000,  5, 1, 0.001,  {{2, 1000}, {10, 30}, {11, 30}}},       // 28
        {"Standard Fighter",       2, 2,    70,  5, 1, 0.7,    {{0, 100}, {6, 10}, {7, 10}}},          // 29
        {"Elite Fighter",          2, 2,   100,  5, 1, 0.2,    {{1, 100}, {8, 10}, {9, 10}}},          // 30
        {"Standard Gun Boat",      6, 2,   380,  5, 1, 0.1,    {{0, 500}, {6, 20}, {7, 20}}},          // 31
        {"Elite Gun Boat",         6, 2,   500,  5, 1, 0.03,   {{3, 500}, {8, 20}, {9, 20}}},          // 32
        {"Standard Destroyer",     5, 2,  3200,  5, 1, 0.025,  {{0, 1000}, {6, 30}, {7, 30}}},         // 33
        {"Elite Destroyer",        5, 2,  4500,  5, 1, 0.005,  {{1, 1000}, {8, 30}, {9, 30}}},         // 34
        {"Muterran Flagship",      5, 2,  7000,  5, 1, 0.001,  {{2, 1000}, {10, 30}, {11, 30}}},       // 35
        {"Standard Fighter",      16, 3,    65,  5, 1, 0.7,    {{0, 100}, {6, 10}, {7, 10}}},          // 36
        {"Elite Fighter",         16, 3,   115,  5, 1, 0.2,    {{1, 100}, {8, 10}, {9, 10}}},          // 37
        {"Standard Gun Boat",     15, 3,   450,  5, 1, 0.1,    {{0, 500}, {6, 20}, {7, 20}}},          // 38
        {"Elite Gun Boat",        15, 3,   650,  5, 1, 0.03,   {{1, 500}, {8, 20}, {9, 20}}},          // 39
        {"Standard Destroyer",    14, 3,  3600,  5, 1, 0.04,   {{0, 1000}, {6, 30}, {7, 30}}},         // 40
        {"Elite Destroyer",       14, 3,  5300,  5, 1, 0.008,  {{3, 1000}, {8, 30}, {9, 30}}},         // 41
        {"Mr. Roboto's Ship",     14, 3, 11000,  5, 1, 0.0005, {{2, 1000}, {10, 30}, {11, 30}}},       // 42
        {"Syndicate Fighter",     12, 0,    60, 25, 3, 0.001,  {{0, 100}, {8, 10}}},                   // 43
        {"Syndicate Elite",       12, 0,    75, 15, 3, 0.001,  {{2, 100}, {10, 10}}},                  // 44
        {"Syndicate Fighter",     11, 0,   155, 25, 3, 0.001,  {{1, 100}, {8, 10}, {9, 10}}},          // 45
        {"Syndicate Elite",       11, 0,   155, 25, 3, 0.001,  {{2, 100}, {10, 10}, {11, 10}}},        // 46
        {"Syndicate Fighter",      7, 0,    75, 50, 3, 0.001,  {{0, 100}, {6, 10}, {7, 10}}},          // 47
        {"Syndicate Elite",        7, 0,   120, 35, 3, 0.001,  {{3, 100}, {14, 10}, {15, 10}}},        // 48
        {"Personnel Transport",    9, 4,    50, 25, 2, 0.05,   {{1, 100}, {15, 10}}},                  // 49
        {"Alliance Fighter",      12, 0,    60, 25, 3, 0.001,  {{0, 100}, {8, 10}}},                   // 50
        {"Alliance Elite",        12, 0,    75, 15, 3, 0.001,  {{2, 100}, {10, 10}}},                  // 51
        {"Alliance Fighter",      11, 0,   155, 25, 3, 0.001,  {{1, 100}, {8, 10}, {9, 10}}},          // 52
        {"Alliance Elite",        11, 0,   155, 25, 3, 0.001,  {{2, 100}, {10, 10}, {11, 10}}},        // 53
        {"Alliance Fighter",       7, 0,    75, 50, 3, 0.001,  {{0, 100}, {6, 10}, {7, 10}}},          // 54
        {"Alliance Elite",         7, 0,   120, 35, 3, 0.001,  {{3, 100}, {14, 10}, {15, 10}}},        // 55
        {"Slime",                 18, 1,    75, 35, 0, 0,      {{18, 10000}}},                         // 56
        {"Slime",                 19, 1,   120, 35, 0, 0,      {{19, 10000}}},                         // 57
        {"Slime",                 17, 1,   200, 35, 0, 0,      {{20, 10000}}},                         // 58
        {"Squid",                 23, 1,   350, 35, 0, 0,      {{22, 10000}}},                         // 59
        {"Slimer",                20, 1,   700, 35, 0, 0,      {{18, 10000}}},                         // 60
        {"Sliphan",               21, 1,  1500, 35, 0, 0,      {{21, 10000}}},                         // 61
        {"Squidy",                22, 1,  2500, 35, 0, 0,      {{22, 10000}}},                         // 62
        {"Head",                  24, 0, 15000, 35, 0, 0,      {{23, 10000}}},                         // 63
        {"Kermodeon Drill",       25, 4,  1000,  0, 1, 0,      {}},                                    // 64
        {"Civilian",              29, 0,     1, 99, 2, 0.5,    {}},                                    // 65
        {"Bounty Hunter",         26, 0,   150, 25, 3, 0.2,    {{0, 100}, {9, 10}}},                   // 66
        {"Bounty Hunter",         27, 0,   300, 25, 3, 0.1,    {{0, 100}, {10, 12}}},                  // 67
        {"Weak Trader",           28, 0,    50, 50, 2, 0.2,    {{0, 100}, {9, 10}}},                   // 68
    };
    // clang-format on
    templates_.reserve(std::size(rows));
    // Rows are copied in order, so templates_[i] is row i.
    for (const TemplateRow& row : rows) {
        PilotTemplate& t = templates_.emplace_back();
        t.name = row.name;
        t.shipClass = row.shipClass;
        t.government = row.government;
        t.value = row.value;
        t.fleeThreshold = row.fleeThreshold;
        t.role = row.role;
        t.weight = row.weight;
        // Every weapon starts at 0. A weaponCount of 0 or less gives an empty list, and then every
        // pair below is dropped.
        t.weapons.assign(weaponCount > 0 ? weaponCount : 0, 0);
        // Pairs whose weapon index falls outside the list are dropped silently: with 20 weapons,
        // row 58's weapon 20 and row 63's weapon 23 would be lost. A repeated index keeps its last
        // count.
        for (const Count& w : row.weapons)
            if (w.first >= 0 && w.first < weaponCount) t.weapons[w.first] = w.second;
    }
}

// 60 rows, numbered 0 to 59 in the trailing comments, each pairing a ship name with a template
// index: "Greenie" at 21 flies template 56, a Slime. Rows 33 to 35 use template 0, the first Weak
// Trader row.
void PilotRoster::addNamedPilots() {
    // Some ship names are given twice on purpose: two different pirates fly as "Blue Chip".
    // clang-format off
    const NamedRow rows[] = {
        {"Blue Chip",           18},  // 0
        {"Red Chip",            19},  // 1
        {"Black Chip",          20},  // 2
        {"Brown Chip",          18},  // 3
        {"Blue Chip",           19},  // 4
        {"Joey the Laser",      15},  // 5
        {"Mike the Hulk",       16},  // 6
        {"Ion Billy",           12},  // 7
        {"Ionic Jim",           17},  // 8
        {"Kilatron 1000",       15},  // 9
        {"Kilatron 2000",       15},  // 10
        {"Kilatron 3000",       16},  // 11
        {"Kilatron 4000",       16},  // 12
        {"Sir Robotron",        15},  // 13
        {"Ultra Lazer",         14},  // 14
        {"Neo",                 12},  // 15
        {"Morpheus",            12},  // 16
        {"Zero Cool",           12},  // 17
        {"Photon Phil",         16},  // 18
        {"Roboraider",          21},  // 19
        {"Louie the Lazer",     17},  // 20
        {"Greenie",             56},  // 21
        {"Blob",                56},  // 22
        {"Bloobo",              56},  // 23
        {"Yellzere",            57},  // 24
        {"Slimeness",           57},  // 25
        {"Ureen",               57},  // 26
        {"Redolph",             58},  // 27
        {"Urkor",               58},  // 28
        {"Rez",                 58},  // 29
        {"Tentie",              59},  // 30
        {"Squidule",            59},  // 31
        {"Purpula",             59},  // 32
        {"General Varrow",       0},  // 33 the plot's general
        {"Alteran VIP",          0},  // 34
        {"Bear Dictator",        0},  // 35
        {"Captain Drask",       43},  // 36 the rogue captain
        {"Drask's Escort",      22},  // 37
        {"Syndicate Contact",   45},  // 38
        {"Brown Bear",          45},  // 39
        {"Red Bear",            43},  // 40
        {"Corzak",              14},  // 41
        {"Pirate Patrol",       29},  // 42
        {"Syndicate Fighter",   43},  // 43
        {"Drask's Transport",   49},  // 44
        {"Armada Commander",    45},  // 45
        {"Alliance Member",     54},  // 46
        {"Standard Fighter",    29},  // 47
        {"Standard Fighter",    36},  // 48
        {"Unit K-7",            36},  // 49 the stranded robot
        {"Weak Pirate",         18},  // 50
        {"Jax Brennan",          7},  // 51 the plot's contact
        {"Standard Fighter",    22},  // 52
        {"Standard Gun",        24},  // 53
        {"Standard Destroyer",  26},  // 54
        {"Slimer",              60},  // 55
        {"Sliphan",             61},  // 56
        {"Squidy",              62},  // 57
        {"Head",                63},  // 58
        {"Kermodeon Drill",     64},  // 59
    };
    // clang-format on
    namedPilots_.reserve(std::size(rows));
    // Pushed in row order, so a named pilot's number is its row index.
    for (const NamedRow& row : rows) namedPilots_.push_back(NamedPilot{row.pilotTemplate, row.shipName});
}

// 24 fleets, numbered 0 to 23, each pair being (template index, how many). Fleets 0 to 3 hold 5,
// 10, 20 and 40 of template 4, and fleets 4 to 7 and 8 to 11 repeat those sizes for templates 3
// and 16. Fleet 19 holds the members of fleets 16, 17 and 18 together, and fleet 15 mixes
// templates 43 to 55, all but 49, with templates 15 and 16.
void PilotRoster::addFleets() {
    // clang-format off
    fleets_ = {
        fleetOf({{4, 5}}),                                                                  // 0
        fleetOf({{4, 10}}),                                                                 // 1
        fleetOf({{4, 20}}),                                                                 // 2
        fleetOf({{4, 40}}),                                                                 // 3
        fleetOf({{3, 5}}),                                                                  // 4
        fleetOf({{3, 10}}),                                                                 // 5
        fleetOf({{3, 20}}),                                                                 // 6
        fleetOf({{3, 40}}),                                                                 // 7
        fleetOf({{16, 5}}),                                                                 // 8
        fleetOf({{16, 10}}),                                                                // 9
        fleetOf({{16, 20}}),                                                                // 10
        fleetOf({{16, 40}}),                                                                // 11
        fleetOf({{43, 5}}),                                                                 // 12
        fleetOf({{43, 10}, {45, 2}, {47, 5}}),                                              // 13
        fleetOf({{43, 20}, {45, 5}, {47, 10}}),                                             // 14
        fleetOf({{43, 10}, {44, 5}, {45, 2}, {46, 1}, {47, 5}, {48, 2}, {50, 10}, {51, 5},
                 {52, 2}, {53, 1}, {54, 5}, {55, 2}, {15, 10}, {16, 5}}),                   // 15
        fleetOf({{29, 10}, {31, 3}, {33, 1}}),                                              // 16
        fleetOf({{36, 10}, {38, 3}, {40, 1}}),                                              // 17
        fleetOf({{22, 10}, {24, 3}, {26, 1}}),                                              // 18
        fleetOf({{29, 10}, {31, 3}, {33, 1}, {36, 10}, {38, 3}, {40, 1}, {22, 10}, {24, 3},
                 {26, 1}}),                                                                 // 19
        fleetOf({{22, 30}, {24, 7}, {26, 1}}),                                              // 20
        fleetOf({{22, 40}, {24, 7}}),                                                       // 21
        fleetOf({{29, 30}, {31, 7}, {33, 1}}),                                              // 22
        fleetOf({{36, 30}, {38, 7}, {40, 1}}),                                              // 23
    };
    // clang-format on
}

// 11 pirate fleets, numbered 0 to 10, drawn from templates 12 to 20, all of government 1 in the
// table. Fleet 10 lists the templates of fleet 9 in the same order with more of each, for example
// 15, 10 and 5 of templates 18, 19 and 20 against 10, 5 and 3.
void PilotRoster::addPirateFleets() {
    // clang-format off
    pirateFleets_ = {
        fleetOf({{18, 5}}),                                                                 // 0
        fleetOf({{18, 5}, {19, 1}}),                                                        // 1
        fleetOf({{18, 5}, {19, 2}, {20, 1}}),                                               // 2
        fleetOf({{18, 10}, {14, 10}}),                                                      // 3
        fleetOf({{12, 3}, {13, 2}, {14, 1}}),                                               // 4
        fleetOf({{12, 3}, {15, 5}, {18, 7}}),                                               // 5
        fleetOf({{15, 5}}),                                                                 // 6
        fleetOf({{16, 5}}),                                                                 // 7
        fleetOf({{15, 5}, {16, 2}, {17, 1}}),                                               // 8
        fleetOf({{18, 10}, {19, 5}, {20, 3}, {15, 5}, {16, 2}, {17, 1}, {12, 3}, {13, 2},
                 {14, 1}}),                                                                 // 9
        fleetOf({{18, 15}, {19, 10}, {20, 5}, {15, 10}, {16, 5}, {17, 2}, {12, 5}, {13, 4},
                 {14, 3}}),                                                                 // 10
    };
    // clang-format on
}

// Sums value over fleet.members, taking each member as a template index. Indices outside templates
// are skipped, and an empty fleet is worth 0.
int PilotRoster::fleetWorth(const Fleet& fleet, const std::vector<PilotTemplate>& templates) {
    double worth = 0.0;
    for (int member : fleet.members) {
        if (member < 0 || member >= static_cast<int>(templates.size())) continue;
        // The sum is truncated after every addition: values 10.7 and 10.7 give trunc(10.7) = 10
        // and then trunc(20.7) = 20, not 21. The table's values are whole numbers, so for them
        // this changes nothing.
        worth = std::trunc(worth + templates[member].value);
    }
    return static_cast<int>(worth);
}

// Divides each template's weight by its government's total, so that government's weights sum to 1.
// Government 4 in the table sums 0.7 + 0.2 + 0.1 + 0.02 + 0.03 + 0.006 + 0.001 + 0.05 = 1.107, so
// its Standard Fighter's 0.7 becomes about 0.632. A governmentCount of 0 or less changes nothing.
void PilotRoster::normaliseWeights(std::vector<PilotTemplate>& templates, int governmentCount) {
    if (governmentCount <= 0) return;
    std::vector<double> sums(governmentCount, 0.0);
    // Templates whose government lies outside 0 to governmentCount - 1 are neither summed nor
    // divided and keep their raw weight.
    auto governs = [&](const PilotTemplate& t) {
        return t.government >= 0 && t.government < governmentCount;
    };
    // Every sum is finished before any weight changes; doing both in a single pass would divide
    // the early templates by a partial sum.
    for (const PilotTemplate& t : templates)
        if (governs(t)) sums[t.government] += t.weight;
    // A government with nothing weighted would divide by zero; its templates simply never
    // appear as traffic.
    for (PilotTemplate& t : templates)
        if (governs(t) && sums[t.government] > 0.0) t.weight /= sums[t.government];
}

}  // namespace vantrell
