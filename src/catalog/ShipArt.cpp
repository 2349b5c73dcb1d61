/*
 * Holds the ship classes' pictures as three constant tables and hands each out as a read-only
 * span. kArt has one row per class, and a row's position is that class's index. kTargets and
 * kParts point back to classes by that index, so their class numbers must stay below
 * kShipClassCount and kArt's order must match the catalogue's. The static_assert ties kArt's
 * length to kShipClassCount, so a class without a row, or a row without a class, stops the build.
 */
#include "catalog/ShipArt.h"

#include "catalog/ShipClass.h"

namespace vantrell {

namespace {

// These short aliases hold the same values as the shared constants they copy. They only keep each
// table row inside its column layout, so kRot in a row is exactly kAnimationRotation.
constexpr const char* kGeneric = kGenericShipPicture;
constexpr int kRot = kAnimationRotation;
constexpr int kPing = kAnimationPingPong;
constexpr Colour kRed = colourRed;
constexpr Colour kGreen = colourGreen;
constexpr Colour kBlack = colourBlack;

// clang-format off
// clang-format off
constexpr ShipArtRow kArt[] = {
    // name                    spin sheet                    shop picture               frame    key     frames anim  preloaded
    {"Kermodeon Destroyer",   "alterancarrier.png",         "alterancarrieriso.jpg",   96,  96, kRed,   32, kRot,  true},   // 0
    {"Kermodeon Gun Boat",    "aliendestroyerspinning.png", "alterandestroyeriso.jpg", 64,  64, kRed,   32, kRot,  true},   // 1
    {"Muterran Fighter",      "humanfighter.png",           "humanfighteriso.jpg",     32,  32, kGreen, 32, kRot,  true},   // 2
    {"Kermodeon Fighter",     "alteranfighter.png",         "alteranfighteriso.jpg",   32,  32, kRed,   32, kRot,  true},   // 3
    {"Personal Shuttle",      "shuttlesmall.png",           "shuttleiso.jpg",          32,  32, kGreen, 32, kRot,  true},   // 4
    {"Muterran Destroyer",    "humancarrier.png",           "humancarrieriso.jpg",     96,  96, kRed,   32, kRot,  true},   // 5
    {"Muterran Gun Boat",     "humandestroyer.png",         "humandestroyeriso.jpg",   64,  64, kRed,   32, kRot,  true},   // 6
    {"Galactic Privateer",    "privatefighter.png",         "privateeriso.jpg",        32,  32, kGreen, 32, kRot,  true},   // 7
    {"T-6000 Transport",      "transport1.png",             "transport1iso.jpg",       48,  48, kGreen, 32, kRot,  true},   // 8
    {"T-5000 Transport",      "transport2.png",             "transport2iso.jpg",       40,  40, kGreen, 32, kRot,  true},   // 9
    {"Circus Cruise Ship",    "rocketship.png",             "rocketshipiso.jpg",       32,  32, kGreen, 32, kRot,  true},   // 10
    {"Brutus",                "victoria.png",               "victoriaiso.jpg",         32,  32, kGreen, 32, kRot,  true},   // 11
    {"Achilles",              "wingedfighter.png",          "wingedfighteriso.jpg",    32,  32, kGreen, 32, kRot,  true},   // 12
    {"G.I. Cargo Transport",  "cargoship.png",              "cargoshipiso.jpg",        40,  40, kGreen, 32, kRot,  true},   // 13
    {"Roboto Destroyer",      "robocarrier.png",            "robocarrieriso.jpg",      64,  64, kGreen, 32, kRot,  true},   // 14
    {"Roboto Gun Boat",       "robodestroyer.png",          "robodestroyeriso.jpg",    48,  48, kGreen, 32, kRot,  true},   // 15
    {"Roboto Fighter",        "robofighter.png",            "robofighteriso.jpg",      32,  32, kGreen, 32, kRot,  true},   // 16
    {"Red Slime",             "redslime.bmp",               kGeneric,                  32,  32, kBlack,  4, kPing, false},  // 17
    {"Green Slime",           "greenslime2.bmp",            kGeneric,                  32,  32, kBlack,  4, kPing, false},  // 18
    {"Yellow Slime",          "yellowslime2.bmp",           kGeneric,                  32,  32, kBlack,  4, kPing, false},  // 19
    {"King Slime",            "largeslimemiddle.bmp",       kGeneric,                  64,  64, kBlack,  1, kPing, false},  // 20
    {"Phantom Slime",         "phantomslime.bmp",           kGeneric,                  64,  64, kBlack,  4, kPing, false},  // 21
    {"Giant Space Squid",     "largesquid3.bmp",            kGeneric,                 128, 128, kBlack,  1, kPing, false},  // 22
    {"Space Squid",           "babysquid.bmp",              kGeneric,                  32,  32, kBlack,  4, kPing, false},  // 23
    {"The Creator",           "256red2.bmp",                kGeneric,                 256, 256, kRed,    1, kPing, false},  // 24
    {"Drill",                 "drillred.bmp",               kGeneric,                 128, 128, kRed,    1, kPing, false},  // 25
    {"Saucer",                "ufospin.png",                "ufoiso.jpg",              32,  32, kGreen, 32, kRot,  true},   // 26
    {"Mobile Gun Platform",   "lasershipspin.png",          "lasershipiso.jpg",        32,  32, kGreen, 32, kRot,  true},   // 27
    {"Astro Transport",       "transport3spin.png",         "transport3iso.jpg",       32,  32, kGreen, 32, kRot,  true},   // 28
    {"Space Car",             "spacecarspin.png",           "spacecariso.jpg",         16,  16, kGreen, 32, kRot,  true},   // 29
};

// Class index and picture for the classes whose target picture is a file of its own: 22, 24 and 25
// here. The catalogue writes each picture straight into classes_[shipClass] with no bounds check,
// so every index must stay below kShipClassCount. A class listed twice keeps the picture of its
// last row.
constexpr ShipTargetRow kTargets[] = {
    {22, "largesquidtarget.jpg"},
    {24, "creatortarget.jpg"},
    {25, "drilltarget.jpg"},
};

// Each row's x and y place the part inside its class's frame. The four 32 by 32 tiles of class 20
// sit at 0,0, 32,0, 0,32 and 32,32 and cover its 64 by 64 frame. For class 24 the shown ranges at
// one position hand over without gaps: at 0,0 the face covers 1.0 to 0.9, the next picture 0.9 to
// 0.5, the skull 0.5 to 0.45 and the broken skull 0.45 to 0.2. After those, the shield row covers
// 0.2 to 0.1 and the spinning row 0.1 to 0.
constexpr ShipPartRow kParts[] = {
    // class picture                     size      key    x,   y    frames kind delay       pause     shown       break
    {20, "largeslimetl.bmp",          32,  32, kBlack,  0,   0,   4, 2, 0.05, 0.07, 0,   0,   1.0, 0.8,  2},
    {20, "largeslimetr.bmp",          32,  32, kBlack, 32,   0,   4, 2, 0.14, 0.15, 0,   0,   1.0, 0.6,  2},
    {20, "largeslimebl.bmp",          32,  32, kBlack,  0,  32,   4, 2, 0.1,  0.11, 0,   0,   1.0, 0.4,  2},
    {20, "largeslimebr.bmp",          32,  32, kBlack, 32,  32,   4, 2, 0.08, 0.09, 0,   0,   1.0, 0.2,  2},
    {21, "eyeblink.bmp",              16,  16, kBlack, 14,  24,   8, 1, 0.05, 0.06, 0.5, 4,   1.0, 0.6,  2},
    {21, "eyeblink.bmp",              16,  16, kBlack, 40,  24,   8, 1, 0.05, 0.06, 0.5, 4,   1.0, 0.6,  2},
    {22, "squidtentacle2.bmp",        32,  32, kBlack,  0, 115,   8, 2, 0.05, 0.06, 0,   0,   1.0, 0.85, 2},
    {22, "squidtentacle2.bmp",        32,  32, kBlack, 32, 120,   8, 2, 0.09, 0.1,  0,   0,   1.0, 0.7,  2},
    {22, "squidtentacle2.bmp",        32,  32, kBlack, 64, 121,   8, 2, 0.05, 0.1,  0,   0,   1.0, 0.55, 2},
    {22, "squidtentacle2.bmp",        32,  32, kBlack, 96, 116,   8, 2, 0.1,  0.15, 0,   0,   1.0, 0.4,  2},
    {22, "squideye.bmp",              64,  64, kBlack, 32,  32,   4, 1, 0.08, 0.08, 0.5, 4,   1.0, 0.2,  3},
    {23, "babysquideye.bmp",          16,  16, kBlack,  8,   4,   4, 1, 0.05, 0.06, 0.8, 4,   1.0, 0.4,  2},
    {24, "creatorfacetl.bmp",        128, 128, kRed,    0,   0,   1, 1, 0,    0,    0,   0,   1.0, 0.9,  3},
    {24, "creatordeftl.bmp",         128, 128, kRed,    0,   0,   1, 1, 0,    0,    0,   0,   0.9, 0.5,  3},
    {24, "creatorfacetr.bmp",        128, 128, kRed,  128,   0,   1, 1, 0,    0,    0,   0,   1.0, 0.8,  3},
    {24, "creatordeftr.bmp",         128, 128, kRed,  128,   0,   1, 1, 0,    0,    0,   0,   0.8, 0.5,  3},
    {24, "creatorfacebl.bmp",        128, 128, kRed,    0, 128,   1, 1, 0,    0,    0,   0,   1.0, 0.7,  3},
    {24, "creatordefbl.bmp",         128, 128, kRed,    0, 128,   1, 1, 0,    0,    0,   0,   0.7, 0.5,  3},
    {24, "creatorfacebr.bmp",        128, 128, kRed,  128, 128,   1, 1, 0,    0,    0,   0,   1.0, 0.6,  3},
    {24, "creatordefbr.bmp",         128, 128, kRed,  128, 128,   1, 1, 0,    0,    0,   0,   0.6, 0.5,  3},
    {24, "creatoreyes.bmp",           83,  83, kRed,   88, 100,   4, 1, 0.08, 0.08, 0.5, 4,   1.0, 0.5,  3},
    {24, "skulltl.bmp",              128, 128, kRed,    0,   0,   1, 1, 0,    0,    0,   0,   0.5, 0.45, 3},
    {24, "skullbroketl.bmp",         128, 128, kRed,    0,   0,   1, 1, 0,    0,    0,   0,   0.45, 0.2, 3},
    {24, "skulltr.bmp",              128, 128, kRed,  128,   0,   1, 1, 0,    0,    0,   0,   0.5, 0.4,  3},
    {24, "skullbroketr.bmp",         128, 128, kRed,  128,   0,   1, 1, 0,    0,    0,   0,   0.4, 0.2,  3},
    {24, "skullbl.bmp",              128, 128, kRed,    0, 128,   1, 1, 0,    0,    0,   0,   0.5, 0.35, 3},
    {24, "skullbrokebl.bmp",         128, 128, kRed,    0, 128,   1, 1, 0,    0,    0,   0,   0.35, 0.2, 3},
    {24, "skullbr.bmp",              128, 128, kRed,  128, 128,   1, 1, 0,    0,    0,   0,   0.5, 0.3,  3},
    {24, "skullbrokebr.bmp",         128, 128, kRed,  128, 128,   1, 1, 0,    0,    0,   0,   0.3, 0.2,  3},
    {24, "monkeyshieldsmallred.bmp", 150, 150, kRed,   53,  25,   1, 1, 0,    0,    0,   0,   0.2, 0.1,  3},
    {24, "128monkeyspin3.bmp",       128, 128, kRed,   65,  37,  16, 1, 0.06, 0.06, 0,   0,   0.1, 0,    3},
};
// clang-format on

static_assert(std::size(kArt) == kShipClassCount);

}  // namespace

// Index i of the result is class i. The span points at a namespace-scope constant array with
// static storage, so it stays valid for the whole run and callers may keep it.
std::span<const ShipArtRow> shipArtRows() {
    return kArt;
}

// Only three classes have a row here. The catalogue leaves the target picture of every other class
// untouched.
std::span<const ShipTargetRow> shipTargetRows() {
    return kTargets;
}

// Rows come in ascending class order, 20 to 24, with four, two, five, one and nineteen parts. The
// catalogue appends them in this order and checks no class number, so a part's place in the table
// is its place in its class.
std::span<const ShipPartRow> shipPartRows() {
    return kParts;
}

}  // namespace vantrell
