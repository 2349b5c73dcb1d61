#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>

#include "Forges.h"
#include "galaxy/GalaxyFile.h"
#include "shell/DataManifest.h"

namespace {

using forge::Image;

double luminance(const forge::Rgba& c) {
    return 0.299 * c.r + 0.587 * c.g + 0.114 * c.b;
}

double columnStep(const Image& map, int a, int b) {
    double sum = 0;
    for (int y = 0; y < map.height(); ++y) sum += std::abs(luminance(map.at(a, y)) - luminance(map.at(b, y)));
    return sum / map.height();
}

// Every look of every planet kind, unrolled by longitude and latitude: going round the
// globe joins the last column to the first as smoothly as any two neighbours; all
// longitudes meet in one point at each pole; and no latitude (up to 75 degrees) is an edge
// all the way round (an ice cap cut off by a straight line).
TEST(PlanetSurfaces, AreContinuousOverTheWholeSphere) {
    const int w = 256, h = 128;
    int checked = 0;
    for (const std::string& file : forge::planetKindFiles()) {
        const int variants = vantrell::DataManifest::planetVariantCount(file);
        ASSERT_GT(variants, 0) << file << " is not a planet picture of the manifest";
        for (int v = 1; v <= variants; ++v) {
            SCOPED_TRACE(vantrell::DataManifest::planetVariantName(file, v));
            const Image map = forge::planetSurfaceMap(file, v, w, h);
            double typical = 0;
            for (int x = 0; x + 1 < w; ++x) typical += columnStep(map, x, x + 1);
            typical /= w - 1;
            EXPECT_LE(columnStep(map, w - 1, 0), 2.5 * typical + 0.01) << "seam where the longitudes wrap";

            for (int row : {0, h - 1}) {
                double lo = 1, hi = 0;
                for (int x = 0; x < w; ++x) {
                    lo = std::min(lo, luminance(map.at(x, row)));
                    hi = std::max(hi, luminance(map.at(x, row)));
                }
                EXPECT_LT(hi - lo, 0.12) << "pinch at the pole, row " << row;
            }

            // Near the poles every feature spans many columns; the rings there are tiny.
            for (int y = h / 12; y + 1 < h - h / 12; ++y) {
                int jumps = 0;
                for (int x = 0; x < w; ++x)
                    jumps += std::abs(luminance(map.at(x, y)) - luminance(map.at(x, y + 1))) > 0.2;
                EXPECT_LT(jumps, w / 2) << "a straight edge along latitude row " << y;
            }
            ++checked;
        }
    }
    EXPECT_GE(checked, 12);
}

}  // namespace

namespace {

// The forged galaxy spreads the looks of each kind over the map: linked systems never show
// the same planet picture, and every look the forge paints is used somewhere.
TEST(PlanetLooks, NeighbouringSystemsDoNotShareAPlanetPicture) {
    vantrell::GalaxyData galaxy;
    std::string error;
    ASSERT_TRUE(vantrell::GalaxyFile::read(std::string(VANTRELL_APP_DIR) + "/data/galaxy", galaxy, error))
        << error;
    auto planetPictures = [&](int system) {
        std::set<std::string> files;
        for (const auto& p : galaxy.systems[static_cast<size_t>(system)].planets)
            if (const std::string name = p.imageFile.substr(p.imageFile.rfind('/') + 1);
                name.rfind("planet", 0) == 0)
                files.insert(name);
        return files;
    };
    for (const auto& link : galaxy.links) {
        const auto a = planetPictures(link.a), b = planetPictures(link.b);
        for (const auto& file : a)
            EXPECT_EQ(b.count(file), 0u) << file << " in linked systems " << link.a << " and " << link.b;
    }
    std::set<std::string> used;
    for (int s = 0; s < static_cast<int>(galaxy.systems.size()); ++s)
        for (const auto& file : planetPictures(s)) used.insert(file);
    for (const std::string& file : forge::planetKindFiles())
        for (int v = 1; v <= vantrell::DataManifest::planetVariantCount(file); ++v)
            EXPECT_EQ(used.count(vantrell::DataManifest::planetVariantName(file, v)), 1u)
                << vantrell::DataManifest::planetVariantName(file, v) << " is never shown";
}

}  // namespace
