#pragma once

#include <limits>
#include <optional>

namespace vantrell {

class Picture;
class Font;

// The short count-up of the credits figure when a mission pays: for 2.5 seconds the HUD's
// credits line climbs from the old balance to the new one, with the cash register at the start.
class CreditsTicker {
public:
    static constexpr double kDuration = 2.5;

    struct Frame {
        bool cashSound = false;
        // The figure to show over the HUD's credits line, while the count-up runs.
        std::optional<double> shown;
    };

    void addGain(double amount);
    // One flying frame; credits is the pilot's balance, the gain already included.
    Frame step(double credits, double frameSeconds);
    static void draw(Picture& canvas, Font& smallFont, double shown);

    double gain() const { return gain_; }

private:
    double gain_ = 0.0;
    // Starts out of range so nothing shows before the first payment.
    double elapsed_ = std::numeric_limits<double>::max();
};

}  // namespace vantrell
