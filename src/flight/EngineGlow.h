#pragma once

namespace vantrell {

struct FlightContext;
class Ship;

// The flame behind a ship whose engine is burning: a short plume of glowing puffs trailing
// from its tail, sized to the ship, flickering, and dying away within a moment of the last
// thrust. Drawn under the ship with the small fireball's glowing picture, for the player and
// the computer pilots alike; monsters have no engines.
class EngineGlow {
public:
    // How long the flame lingers after the engine stops, in milliseconds of game time.
    static constexpr double kAfterglowMs = 120.0;

    explicit EngineGlow(FlightContext& game) : flight_(&game) {}

    // 0 when the engine is cold, up to 1 right after a thrust.
    double strength(const Ship& ship) const;
    void draw(const Ship& ship, double viewX, double viewY) const;

private:
    FlightContext* flight_;
};

}  // namespace vantrell
