/*
 * Builds the weapon table from three parallel constant arrays, one entry per weapon. Row i of the
 * figure table, the art table and the description list together make weapon i, so all three must
 * keep the same order; a compile-time check requires that they have the same length. The
 * constructor copies each row into a WeaponType, works out its range, and loads its sprite with a
 * hit mask at once. Every weapon's picture is therefore held for the catalogue's whole life, and
 * the catalogue can only be built once a Kit exists to load sprites with.
 */
#include "catalog/WeaponCatalog.h"

#include <iterator>

#include "media/FileLocations.h"
#include "media/Kit.h"

namespace vantrell {

namespace {

// Shop picture shared by rows 18 to 24, which have no picture of their own.
constexpr const char* kGeneric = "genericiso.bmp";
// Short local names for the weapon kind constants, used in the kind column of the figure table.
constexpr int kCannon = kWeaponCannon;
constexpr int kMissile = kWeaponMissile;
constexpr int kTurret = kWeaponTurret;

// Game figures for one weapon, in the column order of the table below. These are copied field by
// field into a WeaponType in the constructor.
struct FigureRow {
    const char* name;
    int kind;
    double price;
    int techLevel;
    // energy becomes energyPerShot, and inset becomes muzzleInset. lifetime is divided by 1000
    // when range is worked out; the descriptions of eight-second and three-minute weapons match
    // the 8000 and 180000 entries.
    double damage, speed, acceleration, turnRate, tracking, lifetime, fireRate, energy, mass, inset;
    // Copied unchanged into the WeaponType. Nothing here interprets these numbers.
    int hitBlast, endBlast, sound;
};

// How weapon i is drawn and how it appears in the shop. The frame size and key go straight to the
// Sprite load.
struct ArtRow {
    const char* sprite;
    int frameWidth, frameHeight;
    // Copied into WeaponType::rotating, which the WeaponType holds when its sprite frame count is
    // asked for.
    bool rotating;
    Colour key;
    const char* shopPicture;
};

// clang-format off
constexpr FigureRow kFigures[] = {
    // name                          kind      price  tech damage  speed accel  turn  track life    rate  energy mass    inset hit end sound
    {"Standard Missile",            kMissile,    75,   1,    50,  800, 5000,  170,  100,   1500, 0.3,  0,   0.02,   12,  2, 1, 5},  // 0
    {"Neutrino Missile",            kMissile,   200,   4,   350,  800, 5000,  250,  100,   2000, 0.15, 50,  0.02,   12,  2, 1, 7},  // 1
    {"Omega Missile",               kMissile,  2500,   9,   500,  800, 2500,   80,   60,   3000, 0.3,  0,   0.02,   12,  2, 1, 8},  // 2
    {"Magneton Missile",            kMissile,   150,   5,    45,  800, 2500, 1000,  180,   1500, 0.4,  0,   0.02,   12,  2, 1, 5},  // 3
    {"Standard Torpedo",            kMissile,   300,   3,   100,  500, 1200,  100,  100,   8000, 0.3,  0,   0.02,   12,  2, 1, 6},  // 4
    {"Standard Mine",               kMissile,   250,   5,   200,    0,    0,    0,    0, 180000, 0.3,  5,   0.02,    0,  1, 0, 6},  // 5
    {"Standard Laser",              kCannon,   2000,   1,     5,  500,    0,    0,    0,   1000, 2.6,  0.5, 1,       8,  1, 0, 2},  // 6
    {"Standard Laser Turret",       kTurret,   3000,   2,     5,  500,    0,    0,    0,   1000, 2.6,  0.5, 1,       4,  1, 0, 2},  // 7
    {"Regenerative Laser",          kCannon,   5000,   3,    10,  500,    0,    0,    0,   1000, 2.5,  2.5, 1,       8,  1, 0, 3},  // 8
    {"Regenerative Laser Turret",   kTurret,   7500,   4,    10,  500,    0,    0,    0,   1000, 2.5,  2.5, 1,       4,  1, 0, 3},  // 9
    {"Dualitic Laser",              kCannon,  20000,   5,    20,  500,    0,    0,    0,   1000, 2.55, 4.5, 1,       8,  1, 0, 4},  // 10
    {"Dualitic Laser Turret",       kTurret,  30000,   6,    20,  500,    0,    0,    0,   1000, 2.55, 4.5, 1,       4,  1, 0, 4},  // 11
    {"Standard Pulse",              kCannon,   1000,   2,     5,  500,    0,    0,    0,   1000, 2.6,  3,   1,       8,  1, 0, 1},  // 12
    {"Standard Pulse Turret",       kTurret,   1500,   3,     5,  500,    0,    0,    0,   1000, 2.6,  3,   1,       4,  1, 0, 1},  // 13
    {"Polaron Pulse",               kCannon,   2500,   4,    10,  500,    0,    0,    0,   1000, 2.55, 5,   1,       8,  1, 0, 3},  // 14
    {"Polaron Pulse Turret",        kTurret,   3750,   5,    10,  500,    0,    0,    0,   1000, 2.55, 5,   1,       4,  1, 0, 3},  // 15
    {"Interphasic Pulse",           kCannon,  10000,   6,    40,  500,    0,    0,    0,   1000, 1.25, 15,  1,       8,  1, 0, 4},  // 16
    {"Interphasic Pulse Turret",    kTurret,  15000,   7,    40,  500,    0,    0,    0,   1000, 1.25, 15,  1,       4,  1, 0, 4},  // 17
    {"Green Slime",                 kMissile,  1000, 100,    50,  400,  400,  180,  100,   6000, 0.3,  0,   0.0001, 12,  2, 1, 6},  // 18
    {"Yellow Slime",                kMissile,  1000, 100,   100,  400,  400,  180,  100,   6000, 0.3,  0,   0.0001, 12,  2, 1, 6},  // 19
    {"Red Slime",                   kMissile,  1000, 100,   200,  400,  400,  180,  100,   6000, 0.3,  0,   0.0001, 12,  2, 1, 6},  // 20
    {"Grey Slime",                  kMissile,  1000, 100,   250,  400,  400,  180,  100,   6000, 0.3,  0,   0.0001, 12,  2, 1, 6},  // 21
    {"Purple Slime",                kMissile,  1000, 100,   400,  400,  400,  180,  100,   6000, 0.3,  0,   0.0001, 12,  2, 1, 6},  // 22
    {"Blue Sphere",                 kMissile, 10000, 100,  1500,  400,  400, 1070,  100,   6000, 0.1,  0,   0.0001, 12,  3, 3, 7},  // 23
    {"Destructonator",              kMissile, 10000, 100, 80000,  100, 4000, 2000, 1000, 320000, 0.1,  0,   2,      12,  3, 3, 7},  // 24
    {"Power Mine",                  kMissile,   500,   8,   600,    0,    0,    0,    0, 180000, 0.3,  5,   0.02,    0,  2, 0, 6},  // 25
    {"Quantum Missile",             kMissile,  1200,   9,   250,  800, 2500,  500,  150,   2500, 0.3,  0,   0.02,    8,  2, 1, 7},  // 26
};

// A cannon and its turret share one sprite file but have different shop pictures. Each row still
// gets its own Sprite, so a shared file is loaded once per row.
constexpr ArtRow kArt[] = {
    // sprite                 frame   rotating key          shop picture
    {"missile1.bmp",          24, 24, true,  colourGreen, "missile1iso.jpg"},          // 0
    {"plasmamissile.bmp",     24, 24, true,  colourBlue,  "plasmamissileiso.jpg"},     // 1
    {"rocket24.bmp",          24, 24, true,  colourGreen, "rocketiso.jpg"},            // 2
    {"prongmissile.bmp",      16, 16, true,  colourGreen, "prongmissileiso.jpg"},      // 3
    {"torpedo.bmp",           16, 16, true,  colourGreen, "torpedoiso.jpg"},           // 4
    {"mine.bmp",               8,  8, false, colourBlack, "mineiso.jpg"},              // 5
    {"greenlaser8.bmp",        8,  8, true,  colourBlack, "greenlaseriso.jpg"},        // 6
    {"greenlaser8.bmp",        8,  8, true,  colourBlack, "greenlaserturretiso.jpg"},  // 7
    {"redlaser8.bmp",          8,  8, true,  colourBlack, "redlaseriso.jpg"},          // 8
    {"redlaser8.bmp",          8,  8, true,  colourBlack, "redlaserturretiso.jpg"},    // 9
    {"bluelaser8.bmp",         8,  8, true,  colourBlack, "bluelaseriso.jpg"},         // 10
    {"bluelaser8.bmp",         8,  8, true,  colourBlack, "bluelaserturretiso.jpg"},   // 11
    {"greenpulse.bmp",         8,  8, false, colourBlack, "greenpulseiso.jpg"},        // 12
    {"greenpulse.bmp",         8,  8, false, colourBlack, "greenpulseturretiso.jpg"},  // 13
    {"redpulse.bmp",           8,  8, false, colourBlack, "redpulseiso.jpg"},          // 14
    {"redpulse.bmp",           8,  8, false, colourBlack, "redpulseturretiso.jpg"},    // 15
    {"bluepulse.bmp",          8,  8, false, colourBlack, "bluepulseiso.jpg"},         // 16
    {"bluepulse.bmp",          8,  8, false, colourBlack, "bluepulseturretiso.jpg"},   // 17
    {"greenslimeshot.bmp",    16, 16, false, colourBlack, kGeneric},                   // 18
    {"yellowslimeshot.bmp",   16, 16, false, colourBlack, kGeneric},                   // 19
    {"redslimeshot.bmp",      16, 16, false, colourBlack, kGeneric},                   // 20
    {"greyslimeshot.bmp",     16, 16, false, colourBlack, kGeneric},                   // 21
    {"purpleslimeshot.bmp",   16, 16, false, colourBlack, kGeneric},                   // 22
    {"bluesphere.bmp",        64, 64, false, colourRed,   kGeneric},                   // 23
    {"destructonator.bmp",    32, 32, false, colourRed,   kGeneric},                   // 24
    {"powermineover.png",      8,  8, false, colourBlack, "powermineiso.jpg"},         // 25
    {"powermissile.png",      16, 16, true,  colourGreen, "powermissileiso.jpg"},      // 26
};

// Shop text, in figure-table order. Rows 18 to 22 reuse the weapon's name as their text.
constexpr const char* kDescriptions[] = {
    // 0
    "The missile every launcher was designed around. Quick off the rail and nimble enough to "
    "follow a fighter through a turn, it carries a modest warhead and is cheap enough to fire freely.",
    // 1
    "A neutrino charge in a fast, agile airframe. It turns harder than the standard missile and hits "
    "seven times as hard, but the launcher must feed it energy before it will fly.",
    // 2
    "The heaviest warhead a launcher can hold. Its motor is slow to answer the helm, so it is meant "
    "for big, lumbering targets that cannot get out of the way.",
    // 3
    "A small warhead on a magnetic seeker that almost nothing can shake. It turns on a coin and "
    "fires quickly, ideal for pinning down agile fighters.",
    // 4
    "A long-range torpedo that keeps hunting for eight seconds. Slower than a missile, it makes up "
    "for it with a solid warhead and a reach no gun can match.",
    // 5
    "Laid just off your ship's nose, the mine stays exactly where it was dropped and waits for "
    "three minutes. Anything that blunders into it will regret it.",
    // 6
    "A reliable green laser with a brisk rate of fire and a negligible energy draw. Fitted to the "
    "nose of the ship, it fires where you point.",
    // 7
    "The Standard Laser on a rotating base, so it can fire at any angle. Heavier and more "
    "expensive than the fixed version.",
    // 8
    "A red laser that draws more energy than the standard model but does twice the damage per shot.",
    // 9
    "The Regenerative Laser on a rotating base, so it can fire at any angle. Heavier and more "
    "expensive than the fixed version.",
    // 10
    "Two phased beams fused into one bolt. The Dualitic Laser does four times the damage of a "
    "standard laser for a steep energy price.",
    // 11
    "The Dualitic Laser on a rotating base, so it can fire at any angle. Heavier and more "
    "expensive than the fixed version.",
    // 12
    "An inexpensive pulse cannon throwing green energy balls. Hungrier for energy than a laser, "
    "but cheap to buy.",
    // 13
    "The Standard Pulse on a pivoting base, so it can fire at any angle. Heavier and more "
    "expensive than the fixed version.",
    // 14
    "A polarised pulse cannon that doubles the punch of the standard pulse at a modest price.",
    // 15
    "The Polaron Pulse on a pivoting base, so it can fire at any angle. Heavier and more "
    "expensive than the fixed version.",
    // 16
    "Slow to cycle and greedy for energy, the Interphasic Pulse hits harder than any other gun "
    "on the market.",
    // 17
    "The Interphasic Pulse on a pivoting base, so it can fire at any angle. Heavier and more "
    "expensive than the fixed version.",
    "Green Slime",                    // 18
    "Yellow Slime",                   // 19
    "Red Slime",                      // 20
    "Grey Slime",                     // 21
    "Purple Slime",                   // 22
    "The Creator's energy sphere.",   // 23
    "Destroys anything.",             // 24
    // 25
    "A mine with three times the charge of the standard model. It lies where you drop it for "
    "three minutes, waiting.",
    // 26
    "A missile that folds space around its warhead. Fast, hard-turning and accurate, it is the "
    "best all-round missile money can buy.",
};
// clang-format on

static_assert(std::size(kFigures) == std::size(kArt) && std::size(kFigures) == std::size(kDescriptions));

}  // namespace

// Needs a Kit because each weapon's sprite is created and loaded here. The figures come only from
// the constant tables, so every instance holds the same weapons in the same order.
WeaponCatalog::WeaponCatalog(Kit& kit, const FileLocations& paths) {
    // Sized first so that weapon i sits at index i; every entry starts default-constructed and is
    // then filled in.
    weapons_.resize(std::size(kFigures));
    for (size_t i = 0; i < weapons_.size(); ++i) {
        // The same index is used in all three tables, which is why their orders must match.
        const FigureRow& f = kFigures[i];
        const ArtRow& a = kArt[i];
        WeaponType& w = weapons_[i];
        w.name = f.name;
        w.description = kDescriptions[i];
        w.kind = f.kind;
        w.price = f.price;
        w.techLevel = f.techLevel;
        w.damage = f.damage;
        w.speed = f.speed;
        w.acceleration = f.acceleration;
        w.turnRate = f.turnRate;
        w.tracking = f.tracking;
        w.lifetime = f.lifetime;
        w.fireRate = f.fireRate;
        w.energyPerShot = f.energy;
        w.mass = f.mass;
        w.muzzleInset = f.inset;
        w.hitBlast = f.hitBlast;
        w.endBlast = f.endBlast;
        w.sound = f.sound;
        // The distance covered at top speed over one lifetime, with lifetime in thousandths. A
        // Standard Missile gives 800 * 1500 / 1000 = 1200, a Standard Laser gives 500, and a mine,
        // with speed 0, gives 0.
        w.range = w.speed * w.lifetime / 1000.0;
        // The art fields are copied before the sprite is made, because the load below reads them
        // back from the WeaponType.
        w.spriteFile = a.sprite;
        w.shopPictureFile = a.shopPicture;
        w.frameWidth = a.frameWidth;
        w.frameHeight = a.frameHeight;
        w.rotating = a.rotating;
        w.colourKey = a.key;
        // One new sprite per weapon, owned by its WeaponType.
        w.sprite = std::make_unique<Sprite>(kit);
        // The key is set before the load, in the same order the ship sprites use.
        w.sprite->setColourKey(w.colourKey);
        // A missing file leaves a shot that flies but draws nothing. The mask is read once here
        // because every hit test needs it.
        if (w.sprite->load(paths.art(w.spriteFile), w.frameWidth, w.frameHeight, w.spriteFrameCount()))
            w.sprite->buildCollisionMask();
    }
}

}  // namespace vantrell
