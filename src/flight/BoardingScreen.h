#pragma once

#include <memory>
#include <string>

#include "shell/Screen.h"
#include "ui/Panel.h"

namespace vantrell {

class Ship;

// The transporter screen over a boarded ship, with the space frozen behind it: what the
// scanners find in its hold, one plunder per visit, and "Leave Adrift" back to flight.
class BoardingScreen : public Screen {
public:
    enum ButtonIndex { kPlunder = 0, kLeaveAdrift };

    void build(Game& game) override;
    void frame(Game& game) override;
    void tearDown(Game& game) override;

    // The transporter's report so far.
    const std::string& text() const { return text_; }

private:
    Ship* boardedShip(const Game& game) const;
    void plunder(Game& game);

    std::unique_ptr<Panel> panel_;
    TextPanel* textPanel_ = nullptr;
    std::string text_;
};

}  // namespace vantrell
