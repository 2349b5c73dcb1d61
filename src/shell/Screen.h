#pragma once

namespace vantrell {

class Game;

// One GameState's screen. The dispatcher builds it on its first frame, runs frame() every
// frame it is current, and tears it down when the state moves on.
class Screen {
public:
    virtual ~Screen() = default;
    virtual void build(Game& game) = 0;
    virtual void frame(Game& game) = 0;
    virtual void tearDown(Game& game) = 0;
};

}  // namespace vantrell
