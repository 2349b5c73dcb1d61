#pragma once

#include <array>
#include <memory>
#include <string>

#include "economy/CommodityCount.h"
#include "media/Picture.h"

namespace vantrell {

// A planet or space station of a star system, with the market state of its ten goods.
class Planet {
public:
    int type = 0;
    std::string name = "No Name";
    double marketSize = 1.0;
    int x = 0;
    int y = 0;
    std::string imageFile;
    int width = 0;
    int height = 0;
    std::unique_ptr<Picture> picture;  // only while the player is in its system
    bool showLabel = false;
    bool blinkLabel = false;
    std::array<double, kCommodityCount> basePrice{1, 1, 1, 1, 1, 1, 1, 1, 1, 1};
    std::array<double, kCommodityCount> currentPrice{1, 1, 1, 1, 1, 1, 1, 1, 1, 1};
    double priceImpact = 1e-7;
    double priceRecovery = 0.001;
    int lastPriceDay = 0;
};

}  // namespace vantrell
