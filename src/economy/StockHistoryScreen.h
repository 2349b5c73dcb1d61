#pragma once

#include <array>
#include <memory>

#include "economy/EconomyContext.h"
#include "economy/Stock.h"
#include "ui/Panel.h"
#include "ui/Screen.h"

namespace vantrell {

class StockScreen;

// One company's last fifty prices as a white line graph, drawn over the stock screen it
// was opened from. "Done" goes back to that screen.
class StockHistoryScreen : public ContextScreen<EconomyContext> {
public:
    struct Point {
        int x = 0;
        int y = 0;
    };
    using Graph = std::array<Point, Stock::kHistoryDays>;

    StockHistoryScreen(EconomyContext& game, StockScreen& stocks) : ContextScreen(game), stocks_(&stocks) {}

    void build(EconomyContext& game) override;
    void frame(EconomyContext& game) override;
    void tearDown(EconomyContext& game) override;

    // The window points of a history, oldest first, scaled to its highest price. False when
    // no price is above zero, so there is nothing to scale to.
    static bool graphPoints(const std::array<double, Stock::kHistoryDays>& history, Graph& points);

private:
    void drawGraph(EconomyContext& game) const;

    StockScreen* stocks_;
    std::unique_ptr<Panel> panel_;
};

}  // namespace vantrell
