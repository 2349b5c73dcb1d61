#pragma once

#include <memory>

#include "missions/MissionsContext.h"

namespace vantrell {

class StockMarket;
class Shipyard;

// What the economy's screens and rules may touch: what missions see (the player's ship they
// outfit, the catalogues, the galaxy, the pilot record, the port's mission offers and the
// dialogue queue a landing checks) and the markets and the shipyard's purchase.
struct EconomyContext : MissionsContext {
    std::unique_ptr<StockMarket>& stockMarket;
    std::unique_ptr<Shipyard>& shipyard;
};

}  // namespace vantrell
