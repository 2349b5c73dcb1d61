#pragma once

#include <cstdint>

namespace vantrell {

// A reference to a ship of the current system that can outlive it: a slot of the scene's
// ship table and the generation the slot had when the ship took it. The scene bumps the
// generation when the ship is freed, so a handle to a freed ship resolves to nothing and can
// never reach a ship that later reuses the slot, and when the ship is destroyed, so that the
// handles taken while it flew are all forgotten at once. Plain data, so files and events can
// carry it.
struct ShipHandle {
    int slot = -1;
    std::uint32_t generation = 0;

    bool empty() const { return slot < 0; }
    friend bool operator==(const ShipHandle&, const ShipHandle&) = default;
};

}  // namespace vantrell
