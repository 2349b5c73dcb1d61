#pragma once

#include <memory>

#include "economy/EconomyContext.h"
#include "ui/Panel.h"
#include "ui/Screen.h"

namespace vantrell {

class ShipCatalog;
class Shipyard;

// The figures of the class inspected in the shipyard, each as a bar against the best of the
// classes any shipyard sells, so that ships compare at a glance. "Done" returns to the
// shipyard.
class ShipSpecsScreen : public ContextScreen<EconomyContext> {
public:
    static constexpr int kRowCount = 15;
    // Classes above this tech level are never for sale and set no scale.
    static constexpr int kHighestSoldTechLevel = 10;

    ShipSpecsScreen(EconomyContext& game, Shipyard& shipyard) : ContextScreen(game), shipyard_(&shipyard) {}

    // How full row's bar is for a class: its figure over the largest among sold classes.
    static double gaugeFraction(const ShipCatalog& catalog, int classIndex, int row);

    void build(EconomyContext& game) override;
    void frame(EconomyContext& game) override;
    void tearDown(EconomyContext& game) override;

private:
    Shipyard* shipyard_;
    std::unique_ptr<Panel> panel_;
};

}  // namespace vantrell
