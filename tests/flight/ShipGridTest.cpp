#include <cfloat>
#include <functional>
#include <random>

#include "FlightFixture.h"
#include "flight/ShipGrid.h"
#include "flight/WeaponsFire.h"

namespace vantrell {
namespace {

using Qualifies = std::function<bool(const Ship&)>;

// The rule as a walk of the list states it: of the ships after the player's that qualify and
// lie strictly nearer than the bound, the nearest; of equals, the first met.
const Ship* walkForNearest(const SpaceScene& scene, const Ship& from, double within,
                           const Qualifies& qualifies) {
    const Ship* best = nullptr;
    double bestDistance = within;
    const auto& ships = scene.ships();
    for (size_t i = 1; i < ships.size(); ++i) {
        const Ship& other = *ships[i];
        if (&other == &from || !qualifies(other)) continue;
        const double dx = from.x - other.x;
        const double dy = from.y - other.y;
        if (dx * dx + dy * dy < bestDistance) {
            best = &other;
            bestDistance = dx * dx + dy * dy;
        }
    }
    return best;
}

class ShipGridTest : public FlightFixture {
protected:
    // Ships of the five governments in turn, at the given points.
    void place(const std::vector<std::pair<double, double>>& points) {
        game->space->clearSystem();
        for (size_t i = 0; i < points.size(); ++i)
            addShip(kShuttle, static_cast<int>(i % 5), points[i].first, points[i].second);
    }
    std::vector<std::pair<double, double>> scattered(int count, double spread) {
        std::uniform_real_distribution<double> where(-spread, spread);
        std::vector<std::pair<double, double>> points;
        for (int i = 0; i < count; ++i) points.emplace_back(where(random_), where(random_));
        return points;
    }
    // Shots of several weapons, one at a time through the hit pass, around every ship in turn.
    void expectEachShotStrikesTheFirstItTouches() {
        SpaceScene& scene = *game->space;
        const auto& ships = scene.ships();
        const int weapons[] = {0, 6, 12, 18, 22, weaponIndex("Standard Laser")};
        std::uniform_real_distribution<double> offset(-150.0, 150.0);
        int struck = 0;
        for (int n = 0; n < 2000; ++n) {
            const Ship& near = *ships[1 + static_cast<size_t>(n) % (ships.size() - 1)];
            scene.shots().clear();
            scene.addShot(Shot::fire(*game, weapons[n % std::size(weapons)], near.x + offset(random_),
                                     near.y + offset(random_), n * 7.0, 0, 0, 0, ShipHandle{},
                                     player().handle));
            const Shot& shot = *scene.shots().back();
            ShipHandle expected;
            for (size_t i = 1; i < ships.size() && expected.empty(); ++i) {
                if (ships[i]->hitBy(shot)) expected = ships[i]->handle;
            }
            scene.takeEvents();
            weapons_fire::resolveHits(*game);
            ShipHandle hit;
            for (const GameEvent& e : scene.takeEvents()) {
                if (e.kind == GameEventKind::ShipHit) hit = e.ship;
            }
            ASSERT_EQ(hit, expected) << "shot " << n << " of weapon " << weapons[n % std::size(weapons)];
            struck += !hit.empty();
            scene.explosions().clear();
        }
        EXPECT_GT(struck, 100) << "the shots should strike often enough to prove something";
    }
    static constexpr int kShuttle = 4;
    std::mt19937 random_{17};
};

// Crowds, outliers that stretch the grid, ships at exactly equal distances and on one point,
// bounds and choosy questions: every ship asks, and the grid answers as the walk does.
TEST_F(ShipGridTest, TheNearestIsTheOneAWalkOfTheListFinds) {
    std::vector<std::pair<double, double>> outliers = scattered(200, 900.0);
    for (double far : {-25000.0, 24000.0, 90000.0}) outliers.emplace_back(far, -far / 3);
    std::vector<std::pair<double, double>> equals;
    for (int ring = 1; ring <= 12; ++ring) {
        const double d = 150.0 * ring;
        for (auto [x, y] : {std::pair{d, 0.0}, {-d, 0.0}, {0.0, d}, {0.0, -d}, {d, 0.0}})
            equals.emplace_back(x, y);
    }
    equals.emplace_back(0.0, 0.0);
    const struct {
        const char* name;
        std::vector<std::pair<double, double>> points;
    } layouts[] = {{"a crowd", scattered(300, 3000.0)},
                   {"outliers", outliers},
                   {"equals", equals},
                   {"one ship", {{10.0, 10.0}}}};
    const struct {
        const char* name;
        Qualifies qualifies;
    } questions[] = {{"any", [](const Ship&) { return true; }},
                     {"pirates", [](const Ship& s) { return s.government == 1; }},
                     {"none", [](const Ship&) { return false; }}};
    int found = 0;
    for (const auto& layout : layouts) {
        place(layout.points);
        const SpaceScene& scene = *game->space;
        const ShipGrid grid(scene.ships());
        for (const auto& question : questions) {
            for (double within : {static_cast<double>(FLT_MAX), 600.0 * 600.0, 150.0 * 150.0}) {
                for (size_t i = 1; i < scene.ships().size(); ++i) {
                    const Ship& from = *scene.ships()[i];
                    const Ship* expected = walkForNearest(scene, from, within, question.qualifies);
                    ASSERT_EQ(grid.nearest(from, within, question.qualifies), expected)
                        << layout.name << ", " << question.name << ", within " << within << ", ship " << i;
                    found += expected != nullptr;
                }
            }
        }
    }
    EXPECT_GT(found, 1000) << "the layouts should give the grid answers to find, not only nothing";
}

// Real ships among a thousand, monsters with parts reaching past their frames among them,
// and real shots of the player thrown around them, one at a time through the hit pass: the
// ship struck is the first in the list that the shot's pixels touch. The grid hands the pass
// only the ships around the shot.
TEST_F(ShipGridTest, APlayersShotStrikesTheFirstShipInTheListItsPixelsTouch) {
    // The second crowd has no ship as wide as the first's largest, so there the reach of the
    // squids' tentacles below their frames decides.
    const std::vector<int> crowds[] = {{4, 22, 24, 20, 29, 0, 23, 12}, {22, 4, 29}};
    for (const std::vector<int>& classes : crowds) {
        SCOPED_TRACE(classes.size());
        game->space->clearSystem();
        const std::vector<std::pair<double, double>> points = scattered(1000, 12000.0);
        for (size_t i = 0; i < points.size(); ++i) {
            Ship& ship = addShip(classes[i % classes.size()], 0, points[i].first, points[i].second);
            ship.vulnerable = false;  // the same ships for every shot
            for (ShipPart& part : ship.parts) part.visible = true;
        }
        expectEachShotStrikesTheFirstItTouches();
        const auto& ships = game->space->ships();
        const ShipGrid grid(ships);
        for (size_t i = 1; i < ships.size(); i += 37)
            EXPECT_LT(grid.near(ships[i]->x, ships[i]->y, 40.0).size(), 40u);
    }
}

// Wherever a shot strikes a ship, its parts included (a squid's tentacles hang below its
// frame), the shot's centre lies within the ship's reach and the shot's own size of the
// ship's centre: the grid never leaves out a ship a shot could strike.
TEST_F(ShipGridTest, EveryPlaceAShotStrikesLiesWithinTheShipsReach) {
    const int laser = weaponIndex("Standard Laser");
    const double shotSize =
        std::max(game->weapons->weapon(laser).frameWidth, game->weapons->weapon(laser).frameHeight);
    for (int shipClass : {4, 20, 21, 22, 23, 24}) {
        game->space->clearSystem();
        Ship& ship = addShip(shipClass, 0, 0, 0);
        for (ShipPart& part : ship.parts) part.visible = true;
        const double reach = ShipGrid::reachOf(ship);
        int strikes = 0;
        for (double dx = -220; dx <= 220; dx += 3) {
            for (double dy = -220; dy <= 220; dy += 3) {
                const auto shot = Shot::fire(*game, laser, 0, 0, 0, 0, 0, 0, ShipHandle{}, ShipHandle{});
                shot->x = dx;
                shot->y = dy;
                if (!ship.hitBy(*shot)) continue;
                ++strikes;
                ASSERT_LE(std::max(std::fabs(dx), std::fabs(dy)), reach + shotSize)
                    << "class " << shipClass << " struck at (" << dx << ", " << dy << ")";
            }
        }
        EXPECT_GT(strikes, 10) << "class " << shipClass;
    }
}

}  // namespace
}  // namespace vantrell
