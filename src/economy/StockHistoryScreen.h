#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "economy/EconomyContext.h"
#include "economy/Stock.h"
#include "ui/Panel.h"
#include "ui/Screen.h"

namespace vantrell {

class StockScreen;

// One company's last fifty prices as a white line graph, drawn over the stock screen it
// was opened from, with its axes inside the frame: prices at the left on faint lines across,
// days ago along the bottom, and the latest price at the top right. "Done" goes back to that
// screen.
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

    // A text of an axis, its top-left in window pixels.
    struct AxisMark {
        int x = 0;
        int y = 0;
        std::string text;
    };
    // The price axis: a quarter of the highest price a step up to the highest, each text just
    // under its faint line across (the floor is zero); empty when there is nothing to scale to.
    static std::vector<AxisMark> priceMarks(const std::array<double, Stock::kHistoryDays>& history);
    // The days axis: how many days ago, every ten days, and "Today" at the latest price.
    static std::vector<AxisMark> dayMarks();
    // The latest price as the graph's caption.
    static std::string latestText(const std::array<double, Stock::kHistoryDays>& history);

private:
    void drawGraph(EconomyContext& game) const;
    void drawAxes(EconomyContext& game, const std::array<double, Stock::kHistoryDays>& history) const;

    StockScreen* stocks_;
    std::unique_ptr<Panel> panel_;
};

}  // namespace vantrell
