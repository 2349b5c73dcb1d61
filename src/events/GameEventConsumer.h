#pragma once

#include "events/GameEvent.h"

namespace vantrell {

// Anything that follows what happens in flight: the game hands each consumer every event
// of the frame, in the order the events happened.
class GameEventConsumer {
public:
    virtual ~GameEventConsumer() = default;
    virtual void consume(const GameEvent& event) = 0;
};

}  // namespace vantrell
