#pragma once

#include <array>
#include <memory>
#include <string>

#include "economy/EconomyContext.h"
#include "ui/Panel.h"
#include "ui/Screen.h"

namespace vantrell {

class ShipCatalog;
class Shipyard;

// The figures of the class inspected in the shipyard, each as a bar against the best of the
// classes any shipyard sells, so that ships compare at a glance, with its value and, beside it,
// how far it lies from the player's own class (green where the inspected class is better, red
// where worse). "Done" returns to the shipyard.
class ShipSpecsScreen : public ContextScreen<EconomyContext> {
public:
    static constexpr int kRowCount = 15;
    // Classes above this tech level are never for sale and set no scale.
    static constexpr int kHighestSoldTechLevel = 10;

    ShipSpecsScreen(EconomyContext& game, Shipyard& shipyard) : ContextScreen(game), shipyard_(&shipyard) {}

    // How full row's bar is for a class: its figure over the largest among sold classes.
    static double gaugeFraction(const ShipCatalog& catalog, int classIndex, int row);
    // A row's figure of a class as the screen writes it, and the signed difference from
    // another class (empty when they are equal as written).
    static std::string valueText(const ShipCatalog& catalog, int classIndex, int row);
    static std::string differenceText(const ShipCatalog& catalog, int classIndex, int ownClass, int row);
    // Whether the inspected class beats the own class on a row (a lighter ship is better).
    static bool better(const ShipCatalog& catalog, int classIndex, int ownClass, int row);

    const Label& valueLabel(int row) const { return *values_[static_cast<size_t>(row)]; }
    const Label& differenceLabel(int row) const { return *differences_[static_cast<size_t>(row)]; }

    void build(EconomyContext& game) override;
    void frame(EconomyContext& game) override;
    void tearDown(EconomyContext& game) override;

private:
    void addFigures(EconomyContext& game, int index, int row, int y);

    Shipyard* shipyard_;
    std::unique_ptr<Panel> panel_;
    std::array<Label*, kRowCount> values_{};
    std::array<Label*, kRowCount> differences_{};
};

}  // namespace vantrell
