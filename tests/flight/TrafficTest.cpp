/*
 * Checks the traffic code through PilotsFixture: the per-frame arrival step, passes that spawn
 * ships from pilot templates, filling a system on entry, and placing arrivals 5000 out. The
 * fixture's helpers make every pass bring one fixed set of Kermodeon ships, and they hold the ship
 * list at one size so that the passes run by arrivalsStep can be counted. The statistical tests
 * run thousands of steps and compare shares within a tolerance. Others read the shared random
 * generator, the ship list and the space dump after a single call.
 */
#include <cmath>
#include <sstream>

#include "PilotsFixture.h"
#include "catalog/WeaponCatalog.h"
#include "flight/PilotRoster.h"
#include "flight/Steering.h"
#include "galaxy/Governments.h"

namespace vantrell {
namespace {

class TrafficTest : public PilotsFixture {
protected:
    // Only the Kermodeon templates can appear, and every one of them with a weight does, so a
    // pass always brings the same ships.
    int everyKermodeonEachPass() {
        // All weight goes to the last government share and none to the others.
        system().governmentShares = {0.0, 0.0, 0.0, 0.0, 1e9};
        int count = 0;
        // Counts the Kermodeon templates with a positive weight. The return value is the number of
        // ships each pass adds, which later tests use to predict the list size.
        for (const PilotTemplate& t : game->roster->templates()) count += t.government == kGovernmentKermodeon && t.weight > 0;
        return count;
    }
    // Fills the list up to a number of ships, the player's included.
    void holdShips(int count) {
        game->space->clearSystem();
        while (static_cast<int>(game->space->ships().size()) < count) spawnAt(kWeakTrader, 0.0, 0.0, kBehaviourHold);
    }
    // How many of so many arrival steps ran a pass, with the list kept at the same size.
    int passesOver(int steps, int ships) {
        holdShips(ships);
        int passes = 0;
        for (int i = 0; i < steps; ++i) {
            traffic::arrivalsStep(*game);
            // An unchanged size means the step ran no pass. Otherwise the pass is counted and the
            // list is refilled, so every step sees the same crowd.
            if (static_cast<int>(game->space->ships().size()) == ships) continue;
            ++passes;
            holdShips(ships);
        }
        return passes;
    }
};

TEST_F(TrafficTest, ArrivalsTendTowardsTheTrafficFigure) {
    everyKermodeonEachPass();
    game->timing.gameFrameSeconds = 1.0;  // the per-frame chance always fires
    struct Case {
        int traffic;
        int ships;
        double passShare;
    };
    // The expected shares fit 1 - ships / traffic, floored at zero. Traffic 10 with 5 ships gives
    // 0.5, and with 1 ship gives 0.9. With 10 or 12 ships, or with traffic 0 or -3, no pass runs.
    const Case cases[] = {{10, 10, 0.0}, {10, 12, 0.0}, {10, 5, 0.5}, {10, 1, 0.9}, {0, 1, 0.0}, {-3, 1, 0.0}};
    constexpr int kSteps = 3000;
    for (const Case& c : cases) {
        system().traffic = c.traffic;
        const double share = static_cast<double>(passesOver(kSteps, c.ships)) / kSteps;
        // 3000 steps per case. The tolerance is 0.035 of the share.
        EXPECT_NEAR(share, c.passShare, 0.035) << "traffic " << c.traffic << " with " << c.ships << " ships";
    }
}

TEST_F(TrafficTest, ArrivalsComeAboutOncePerSimulatedSecond) {
    everyKermodeonEachPass();
    system().traffic = 1000;
    game->timing.gameFrameSeconds = 0.02;
    const double share = static_cast<double>(passesOver(20000, 1)) / 20000;
    // The pass chance is 1 - 1/1000 = 0.999, times a per-frame chance equal to the 0.02 s frame.
    // That gives 0.01998 per step, or about one pass per simulated second.
    EXPECT_NEAR(share, 0.02 * 0.999, 0.004);
}

TEST_F(TrafficTest, ArrivingPassesBringShipsInFromLeapDistance) {
    const int perPass = everyKermodeonEachPass();
    game->space->clearSystem();
    // The true asks for an arriving pass. The player is the only ship before it, so everything
    // after index 0 came from the pass.
    traffic::trafficPass(*game, true);
    const auto& ships = game->space->ships();
    ASSERT_EQ(static_cast<int>(ships.size()), 1 + perPass);
    for (size_t i = 1; i < ships.size(); ++i) {
        const Ship& ship = *ships[i];
        EXPECT_EQ(ship.government, kGovernmentKermodeon);
        EXPECT_EQ(ship.computerPilot.behaviour, kBehaviourArrive);
        EXPECT_NEAR(steering::distanceFromCentre(ship), 5000.0, 0.01);
        EXPECT_NEAR(ship.speed(), 5000.0, 0.01);
        // A negative dot product of velocity and position means the ship is heading inwards.
        EXPECT_LT(ship.vx * ship.x + ship.vy * ship.y, 0.0) << "flying towards the centre";
    }
}

TEST_F(TrafficTest, EnteringFillsOnePassPerUnitOfTraffic) {
    const int perPass = everyKermodeonEachPass();
    // Traffic 0 must add no ships. Traffic 3 must add three full passes, all placed within 2000 of
    // the centre on each axis and none in the arrive behaviour.
    for (const int figure : {0, 3}) {
        game->space->clearSystem();
        system().traffic = figure;
        traffic::fillSystem(*game);
        const auto& ships = game->space->ships();
        EXPECT_EQ(static_cast<int>(ships.size()), 1 + figure * perPass) << "traffic " << figure;
        for (size_t i = 1; i < ships.size(); ++i) {
            EXPECT_LT(std::fabs(ships[i]->x), 2000.0);
            EXPECT_LT(std::fabs(ships[i]->y), 2000.0);
            EXPECT_NE(ships[i]->computerPilot.behaviour, kBehaviourArrive);
        }
    }
}

TEST_F(TrafficTest, PassesFollowTheGovernmentSharesAndWeights) {
    // Only the second share is non-zero, so every spawned ship must be a pirate.
    system().governmentShares = {0.0, 1.0, 0.0, 0.0, 0.0};
    constexpr int kPasses = 2000;
    int weakPirates = 0;
    int others = 0;
    for (int i = 0; i < kPasses; ++i) {
        game->space->clearSystem();
        traffic::trafficPass(*game, false);
        for (size_t s = 1; s < game->space->ships().size(); ++s) {
            const Ship& ship = *game->space->ships()[s];
            EXPECT_EQ(ship.government, kGovernmentPirate);
            (ship.pilotTemplate == kWeakPirate ? weakPirates : others)++;
        }
    }
    const double weight = game->roster->pilotTemplate(kWeakPirate).weight;
    // Over 2000 passes, the average number of weak pirates per pass must come within 0.03 of that
    // template's weight.
    EXPECT_NEAR(static_cast<double>(weakPirates) / kPasses, weight, 0.03);
    EXPECT_GT(others, 0);
}

TEST_F(TrafficTest, SpawnedShipsTakeTheirTemplateAndAStartingBehaviour) {
    // probe is declared as a value, so its first two draws are the ones spawnFromTemplate will
    // make: a coin that sets the sign of x, then its size below 2000.
    GameRandom probe = game->random;
    const int xCoin = probe.draw() % 2;
    const int xSize = probe.draw() % 2000;
    Ship& ship = traffic::spawnFromTemplate(*game, kBountyHunter);
    EXPECT_EQ(ship.x, xCoin == 1 ? xSize : -xSize) << "an odd coin is positive";
    EXPECT_LT(std::fabs(ship.y), 2000.0);
    EXPECT_EQ(ship.name, "Bounty Hunter");
    EXPECT_EQ(ship.pilotTemplate, kBountyHunter);
    EXPECT_EQ(ship.government, kGovernmentIndependent);
    EXPECT_LE(ship.speed(), ship.stats.maxSpeed);
    // Whole-number components of velocity.
    EXPECT_EQ(ship.vx, std::trunc(ship.vx));
    EXPECT_NE(ship.computerPilot.behaviour, kBehaviourChoose);
    // Its recipe: 100 Standard Missiles and 10 of weapon 8, cut to what the class takes.
    const bool turret = game->weapons->weapon(8).kind == kWeaponTurret;
    // The count of weapon 8 is capped by whichever mount kind it uses.
    EXPECT_EQ(ship.gunCounts[8], std::min(10, turret ? ship.stats.maxTurrets : ship.stats.maxCannons));
    EXPECT_EQ(ship.missileTotal(), ship.maxMissiles);

    std::ostringstream dump;
    game->space->dump(dump);
    const std::string i = std::to_string(game->space->indexOf(&ship));
    // The dump has key=value lines per ship index. The ship's template and behaviour must both
    // appear among them.
    EXPECT_NE(dump.str().find("ship." + i + ".template=7\n"), std::string::npos) << dump.str();
    EXPECT_NE(
        dump.str().find("ship." + i + ".behaviour=" + std::to_string(ship.computerPilot.behaviour) + "\n"),
        std::string::npos);
}

TEST_F(TrafficTest, ArrivalsStartFiveThousandOutInTheirDirection) {
    struct Case {
        double a1, a2;
        double x, y, heading;
    };
    // Equal bounds fix the angle. The ship lands at 5000 * (cos a, -sin a) with the heading a +
    // 180, wrapped. For example, 200 gives (-4698.5, 1710.1) and heading 20. Its velocity is minus
    // its position, 5000 towards the centre.
    const Case cases[] = {{0, 0, 5000, 0, 180}, {90, 90, 0, -5000, 270}, {270, 270, 0, 5000, 90}, {200, 200, -4698.5, 1710.1, 20}};
    Ship& ship = spawnAt(kBountyHunter, 0.0, 0.0, kBehaviourHold);
    for (const Case& c : cases) {
        traffic::placeAsArrival(*game, ship, c.a1, c.a2);
        EXPECT_NEAR(ship.x, c.x, 0.1) << c.a1;
        EXPECT_NEAR(ship.y, c.y, 0.1) << c.a1;
        EXPECT_NEAR(ship.heading, c.heading, 1e-9) << c.a1;
        EXPECT_NEAR(ship.vx, -ship.x, 0.01);
        EXPECT_NEAR(ship.vy, -ship.y, 0.01);
        EXPECT_EQ(ship.computerPilot.behaviour, kBehaviourArrive);
    }
    for (int i = 0; i < 50; ++i) {
        traffic::placeAsArrival(*game, ship, 30.0, 60.0);
        // Undoes the placement, with y flipped and 57.29578 degrees per radian. Every random angle
        // must fall within [30, 60].
        const double bearing = std::atan2(-ship.y, ship.x) * 57.29578;
        EXPECT_GE(bearing, 30.0 - 1e-6);
        EXPECT_LE(bearing, 60.0 + 1e-6);
    }
}

}  // namespace
}  // namespace vantrell
