/*
 * Reads the shipped galaxy file and checks that the systems the plot names sit where expected and
 * can reach one another. It checks that most ports have a same-government port nearby. It also
 * checks that GalaxyFile::read refuses missing, truncated, short and badly linked files with an
 * error that begins with the path. The broken files are written by GalaxyFile::write to a
 * per-process temp path, then cut or altered. jumpsFrom supplies the jump distances that the
 * reachability checks rely on.
 */
#include "galaxy/GalaxyFile.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <queue>
#include <set>
#include <vector>

#include "media/BinaryWriter.h"

namespace {

using vantrell::GalaxyData;
using vantrell::GalaxyFile;
namespace fs = std::filesystem;

const std::string kForgedGalaxy = std::string(VANTRELL_APP_DIR) + "/data/galaxy";

// Uses EXPECT rather than ASSERT, so a failed read returns empty data, and the caller's own size
// check then stops the test.
GalaxyData forged() {
    GalaxyData data;
    std::string error;
    EXPECT_TRUE(GalaxyFile::read(kForgedGalaxy, data, error)) << error;
    return data;
}

// Breadth-first jump counts from start, following each link both ways; -1 marks a system out of
// reach. Link ends index the vectors unchecked, so they must lie in 0..size-1. For example, links
// 0–1 and 1–2 give {0, 1, 2} from system 0.
std::vector<int> jumpsFrom(const GalaxyData& g, int start) {
    std::vector<std::vector<int>> next(g.systems.size());
    for (const auto& l : g.links) {
        next[l.a].push_back(l.b);
        next[l.b].push_back(l.a);
    }
    std::vector<int> dist(g.systems.size(), -1);
    std::queue<int> open;
    dist[start] = 0;
    open.push(start);
    while (!open.empty()) {
        const int s = open.front();
        open.pop();
        for (int n : next[s])
            if (dist[n] < 0) {
                dist[n] = dist[s] + 1;
                open.push(n);
            }
    }
    return dist;
}

TEST(ForgedGalaxy, HoldsTheSystemsThePlotNeeds) {
    const GalaxyData g = forged();
    ASSERT_EQ(g.systems.size(), 100u);
    EXPECT_EQ(g.systems[23].name, "Cassidarius");
    EXPECT_EQ(g.systems[23].government, 2);
    ASSERT_FALSE(g.systems[23].planets.empty());
    EXPECT_EQ(g.systems[23].planets[0].name, "Cassidarius Prime");
    // The player starts at (200, 200) and must find Cassidarius Prime close by.
    const auto& prime = g.systems[23].planets[0];
    // Prime's distance from the start point is compared in map units.
    EXPECT_LT(std::hypot(prime.x - 200, prime.y - 200), 300);
    EXPECT_EQ(g.systems[29].name, "Alexander");
    EXPECT_EQ(g.systems[29].government, 0);
    ASSERT_FALSE(g.systems[29].planets.empty());
    EXPECT_EQ(g.systems[29].planets[0].name, "Alexander Prime");
    EXPECT_FALSE(g.systems[36].planets.empty());
    EXPECT_EQ(g.systems[34].government, 3);

    // Every link must join two different systems among the hundred.
    for (const auto& l : g.links) {
        EXPECT_TRUE(l.a >= 0 && l.a < 100 && l.b >= 0 && l.b < 100 && l.a != l.b);
    }
    // Each plot system must reach every other one, in any order the story may take.
    const int plot[] = {23, 29, 36, 85, 34, 5, 52};
    for (int from : plot) {
        const auto dist = jumpsFrom(g, from);
        for (int to : plot) EXPECT_GE(dist[to], 0) << from << " cannot reach " << to;
    }
}

TEST(ForgedGalaxy, RegionsGiveDeliveryMissionsNearbyDestinations) {
    const GalaxyData g = forged();
    int withPlanets = 0, served = 0, names = 0;
    std::set<std::string> seen;
    for (size_t s = 0; s < g.systems.size(); ++s) {
        names += seen.insert(g.systems[s].name).second;
        if (g.systems[s].planets.empty()) continue;
        ++withPlanets;
        const auto dist = jumpsFrom(g, static_cast<int>(s));
        // A system counts as served once some other system of its government with a port lies
        // within 300 map units and within 1 to 5 jumps.
        for (size_t t = 0; t < g.systems.size(); ++t) {
            if (t == s || g.systems[t].government != g.systems[s].government || g.systems[t].planets.empty()) continue;
            const double d = std::hypot(g.systems[t].x - g.systems[s].x, g.systems[t].y - g.systems[s].y);
            if (d <= 300 && dist[t] >= 1 && dist[t] <= 5) {
                ++served;
                break;
            }
        }
    }
    EXPECT_EQ(names, 100);
    // At least nine in ten ports must be served. With 95 ports, served * 10 >= 855 needs 86.
    EXPECT_GE(served * 10, withPlanets * 9) << served << " of " << withPlanets;
    EXPECT_LT(withPlanets, 100);  // a few systems have no port
}

// Each test writes its broken file to a temp path named by process id, so concurrent test
// processes do not share it; TearDown deletes the file.
class BrokenGalaxy : public ::testing::Test {
protected:
    std::string path = (fs::temp_directory_path() / ("vantrell-galaxy-" + std::to_string(getpid()))).string();
    void TearDown() override { fs::remove(path); }
    std::string readError() {
        GalaxyData data;
        std::string error;
        EXPECT_FALSE(GalaxyFile::read(path, data, error));
        // rfind(path, 0) == 0 holds only when the error starts with the file's path.
        EXPECT_EQ(error.rfind(path, 0), 0u) << "error does not name the file: " << error;
        return error;
    }
    // Builds n systems without planets, joined by a single link 0–1, so small files can be written
    // for the refusal cases.
    GalaxyData sample(int systems) {
        GalaxyData g;
        for (int i = 0; i < systems; ++i) {
            std::string name = "S";
            name += std::to_string(i);
            g.systems.push_back({name, 0, i, i, 1, 1, 0.5, 0.1, {}});
        }
        g.links.push_back({0, 1});
        return g;
    }
};

TEST_F(BrokenGalaxy, RefusesMissingShortSmallAndBadlyLinkedFiles) {
    // No file has been written at path yet, so the first read fails to open it.
    EXPECT_NE(readError().find("cannot open"), std::string::npos);

    std::string error;
    GalaxyData g = sample(100);
    g.systems[5].planets.push_back({1, "Dock", 1.0, 10, 20, "stationring.png", 120, 120});
    ASSERT_TRUE(GalaxyFile::write(path, g, error)) << error;
    GalaxyData back;
    ASSERT_TRUE(GalaxyFile::read(path, back, error)) << error;
    EXPECT_EQ(back.systems[5].planets[0].imageFile, "stationring.png");
    EXPECT_EQ(back.links.size(), 1u);

    // Cut inside the last list: its count is refused against the bytes left, before allocating.
    fs::resize_file(path, fs::file_size(path) - 4);
    EXPECT_NE(readError().find("bytes left"), std::string::npos);

    // A complete file with 99 systems is still refused, and the message names the count.
    ASSERT_TRUE(GalaxyFile::write(path, sample(99), error));
    EXPECT_NE(readError().find("only 99 systems"), std::string::npos);

    g = sample(100);
    // With 100 systems the valid indices are 0 to 99, so the second link, index 1, points past the
    // end.
    g.links.push_back({3, 100});
    ASSERT_TRUE(GalaxyFile::write(path, g, error));
    EXPECT_NE(readError().find("link 1"), std::string::npos);
}

}  // namespace
