#pragma once

#include <string>
#include <vector>

#include "economy/PriceSource.h"

namespace vantrell {

// One of the ten trade goods: what it is called, its picture on the trade screen, its price
// in credits at factor 1 and the sources that lay its price factor out over the galaxy.
struct Commodity {
    std::string name;
    std::string imageFile;
    double basePrice = 0.0;
    std::vector<PriceSource> priceSources;
};

}  // namespace vantrell
