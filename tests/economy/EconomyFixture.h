#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "galaxy/Galaxy.h"
#include "galaxy/GalaxyFile.h"

namespace vantrell {

// A galaxy of `systems` systems on a diagonal of the map, each with `planets` ports, built
// through the real loader (so prices are laid out as at start-up).
inline std::unique_ptr<Galaxy> economyGalaxy(int systems, int planets) {
    GalaxyData data;
    for (int i = 0; i < systems; ++i) {
        GalaxySystem s;
        s.name = std::to_string(i);
        s.x = (i * 37) % 650;
        s.y = (i * 23) % 450;
        for (int p = 0; p < planets; ++p)
            s.planets.push_back(GalaxyPlanet{0, "P", 1.0, 0, 0, "p.png", 64, 64});
        data.systems.push_back(s);
    }
    auto galaxy = std::make_unique<Galaxy>();
    std::string error;
    EXPECT_TRUE(galaxy->build(data, error)) << error;
    return galaxy;
}

}  // namespace vantrell
