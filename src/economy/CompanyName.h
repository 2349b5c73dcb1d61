#pragma once

#include <string>

namespace vantrell {

class GameRandom;

// A made-up, pronounceable company name in lower case: two to eight parts alternating
// vowel sounds and consonant clusters, ending on a consonant only where a final fits.
std::string generateCompanyName(GameRandom& random);

}  // namespace vantrell
