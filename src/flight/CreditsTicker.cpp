/*
 * Counts the HUD credits up after a payment. addGain stacks the gain and restarts the clock, step
 * works out the figure from the current balance each frame, and draw paints it.
 */
#include "flight/CreditsTicker.h"

#include "media/Font.h"
#include "media/NumberFormat.h"
#include "media/Picture.h"

namespace vantrell {

void CreditsTicker::addGain(double amount) {
    gain_ += amount;
    elapsed_ = 0.0;
}

CreditsTicker::Frame CreditsTicker::step(double credits, double frameSeconds) {
    Frame frame;
    // The cash sound plays only on the first step after addGain.
    frame.cashSound = elapsed_ == 0.0;
    if (elapsed_ < kDuration) {
        // For example, gain 1000 and balance 5000 at 1.25 s: 1000 * 0.5 + 4000 = 4500.
        frame.shown = gain_ * (elapsed_ / kDuration) + (credits - gain_);
    } else {
        gain_ = 0.0;
    }
    elapsed_ += frameSeconds;
    return frame;
}

void CreditsTicker::draw(Picture& canvas, Font& smallFont, double shown) {
    canvas.fillRect(59, 325, 180, 337, colourBlack);
    smallFont.drawTextOnBlack(canvas, 59, 325, formatMoney(shown, false, false));
}

}  // namespace vantrell
