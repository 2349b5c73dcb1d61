#pragma once

namespace vantrell {

// A place on the galaxy map that pulls a commodity's price factor towards its own: the
// nearer a system, the stronger the pull.
struct PriceSource {
    int x = 0;
    int y = 0;
    double factor = 1.0;
};

}  // namespace vantrell
