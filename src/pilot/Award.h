#pragma once

#include <string>

namespace vantrell {

// A distinction the pilot has received, with the picture the awards screen shows.
struct Award {
    std::string name;
    std::string description;
    std::string picture;
};

}  // namespace vantrell
