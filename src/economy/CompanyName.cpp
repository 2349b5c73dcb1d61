/*
 * Builds a random company name by alternating vowel sounds with consonant clusters taken from four
 * fixed lists. The first draws set the number of parts and whether the name opens on a consonant.
 * Every pick then takes exactly one more draw from the shared GameRandom, so a given sequence of
 * draws always gives the same name.
 */
#include "economy/CompanyName.h"

#include <array>

#include "media/GameRandom.h"

namespace vantrell {

namespace {

constexpr std::array kVowels{"a", "e", "i", "o", "u", "ee", "ea", "oo", "ou", "ie", "io"};
constexpr std::array kInitials{"qu", "w",  "r",  "t",  "y",  "p",  "s",  "s",  "d",  "f",  "g",
                               "h",  "j",  "k",  "l",  "m",  "n",  "z",  "x",  "c",  "v",  "b",
                               "qw", "th", "pl", "pr", "tr", "fr", "cr", "br", "dr", "ch", "ph"};
// The initials, then clusters that only sit between vowels.
constexpr std::array kMiddles{"qu", "w",  "r",  "t",  "y",  "p",  "s",  "s",  "d",  "f",  "g",
                              "h",  "j",  "k",  "l",  "m",  "n",  "z",  "x",  "c",  "v",  "b",
                              "qw", "th", "pl", "pr", "tr", "fr", "cr", "br", "dr", "ch", "ph",
                              "mp", "np", "rp", "rm", "rn", "rk", "ck", "sm"};
constexpr std::array kFinals{"w",  "r",  "t",  "y",  "p",  "s",  "d",  "f",  "g", "h",  "j",
                             "k",  "l",  "m",  "n",  "z",  "x",  "c",  "v",  "b", "th", "ch",
                             "ph", "mp", "np", "rp", "rm", "rn", "rk", "ck", "sm"};

template <size_t N>
const char* pick(GameRandom& random, const std::array<const char*, N>& list) {
    // Draw modulo N. An entry listed twice, such as "s", is twice as likely as the others.
    return list[static_cast<size_t>(random.draw()) % N];
}

}  // namespace

std::string generateCompanyName(GameRandom& random) {
    // On an odd draw the name has 2 to 8 parts, otherwise 2 to 4, so short names come up more
    // often.
    int parts = random.draw() % 2 != 0 ? random.draw() % 7 + 2 : random.draw() % 3 + 2;
    bool consonant = random.draw() % 2 != 0;
    std::string name;
    // An opening consonant uses up one part and comes from kInitials, which leaves out clusters
    // such as "ck" that only sit between vowels.
    if (consonant) {
        name += pick(random, kInitials);
        --parts;
        consonant = false;
    }
    for (; parts > 0; --parts) {
        if (consonant) {
            // A consonant in the last part comes from kFinals, which has no "qu", "pr" or similar
            // clusters.
            name += parts == 1 ? pick(random, kFinals) : pick(random, kMiddles);
        } else {
            name += pick(random, kVowels);
        }
        consonant = !consonant;
    }
    return name;
}

}  // namespace vantrell
