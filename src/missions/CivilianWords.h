#pragma once

#include <array>

namespace vantrell {

// The words the civilian offers are made of. Offers pick entries by position, so a seeded
// run names the same cargo; the order is part of the game.
inline constexpr std::array<const char*, 28> kCargoAdjectives = {
    "Amphibious", "Fluerescent", "Laser",  "All-purpose",  "Electric",      "Old-school", "Collector's",
    "Miniature",  "Gigantic",    "Tiny",   "Golden",       "Silver",        "Bronze",     "Power",
    "Ultimate",   "Neon",        "Dirty",  "Robotic",      "Steam-powered", "Oversized",  "Strange",
    "Soft",       "Wooden",      "Pocket", "Professional", "Amateur",       "Priceless",  "Worthless"};

inline constexpr std::array<const char*, 34> kCargoNouns = {
    "Bats",          "Baseballs", "Knickers", "Robots",  "Dogs",    "Cats",         "Saxophones",
    "Trumpets",      "Implants",  "Mugs",     "Swords",  "Epees",   "Fishing Gear", "Study Guides",
    "Nail Clippers", "Weapons",   "LPs",      "Rapiers", "Pin-ups", "Propeganda",   "Trash",
    "Quickenings",   "Gloves",    "Boots",    "Monkeys", "Chimps",  "Gorillas",     "Ellies",
    "Video Games",   "Books",     "Jerky",    "Hats",    "Capes",   "Canes"};

inline constexpr std::array<const char*, 5> kPassengerKinds = {"tourists", "foreign business men",
                                                               "wealthy tourists", "prisoners", "kids"};

}  // namespace vantrell
