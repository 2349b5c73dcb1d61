/*
 * Checks how a ShipGroup puts mission ships into space. Spawned named pilots and fleets carry the
 * mission as owner, their ship ids, and the behaviour and vulnerability set by their
 * SpawnSettings. An adoption hands an existing ship of one plot mission to another with new
 * settings. Adoption names its source by plot mission id, so missions are handed to the manager
 * first.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "flight/ComputerPilots.h"
#include "flight/PilotRoster.h"
#include "missions/MissionsFixture.h"

namespace vantrell {

class ShipGroupTest : public MissionsFixture {};

TEST_F(ShipGroupTest, SpawnedShipsCarryTheirMissionAndSettings) {
    Mission& m = plotMission(110);
    auto group = std::make_shared<ShipGroup>();
    // Named pilot 49 as ship 1, marked and not damageable at half health; the checks show it also
    // ends up neither destructible, repairing nor hostile.
    group->addShipSpawn(49, SpawnSettings{.shipId = 1, .marked = true, .damageable = false, .health = 0.5});
    group->addShipSpawn(50, SpawnSettings{.shipId = 2,
                                          .arrives = true,
                                          .angleFrom = 75,
                                          .angleTo = 75,
                                          .destructible = true,
                                          .repairsWhenDisabled = true,
                                          .damageable = true,
                                          .hostile = 1});
    Fleet pair;
    pair.add(43, 2);
    // The fleet gives two ships, both under ship id 3 and following ship 1.
    group->addFleetSpawn(pair, SpawnSettings{.shipId = 3, .attacksOthers = true, .followId = 1});
    m.shipsElsewhere = group;
    game->galaxy->currentSystem = kStartSystem;
    m.start(*game);

    const auto robot = m.ships(*game, 1);
    ASSERT_EQ(robot.size(), 1u);
    EXPECT_EQ(robot[0]->name, game->roster->namedPilot(49).shipName);
    EXPECT_TRUE(robot[0]->missionMarker);
    EXPECT_FALSE(robot[0]->destructible);
    EXPECT_FALSE(robot[0]->repairsWhileDisabled);
    EXPECT_FALSE(robot[0]->vulnerable);
    EXPECT_FALSE(robot[0]->mission.hostile);
    EXPECT_NEAR(robot[0]->integrity(), 0.5, 1e-9);

    const auto pirate = m.ships(*game, 2);
    ASSERT_EQ(pirate.size(), 1u);
    EXPECT_TRUE(pirate[0]->mission.hostile);
    EXPECT_TRUE(pirate[0]->destructible && pirate[0]->repairsWhileDisabled && pirate[0]->vulnerable);
    EXPECT_EQ(pirate[0]->computerPilot.behaviour, kBehaviourArrive);
    // The arriving ship starts 5000 from the origin.
    EXPECT_NEAR(std::hypot(pirate[0]->x, pirate[0]->y), 5000, 1e-6);

    const auto fleet = m.ships(*game, 3);
    ASSERT_EQ(fleet.size(), 2u);
    for (const Ship* ship : fleet) {
        EXPECT_EQ(ship->mission.owner, 110);
        EXPECT_TRUE(ship->mission.attacksOthers);
        EXPECT_EQ(ship->computerPilot.behaviour, kBehaviourFollowLeader);
    }
}

TEST_F(ShipGroupTest, AdoptionTakesOverAnotherPlotMissionsShipsWithNewSettings) {
    Mission& source = plotMission(130);
    Mission& adopter = plotMission(131);
    Ship& roboto = addMissionShip(source, 2, 100, 0);
    Ship& contact = addMissionShip(source, 1, 200, 0);
    // Set false so the adoption's settings are seen replacing it.
    roboto.destructible = false;
    auto group = std::make_shared<ShipGroup>();
    group->addAdoption(130, 2, 1,
                       SpawnSettings{.attackableByOthers = true, .destructible = true, .damageable = true});
    group->addAdoption(999, 1, 5, SpawnSettings{});  // no plot mission 999: nothing happens
    const size_t ships = game->space->ships().size();
    group->spawn(adopter, *game);

    // Adoption creates no ships: ship 2 of mission 130 becomes ship 1 of 131, while 130's own ship
    // 1 is left alone.
    EXPECT_EQ(game->space->ships().size(), ships);
    EXPECT_EQ(roboto.mission.owner, 131);
    EXPECT_EQ(roboto.mission.shipId, 1);
    EXPECT_TRUE(roboto.mission.attackableByOthers);
    EXPECT_TRUE(roboto.destructible);
    EXPECT_EQ(contact.mission.owner, 130);
    EXPECT_EQ(contact.mission.shipId, 1);
    EXPECT_EQ(adopter.ships(*game, 5).size(), 0u);
}

}  // namespace vantrell
