#pragma once

namespace vantrell {

struct FlightContext;
struct Explosion;

// Sparks of debris flung out of an explosion: short glowing streaks that fly outwards,
// slow, and cool from white through orange to red over the explosion's life. Where each
// spark goes follows from the explosion itself, so they need no state of their own and
// last exactly as long as the blast they belong to.
class DebrisSparks {
public:
    explicit DebrisSparks(FlightContext& game) : flight_(&game) {}
    void draw(const Explosion& explosion, double viewX, double viewY) const;

private:
    FlightContext* flight_;
};

}  // namespace vantrell
