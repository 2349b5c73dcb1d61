#pragma once

#include <memory>

#include "shell/Screen.h"
#include "ui/Panel.h"

namespace vantrell {

class ShipCatalog;
class Shipyard;

// The figures of the class inspected in the shipyard, each as a bar against the best of the
// classes any shipyard sells, so that ships compare at a glance. "Done" returns to the
// shipyard.
class ShipSpecsScreen : public Screen {
public:
    static constexpr int kRowCount = 15;
    // Classes above this tech level are never for sale and set no scale.
    static constexpr int kHighestSoldTechLevel = 10;

    explicit ShipSpecsScreen(Shipyard& shipyard) : shipyard_(&shipyard) {}

    // How full row's bar is for a class: its figure over the largest among sold classes.
    static double gaugeFraction(const ShipCatalog& catalog, int classIndex, int row);

    void build(Game& game) override;
    void frame(Game& game) override;
    void tearDown(Game& game) override;

private:
    Shipyard* shipyard_;
    std::unique_ptr<Panel> panel_;
};

}  // namespace vantrell
