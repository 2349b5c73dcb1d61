/*
 * Holds the ten commodities' fixed data and answers price questions about them. buildCommodities
 * fills the table once, at construction. The accessors check the index and return a sentinel,
 * "Error" or -1, rather than read outside the array. inverseDistancePrice blends a commodity's
 * price sources into one factor for a map point, and systemMultiplier reads the fixed per-system
 * table, falling back to 1.0.
 */
#include "economy/CommodityTable.h"

#include <algorithm>
#include <cmath>

#include "economy/SystemMultipliers.h"

namespace vantrell {

namespace {

// With weight 1/distance, a point sitting on a source gets weight 0.2 from it, while a corner 650
// away weighs only about 0.0015.
constexpr double kNearestSourceDistance = 5.0;

// Every commodity has a source at each corner of the 650 x 450 map; all but Latinum add an
// expensive region (factor 2 to 3) and a cheap one (0.4 to 0.8) inside it.
std::array<Commodity, CommodityTable::kCount> buildCommodities() {
    // Each entry is name, picture file, base price and then x, y and factor for each source. The
    // order of entries here is each commodity's index everywhere else.
    return {{
        {"Baseballs",
         "baseball.jpg",
         500,
         {{0, 0, 1.5}, {650, 0, 0.6}, {0, 450, 1.3}, {650, 450, 0.7}, {189, 186, 2.5}, {70, 331, 0.5}}},
        {"Baseball Hats",
         "baseballhat.jpg",
         400,
         {{0, 0, 0.8}, {650, 0, 0.6}, {0, 450, 1.0}, {650, 450, 1.6}, {189, 186, 2.5}, {90, 300, 0.5}}},
        {"Latinum", "latinum.jpg", 1000, {{0, 0, 1.4}, {650, 0, 0.6}, {0, 450, 1.05}, {650, 450, 0.85}}},
        {"Molecular Deboogliarizors",
         "moldeboog.jpg",
         300,
         {{0, 0, 1.35}, {650, 0, 0.75}, {0, 450, 1.0}, {650, 450, 1.2}, {400, 400, 2.2}, {550, 450, 0.6}}},
        {"Rayguns",
         "raygun.jpg",
         350,
         {{0, 0, 0.6}, {650, 0, 0.8}, {0, 450, 1.0}, {650, 450, 1.3}, {325, 190, 2.5}, {499, 450, 0.5}}},
        {"Robots",
         "robot.jpg",
         450,
         {{0, 0, 1.35}, {650, 0, 1.05}, {0, 450, 1.0}, {650, 450, 0.75}, {189, 186, 3.0}, {496, 191, 0.4}}},
        {"Space Whisky",
         "whisky.jpg",
         650,
         {{0, 0, 1.4}, {650, 0, 1.25}, {0, 450, 1.0}, {650, 450, 0.85}, {189, 186, 0.7}, {70, 331, 2.0}}},
        {"Robodogs",
         "robodog.jpg",
         425,
         {{0, 0, 1.45}, {650, 0, 1.25}, {0, 450, 1.0}, {650, 450, 0.95}, {189, 150, 2.5}, {450, 140, 0.6}}},
        {"Robocats",
         "robocat.jpg",
         375,
         {{0, 0, 1.35}, {650, 0, 1.45}, {0, 450, 1.0}, {650, 450, 1.2}, {210, 186, 2.6}, {440, 191, 0.8}}},
        {"Saxophones",
         "sax.jpg",
         200,
         {{0, 0, 0.7}, {650, 0, 1.2}, {0, 450, 1.1}, {650, 450, 0.8}, {489, 415, 3.0}, {488, 386, 0.5}}},
    }};
}

}  // namespace

CommodityTable::CommodityTable() : commodities_(buildCommodities()) {}

std::string CommodityTable::name(int k) const {
    return valid(k) ? commodities_[static_cast<size_t>(k)].name : "Error";
}

std::string CommodityTable::imageFile(int k) const {
    return valid(k) ? commodities_[static_cast<size_t>(k)].imageFile : "Error";
}

double CommodityTable::basePrice(int k) const {
    return valid(k) ? commodities_[static_cast<size_t>(k)].basePrice : -1.0;
}

double CommodityTable::inverseDistancePrice(int k, double x, double y) const {
    if (!valid(k)) return -1.0;
    double weighted = 0.0;
    double weights = 0.0;
    // Example for Latinum at (0, 0): the source on the spot weighs 0.2 with factor 1.4, and the
    // other corners weigh about 0.0015, 0.0022 and 0.0013. The blend comes to about 1.39, close to
    // the nearest source.
    for (const PriceSource& source : commodities_[static_cast<size_t>(k)].priceSources) {
        const double dx = x - source.x;
        const double dy = y - source.y;
        // sqrt of the exact sum of squares: the distance rounded once, the same on every machine.
        const double distance = std::max(std::sqrt(dx * dx + dy * dy), kNearestSourceDistance);
        const double weight = 1.0 / distance;
        weighted += weight * source.factor;
        weights += weight;
    }
    // Every commodity in the table has at least four sources, so weights is positive here.
    return weighted / weights;
}

double CommodityTable::systemMultiplier(int system, int k) {
    // A system or commodity outside the multiplier table leaves the factor unchanged.
    if (system < 0 || system >= kMultiplierRows || k < 0 || k >= kMultiplierColumns) return 1.0;
    return kSystemMultipliers[static_cast<size_t>(system)][static_cast<size_t>(k)];
}

}  // namespace vantrell
