#pragma once

namespace vantrell {

class Pilot;
class Stock;

// The pilot's holding in one company, traded a share at a time at today's price. Trading
// never moves the price; a company with no positive price cannot be traded at all.
class ShareTrade {
public:
    ShareTrade(const Stock& stock, int slot, Pilot& pilot) : stock_(stock), slot_(slot), pilot_(pilot) {}

    // Stops when the next share costs more than the credits; each purchase becomes the
    // price the holding was bought at. Answers the shares bought.
    int buy(int shares);
    // Stops when nothing is left to sell. Answers the shares sold.
    int sell(int shares);

private:
    bool tradable() const;

    const Stock& stock_;
    int slot_;
    Pilot& pilot_;
};

}  // namespace vantrell
