#pragma once

#include <memory>
#include <string>

#include "flight/FlightContext.h"
#include "ui/Panel.h"
#include "ui/Screen.h"

namespace vantrell {

class Ship;

// The transporter screen over a boarded ship, with the space frozen behind it: what the
// scanners find in its hold, one plunder per visit, and "Leave Adrift" back to flight.
class BoardingScreen : public ContextScreen<FlightContext> {
public:
    using ContextScreen::ContextScreen;
    enum ButtonIndex { kPlunder = 0, kLeaveAdrift };

    void build(FlightContext& game) override;
    void frame(FlightContext& game) override;
    void tearDown(FlightContext& game) override;

    // The transporter's report so far.
    const std::string& text() const { return text_; }

private:
    Ship* boardedShip(const FlightContext& game) const;
    void plunder(FlightContext& game);

    std::unique_ptr<Panel> panel_;
    TextPanel* textPanel_ = nullptr;
    std::string text_;
};

}  // namespace vantrell
