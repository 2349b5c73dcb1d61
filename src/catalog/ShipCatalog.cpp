/*
 * Builds the thirty ship classes from parallel constant tables and counts who is using each
 * class's pictures. The constructor fills each class from the art, figure and text rows at its own
 * index. It then patches the few classes that have target pictures or their own timing, appends
 * the breakable parts, and finally loads the pictures of preloaded classes. After that,
 * acquirePictures and releasePictures keep a user count for each class: pictures are loaded on
 * acquire and released when the last user leaves, unless the class is preloaded. classesSoldAt
 * filters the finished classes for a planet.
 */
#include "catalog/ShipCatalog.h"

#include <string>

#include "catalog/ShipArt.h"
#include "media/Kit.h"

namespace vantrell {

namespace {

// Game figures of one class, in the column order of kFigures. Aggregate initialisation fills the
// fields by position, so reordering the fields here would silently shift every column of the
// table.
struct FigureRow {
    double thrust, maxSpeed, turningForce, mass;
    int cargo, cannons, turrets, launchers;
    double gunOffset, shields, hull, energy;
    int maxMissiles;
    double energyRecharge, repair, evade;
    // government holds one of the numbers listed in the comment above kInd. The table writes them
    // as kInd, kMut, kRob and kKer.
    int techLevel, government;
    double price;
};

// Animation timing for one class, chosen by index. Unlike the figure and text tables this one is
// sparse: only classes 17 to 25 have a row.
struct TimingRow {
    int shipClass;
    double delayMin, delayMax, pauseMin, pauseMax;
};

// The shipyard text: long name, model line, blank line, a paragraph. Monsters have one line.
struct TextRow {
    // Monster rows set only longName and leave model and paragraph null. descriptionOf tells the
    // two kinds of row apart by model alone.
    const char* longName;
    const char* model;
    const char* paragraph;
};

// Ind. 0, Pir. 1, Mut. 2, Rob. 3, Ker. 4
constexpr int kInd = 0, kMut = 2, kRob = 3, kKer = 4;

// clang-format off


constexpr TimingRow kTimings[] = {
    // class  frame delay   pause
    {17, 0.1,  0.11, 0, 0},
    {18, 0.1,  0.15, 0, 0},
    {19, 0.05, 0.06, 0, 0},
    {20, 0.05, 0.06, 0, 0},
    {21, 0.1,  0.1,  4, 15},
    {22, 0.1,  0.1,  4, 15},
    {23, 0.1,  0.1,  0, 0},
    {24, 0.1,  0.1,  0, 0},
    {25, 0.05, 0.06, 0, 0},
};

// Row i feeds class i, so the order must match the art table. Class 25 has zero thrust, speed and
// turning force, and no cannons, turrets or launchers.
constexpr FigureRow kFigures[] = {
    // thrust max spd turning mass  cargo cann turr laun  gun off shields  hull   energy ammo  rechg repair evade tech  gov  price
    {3600,   75,  4000, 200,   50,  2,  7, 20,  35,   10000, 5000,  1000, 1200, 50, 100,  10,  10, kKer, 10000000},  // 0
    {2500,  150,  2500,  43,   25,  1,  4,  8,  30,    3000, 1500,   500,  200, 30,  50,  18,   7, kKer,  1500000},  // 1
    {12000, 400,  8000,  20,   15,  3,  0,  4,  17,     500,  500,   100,   70, 20,  15,  35,   5, kMut,   250000},  // 2
    {12000, 500,  7500,  15,    7,  2,  0,  3,  15,     500,  100,   100,   50, 15,  20,  40,   5, kKer,   300000},  // 3
    {5000,  250,  2000,  15,   30,  1,  0,  1,  13.5,   100,  300,   100,   50,  5,   5,  17,   1, kInd,    20000},  // 4
    {3600,   70,  4000, 250,   70,  0,  9, 23,  35,   10000, 10000, 1200, 1100, 50,  80,   8,  10, kMut, 12500000},  // 5
    {2500,  150,  2500,  65,   35,  0,  5,  9,  30,    2700, 2700,   500,  200, 30,  45,  13,   7, kMut,  1750000},  // 6
    {6000,  300,  6000,  20,   30,  3,  1,  3,  13.5,   550,  400,   100,  200, 50,   5,  30,   6, kInd,   265000},  // 7
    {4000,  180,  2000,  40,  250,  1,  4,  4,  13.5,  1100,  800,   300,  150, 50,  10,  20,   5, kInd,   500000},  // 8
    {4000,  225,  2500,  25,  200,  1,  3,  2,  17,     700,  400,   100,   80, 30,   8,  15,   4, kInd,   200000},  // 9
    {1500,  500,   500,   5,    1,  1,  0,  1,  16,       0,  150,    50,   20, 10, 2.5,  60,   7, kInd,    90000},  // 10
    {10000, 300,  6000,  25,   23,  3,  4,  5,  13.5,   450,  700,   100,  125, 50,  15,  75,   5, kInd,   750000},  // 11
    {7000,  350,  5000,  15,   25,  2,  0,  2,  15,     250,  250,   100,   50, 15,  10,  25,   3, kInd,    55000},  // 12
    {1500,  150,  1000,  50,  500,  0,  2,  2,  17,     100,  400,   100,   40, 20,   5,   5,   2, kInd,   125000},  // 13
    {5000,  103,  3000, 150,   15,  0, 10, 15,  25,   25000, 4200,  7000,  850, 75,  50,  20,  10, kRob,  5500000},  // 14
    {3500,  165,  3000,  45,    8,  2,  7,  7,  20,    7500, 2200,  2000,  200, 50,  20,  30,   6, kRob,  1500000},  // 15
    {5000,  400,  3000,   8,    3,  2,  0,  3,  17,     750,  220,   700,   50, 50,  15,  40,   3, kRob,   150000},  // 16
    {3000, 2500,  3000,   8,    1,  2,  0,  3,  17,     750,  220,   700, 10000, 50,  0,  40, 100, kInd,   150000},  // 17
    {3000,  350,  3000,   8,    1,  2,  0,  3,  17,     750,  220,   700, 10000, 50,  0,  40, 100, kInd,   150000},  // 18
    {3000,  300,  3000,   8,    1,  2,  0,  3,  17,     750,  220,   700, 10000, 50,  0,  40, 100, kInd,   150000},  // 19
    {750,   150,  3000,   8,    1,  2,  0,  3,  17,     100, 4000,   700, 10000, 50,  0,  40, 100, kInd,   150000},  // 20
    {2000, 2000,  3000,   8,    1,  2,  0,  3,  17,     100, 7500,   700, 10000, 50,  0,  40, 100, kInd,   150000},  // 21
    {500,   150,  3000,   8,    1,  2,  0,  3,  17,   10000, 3000,   700, 10000, 50,  0,  40, 100, kInd,   150000},  // 22
    {1000,  250,  3000,   8,    1,  2,  0,  3,  17,     700, 1500,   700, 10000, 50,  0,  40, 100, kInd,   150000},  // 23
    {500,    75,  3000,   8,    1,  2,  0,  3,  17,   15000, 15000,  700, 10000, 50,  0,  40, 100, kInd,   150000},  // 24
    {0,       0,     0,   8,    1,  0,  0,  0,  60,   20000, 50000,  700,   50,  0,  0,   1, 100, kInd,   150000},  // 25
    {12000, 300,  8000,  30,   30,  0,  5,  3,  17,    1000,  500,   150,  100, 30,  25,  50,   4, kInd,   450000},  // 26
    {10000, 200,  6000,  35,   10, 12,  0,  5,  13.5,   400,  500,   100,  110, 70,  15,  35,   5, kInd,   500000},  // 27
    {4000,  250,  2500,  20,  100,  0,  2,  1,  17,     400,  300,    60,   40, 20,   8,  15,   3, kInd,   115000},  // 28
    {3000,  200,  2000,   5,    1,  0,  0,  1,  8,        1,    5,    10,    1,  1,   1,  17,   2, kInd,     5000},  // 29
};


// Same order as kFigures and the art table. The static_assert below checks only the count, so a
// row placed out of order would give a class another's description with no error.
constexpr TextRow kTexts[] = {
    {"Kermodeon Imperial Destroyer", "Model: Q:01",
     "The pride of the Kermodeon fleet. Seven turret mounts and a magazine deep enough to level a "
     "moon make it the most feared hull in the known systems. Slow to turn and slower to stop, it "
     "relies on shields thick enough to shrug off anything smaller than itself."},
    {"Kermodeon Gun Boat", "Model: Z:251",
     "A compact escort built around four turret mounts. The Kermodeon navy uses it to screen its "
     "destroyers and to police the lanes between its worlds. Heavy shields, honest speed."},
    {"Muterran Space Fighter", "Model: F-1000",
     "The Muterran navy's standard interceptor: three forward cannons, a quick engine and little "
     "else. Pilots love its turn rate and curse its cramped cargo bay."},
    {"Kermodeon Space Fighter", "Model: X:1625",
     "Light, fast and fragile. The Kermodeon fighter outruns almost anything in space and carries "
     "two cannons to make the chase worth its while, but its thin hull forgives few mistakes."},
    {"Personal, All-Purpose Shuttle", "Model: X-4000",
     "The ship most pilots start in. It carries a little cargo, mounts one cannon and will get you "
     "from one system to the next. Nobody has ever called it fast."},
    {"Muterran Imperial Destroyer", "Model: D-2000",
     "A flying fortress with nine turret mounts and the heaviest hull ever put into space. Where a "
     "Muterran destroyer appears, the argument is usually over."},
    {"Muterran Gun Boat", "Model: GB-3000",
     "The Muterran navy's workhorse. Five turrets cover every angle, and its armour lets it stay in "
     "a fight long after lighter ships have fled."},
    {"The Galactic Privateer", "Model: N/A",
     "No shipyard admits to building it, yet every pirate seems to own one. Three cannons, a turret "
     "and a generous hold make it equally good at taking cargo and running away with it."},
    {"Earth-Brand Transport", "Model: T-6000",
     "A big, dependable freighter with a cavernous hold and four turret mounts to keep raiders "
     "honest. The trader's choice when volume matters more than speed."},
    {"Earth-Brand Light Transport", "Model: T-5000",
     "The smaller sister of the T-6000: less cargo, less armour, but quicker off the line and a "
     "good deal cheaper to buy."},
    {"Circus Cruise Ship", "Model: Adventure Class",
     "Built for sightseeing tours, it is astonishingly fast and nearly impossible to hit. It has no "
     "shields at all and room for barely a ton of cargo, so bring a sense of adventure."},
    {"Brutus", "Model: N/A",
     "A custom hull of unknown origin, prized by hunters and pirates alike. Three cannons, four "
     "turrets and the best evasion money can buy."},
    {"Achilles", "Model: N/A",
     "A nimble winged fighter with two cannon mounts. Cheap to run and quick to turn, it is the "
     "usual first warship of a pilot with ambitions."},
    {"Galactic Industries Cargo Transport", "Model: CT:X1",
     "Half a thousand tons of cargo space on an engine that can barely move it. Two turrets give "
     "some comfort; a good escort gives more."},
    {"Roboto Imperial Destroyer", "Model: 11010",
     "Ten turret mounts, vast shields and an energy plant that never seems to run dry. The Roboto "
     "empire builds few of them and needs few."},
    {"Roboto Gun Boat", "Model: 10100",
     "A heavily shielded escort bristling with seven turrets. Its logic is simple: nothing gets "
     "close to the fleet."},
    {"Roboto Space Fighter", "Model: 01011",
     "A tiny, efficient fighter with strong shields for its size and a generous energy reserve. "
     "Its hull, however, is paper thin."},
    {"A quivering red blob that hunts anything warm.", nullptr, nullptr},
    {"A green slime that spits at passing ships.", nullptr, nullptr},
    {"A yellow slime, quick and irritable.", nullptr, nullptr},
    {"An enormous slime made of many smaller ones.", nullptr, nullptr},
    {"A slime that watches from behind its own skin.", nullptr, nullptr},
    {"A squid the size of a space station.", nullptr, nullptr},
    {"A young space squid, already hungry.", nullptr, nullptr},
    {"The maker of every monster in the galaxy.", nullptr, nullptr},
    {"A Kermodeon mining drill, anchored in place.", nullptr, nullptr},
    {"Unidentified Flying Saucer", "Model: O-1-F-U",
     "Nobody knows who designed it, but the five turrets on its rim fire in every direction at "
     "once, and it turns on the spot."},
    {"Mobile Gun Platform", "Model: 102-Mobi",
     "Twelve cannon mounts on an engine. It is not pretty and it does not carry much, but nothing "
     "its size hits harder straight ahead."},
    {"Astro Transport", "Model: AT-252",
     "A modest freighter for the independent trader: a hundred tons of cargo and two turrets, at a "
     "price a beginner can afford."},
    {"Space Car", "Model: R-2P",
     "The family runabout of the spaceways. It takes one passenger and one ton of shopping, and it "
     "is not meant for anything more dangerous than a trip to the nearest station."},
};
// clang-format on

static_assert(std::size(kFigures) == kShipClassCount && std::size(kTexts) == kShipClassCount);

// Row 4, for example, gives "Personal, All-Purpose Shuttle", a newline, "Model: X-4000", two
// newlines and then its paragraph. A monster row has a null model, so it returns its single line
// as it stands.
std::string descriptionOf(const TextRow& row) {
    if (!row.model) return row.longName;
    return std::string(row.longName) + "\n" + row.model + "\n\n" + row.paragraph;
}

}  // namespace

// The order matters. addParts indexes into classes_, which addClasses has just sized.
// pictureUsers_ gets one zero for each class after both have run. Preloaded classes load their
// pictures here without taking a user, so their count starts at zero while their pictures are
// already held.
ShipCatalog::ShipCatalog(Kit& kit, const FileLocations& paths) : kit_(kit), paths_(paths) {
    addClasses();
    addParts();
    pictureUsers_.assign(classes_.size(), 0);
    for (ShipClass& c : classes_)
        if (c.imagesPreloaded) c.loadPictures(kit_, paths_);
}

// Sizes classes_ from the art table and copies row i of each parallel table into class i. The
// static_asserts make kFigures and kTexts exactly as long as the art table, so kFigures[i] and
// kTexts[i] stay in range.
void ShipCatalog::addClasses() {
    const auto art = shipArtRows();
    classes_.resize(art.size());
    for (size_t i = 0; i < classes_.size(); ++i) {
        const ShipArtRow& a = art[i];
        const FigureRow& f = kFigures[i];
        ShipClass& c = classes_[i];
        c.name = a.name;
        c.description = descriptionOf(kTexts[i]);
        c.spinSheetFile = a.spinSheet;
        c.shopPictureFile = a.shopPicture;
        c.frameWidth = a.frameWidth;
        c.frameHeight = a.frameHeight;
        c.colourKey = a.key;
        c.frameCount = a.frames;
        c.animationKind = a.animation;
        c.imagesPreloaded = a.preloaded;
        c.thrust = f.thrust;
        c.maxSpeed = f.maxSpeed;
        c.turningForce = f.turningForce;
        c.mass = f.mass;
        c.cargoCapacity = f.cargo;
        c.maxCannons = f.cannons;
        c.maxTurrets = f.turrets;
        c.missileLaunchers = f.launchers;
        c.gunOffset = f.gunOffset;
        c.shields = f.shields;
        c.hull = f.hull;
        c.energy = f.energy;
        c.maxMissiles = f.maxMissiles;
        c.energyRecharge = f.energyRecharge;
        c.repair = f.repair;
        c.evade = f.evade;
        c.techLevel = f.techLevel;
        c.government = f.government;
        c.price = f.price;
    }
    // Runs after the fill loop, so these pictures are set on fully built classes. The class index
    // comes straight from the row and is not checked with valid().
    for (const ShipTargetRow& t : shipTargetRows()) classes_[t.shipClass].targetPictureFile = t.picture;
    // Only classes 17 to 25 get their own frame delays and pauses. Classes 21 and 22 pause between
    // 4 and 15, while the other rows set both pause bounds to 0. Classes without a row keep the
    // values they already had.
    for (const TimingRow& t : kTimings) {
        ShipClass& c = classes_[t.shipClass];
        c.frameDelayMin = t.delayMin;
        c.frameDelayMax = t.delayMax;
        c.pauseMin = t.pauseMin;
        c.pauseMax = t.pauseMax;
    }
}

// Each row appends a new part template to its class, so parts end up in table order. A second call
// would append them all again. This relies on addClasses having sized classes_ first.
void ShipCatalog::addParts() {
    for (const ShipPartRow& r : shipPartRows()) {
        ShipPartTemplate& p = classes_[r.shipClass].parts.emplace_back();
        p.pictureFile = r.picture;
        p.width = r.width;
        p.height = r.height;
        p.colourKey = r.key;
        p.xOffset = r.x;
        p.yOffset = r.y;
        p.frameCount = r.frames;
        p.animationKind = r.kind;
        p.frameDelayMin = r.delayMin;
        p.frameDelayMax = r.delayMax;
        p.pauseMin = r.pauseMin;
        p.pauseMax = r.pauseMax;
        p.shownFrom = r.shownFrom;
        p.shownTo = r.shownTo;
        p.breakEffect = r.breakEffect;
    }
}

// An invalid index changes nothing. Otherwise each call adds one user and asks the class to load
// its pictures, even when it already has users. Acquires and releases balance: two acquires need
// two releases before the pictures can go.
void ShipCatalog::acquirePictures(int index) {
    if (!valid(index)) return;
    ++pictureUsers_[index];
    classes_[index].loadPictures(kit_, paths_);
}

// An invalid index or a class with no users is ignored, so an extra release cannot push the count
// below zero. For example, a class that is not preloaded and was acquired twice keeps its pictures
// after the first release, with a count of 1. It frees them on the second release, when the count
// reaches 0.
void ShipCatalog::releasePictures(int index) {
    if (!valid(index) || pictureUsers_[index] == 0) return;
    --pictureUsers_[index];
    ShipClass& c = classes_[index];
    // Preloaded classes keep their pictures even at zero users, because the constructor loaded
    // them without counting a user.
    if (pictureUsers_[index] == 0 && !c.imagesPreloaded) c.releasePictures();
}

// Returns zero for an index that valid() rejects, the same answer as for a class nobody is using.
int ShipCatalog::pictureUsers(int index) const {
    return valid(index) ? pictureUsers_[index] : 0;
}

// Walks the classes in index order, so the result lists class indices in ascending order. An empty
// vector means no class passes soldAt for that tech level and government.
std::vector<int> ShipCatalog::classesSoldAt(int planetTechLevel, int planetGovernment) const {
    std::vector<int> sold;
    for (int i = 0; i < count(); ++i)
        if (classes_[i].soldAt(planetTechLevel, planetGovernment)) sold.push_back(i);
    return sold;
}

}  // namespace vantrell
