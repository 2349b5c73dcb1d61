/*
 * Checks one Mission at a time against a live game. It covers how step weighs success against
 * failure and pays out, what each condition kind reads from the scene and game state, what several
 * results change on ships and the pilot, and how landing, leaping and traffic answers depend on
 * the end of the mission the player is at. Missions come from the fixture's mission(id) and are
 * never handed to the manager, so only the calls made here touch them. Table rows share one game,
 * so each row first resets the dialogues, ships or position it reads.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "catalog/WeaponCatalog.h"
#include "flight/ComputerPilots.h"
#include "missions/Conditions.h"
#include "missions/MissionsFixture.h"
#include "missions/Results.h"

namespace vantrell {

namespace {

using ConditionList = std::vector<std::function<std::unique_ptr<Condition>()>>;

// Conditions are built through factories because each mission takes ownership of its own instances
// and every case needs fresh ones. In the step table this one is the condition that is met.
std::unique_ptr<Condition> holds() {
    return std::make_unique<CondNoShipIDExist>(99);  // no ship has id 99 here
}
// The condition that is never met, pairing with holds to set up each side of the step table.
std::unique_ptr<Condition> never() {
    return std::make_unique<CondFalse>();
}

}  // namespace

class MissionStepTest : public MissionsFixture {};

// Success pays 100 and queues the completion dialogue; failure pays 1 and queues nothing.
TEST_F(MissionStepTest, SuccessIsTestedFirstAndFailureQueuesNoDialogue) {
    // One row of the step table: the conditions on each side, whether step reports the mission
    // finished, the credits it should add, and whether the completion dialogue ends up showing.
    struct Case {
        const char* name;
        ConditionList success;
        ConditionList failure;
        bool finished;
        double paid;
        bool dialogueShown;
    };
    // The rows trace the rules. With no success conditions, the success side is met at once. When
    // both sides hold, 100 is paid, so success is checked first. A single unmet success condition
    // keeps the mission running. One met failure condition among several ends it with 1 credit and
    // no dialogue.
    const std::vector<Case> cases = {
        {"no success conditions", {}, {}, true, 100, true},
        {"success and failure both hold", {holds}, {holds}, true, 100, true},
        {"one success condition fails", {holds, never}, {}, false, 0, false},
        {"failure holds", {never}, {never, holds}, true, 1, false},
        {"nothing holds", {never}, {never}, false, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Without this reset, the dialogue queued by an earlier successful row would still be
        // showing and would mask this row's answer.
        game->dialogues->reset();
        // A new mission per row, so conditions and results from earlier rows never pile up on it.
        auto m = mission(7);
        for (const auto& make : c.success) m->addSuccessCondition(make());
        for (const auto& make : c.failure) m->addFailureCondition(make());
        m->addSuccessResult(std::make_unique<ResultGiveCredits>(100));
        m->addFailureResult(std::make_unique<ResultGiveCredits>(1));
        m->completionDialogues = std::make_unique<DialogueGroup>();
        m->completionDialogues->add(0, "Done", "Well done.", game->paths.genericShipPicture).addButton("OK");
        // Credits persist across rows, so the payout is read as a difference from this value.
        const double before = game->pilot->credits;
        EXPECT_EQ(m->step(*game), c.finished);
        EXPECT_DOUBLE_EQ(game->pilot->credits - before, c.paid);
        EXPECT_EQ(game->dialogues->isShowing(), c.dialogueShown);
    }
}

TEST_F(MissionStepTest, ConditionsReadTheWorld) {
    auto owner = mission(7);
    // Two owners: one whose destination is a whole system, and one whose destination is planet 0
    // of that system.
    owner->destination = std::make_unique<Location>(Location::inSystem(kStartSystem));
    auto toPlanet = mission(8);
    toPlanet->destination = std::make_unique<Location>(Location::atPlanet(kStartSystem, 0));
    const Planet& planet0 = *game->galaxy->current().planets[0];
    // planetCount is one past the last valid planet index; it is used below for a planet that does
    // not exist.
    const int planetCount = static_cast<int>(game->galaxy->current().planets.size());
    struct Case {
        const char* name;
        std::function<void()> arrange;
        std::function<std::unique_ptr<Condition>()> make;
        const Mission* mission;
        bool expected;
    };
    // The distance rows pin the comparisons. Ship 1 at (99, 0) is 99 from the origin and counts as
    // close within 100, while (60, 80) is exactly 100 and does not, so the limit is strict.
    // Likewise, 74 apart is close within 75 and 75 apart is not. Integrity 0.3 against a limit of
    // 0.3 holds, so that bound includes equality. Ships count only when their owner is the tested
    // mission.
    const std::vector<Case> cases = {
        {"system destination while flying there", [] {}, [] { return std::make_unique<CondAtDestination>(); },
         owner.get(), true},
        {"planet destination while flying", [] {}, [] { return std::make_unique<CondAtDestination>(); },
         toPlanet.get(), false},
        {"planet destination once landed", [&] { landOn(0); },
         [] { return std::make_unique<CondAtDestination>(); }, toPlanet.get(), true},
        {"landed on another planet", [&] { landOn(1); }, [] { return std::make_unique<CondAtDestination>(); },
         toPlanet.get(), false},
        {"flying in the destination system", [] {}, [] { return std::make_unique<CondNotInDestSystem>(); },
         owner.get(), false},
        {"landed in the destination system", [&] { landOn(0); },
         [] { return std::make_unique<CondNotInDestSystem>(); }, owner.get(), true},
        {"a planet destination is never flown in", [] {},
         [] { return std::make_unique<CondNotInDestSystem>(); }, toPlanet.get(), true},
        {"ship 1 just inside the distance", [&] { addMissionShip(*owner, 1, 99, 0); },
         [] { return std::make_unique<CondCloseToShip>(1, 100); }, owner.get(), true},
        {"ship 1 exactly at the distance", [&] { addMissionShip(*owner, 1, 60, 80); },
         [] { return std::make_unique<CondCloseToShip>(1, 100); }, owner.get(), false},
        {"another mission's ship 1 close by", [&] { addMissionShip(*toPlanet, 1, 10, 0); },
         [] { return std::make_unique<CondCloseToShip>(1, 100); }, owner.get(), false},
        {"ships 1 and 2 close together",
         [&] {
             addMissionShip(*owner, 1, 500, 0);
             addMissionShip(*owner, 2, 500, 74);
         },
         [] { return std::make_unique<CondShipIDCloseToShipID>(1, 2, 75); }, owner.get(), true},
        {"ships 1 and 2 apart",
         [&] {
             addMissionShip(*owner, 1, 500, 0);
             addMissionShip(*owner, 2, 500, 75);
         },
         [] { return std::make_unique<CondShipIDCloseToShipID>(1, 2, 75); }, owner.get(), false},
        {"ship 2 disabled", [&] { addMissionShip(*owner, 2, 0, 0).disabled = true; },
         [] { return std::make_unique<CondShipIDDisabled>(2); }, owner.get(), true},
        {"ship 2 sound", [&] { addMissionShip(*owner, 2, 0, 0); },
         [] { return std::make_unique<CondShipIDDisabled>(2); }, owner.get(), false},
        {"ship 2 at the health limit", [&] { addMissionShip(*owner, 2, 0, 0).setIntegrity(0.3); },
         [] { return std::make_unique<CondShipIDBelowHealth>(2, 0.3); }, owner.get(), true},
        {"ship 2 above the health limit", [&] { addMissionShip(*owner, 2, 0, 0).setIntegrity(0.31); },
         [] { return std::make_unique<CondShipIDBelowHealth>(2, 0.3); }, owner.get(), false},
        {"ship 0 still there", [&] { addMissionShip(*owner, 0, 0, 0); },
         [] { return std::make_unique<CondNoShipIDExist>(0); }, owner.get(), false},
        {"a ship of the government", [&] { addShip(0, 0).government = 3; },
         [] { return std::make_unique<CondNoGovShipsExist>(3); }, owner.get(), false},
        {"no ship of the government", [&] { addShip(0, 0).government = 2; },
         [] { return std::make_unique<CondNoGovShipsExist>(3); }, owner.get(), true},
        {"near planet 0",
         [&] {
             // The player is 64 along x from planet 0, inside the distance of 65 that the
             // condition is given.
             player().x = planet0.x + 64;
             player().y = planet0.y;
         },
         [] { return std::make_unique<CondCloseToPlanet>(0, 65); }, owner.get(), true},
        {"a planet past the list",
         [&] {
             // The player sits on planet 0 itself, so only the out-of-range index can make the
             // answer false, even with a huge distance.
             player().x = planet0.x;
             player().y = planet0.y;
         },
         [=] { return std::make_unique<CondCloseToPlanet>(planetCount, 1e9); }, owner.get(), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each row starts from an empty scene in space with the player at the origin, so ships and
        // landings arranged by one row cannot leak into the next.
        game->space->clearSystem();
        game->setGameState(kStateSpace);
        player().x = 0;
        player().y = 0;
        c.arrange();
        // The condition is built fresh and asked about the mission the row names, which decides
        // whose ships it sees.
        EXPECT_EQ(c.make()->test(*c.mission, *game), c.expected);
    }
}

TEST_F(MissionStepTest, GiveHealthFillsTheHullBeforeTheShields) {
    struct Case {
        double integrity;
        double hull;
        double shields;
    };
    // Integrity is a share of hull plus shields, 200 here. 0.5 gives 100, all in the hull. 0.25
    // gives 50, hull only. 0.75 gives 150: a full hull of 100 and 50 left for the shields.
    for (const Case& c : {Case{0.5, 100, 0}, Case{0.25, 50, 0}, Case{0.75, 100, 50}}) {
        SCOPED_TRACE(c.integrity);
        game->space->clearSystem();
        auto m = mission(7);
        Ship& ship = addMissionShip(*m, 1, 0, 0);
        Ship& bystander = addMissionShip(*m, 2, 0, 0);
        for (Ship* s : {&ship, &bystander}) {
            // Both ships start full, so ending at a lower total shows the result sets the level
            // rather than adding to it.
            s->stats.maxHull = s->hull = 100;
            s->stats.maxShields = s->shields = 100;
        }
        ResultGiveHealthToID(1, c.integrity).execute(*m, *game);
        EXPECT_DOUBLE_EQ(ship.hull, c.hull);
        EXPECT_DOUBLE_EQ(ship.shields, c.shields);
        // Ship 2 keeps its full 200, so only the named ship id is touched.
        EXPECT_DOUBLE_EQ(bystander.hull + bystander.shields, 200);
    }
}

TEST_F(MissionStepTest, GiveWeaponIgnoresAFullMissileRackAndSelectsIt) {
    const WeaponCatalog& weapons = *game->weapons;
    int missile = -1;
    // Picks the first weapon that is not a gun as the missile to give.
    for (int w = 0; w < weapons.count() && missile < 0; ++w) {
        if (!weapons.weapon(w).isGun()) missile = w;
    }
    ASSERT_GE(missile, 0);
    Ship& ship = player();
    // The rack is filled with the next weapon when that is also a missile, otherwise with the same
    // one. Each add must succeed until the total reaches maxMissiles.
    const int other =
        missile + 1 < weapons.count() && !weapons.weapon(missile + 1).isGun() ? missile + 1 : missile;
    while (ship.missileTotal() < ship.maxMissiles) ASSERT_TRUE(ship.addWeapon(other, false));
    // Cleared so the last check can pass only if the result itself selects the given missile.
    ship.selectedMissile = -1;
    const int before = ship.missileCounts[static_cast<size_t>(missile)];
    auto m = mission(7);
    ResultGiveWeapon(missile, 3).execute(*m, *game);
    // All 3 are added although the rack was already full.
    EXPECT_EQ(ship.missileCounts[static_cast<size_t>(missile)], before + 3);
    EXPECT_EQ(ship.selectedMissile, missile);
}

TEST_F(MissionStepTest, RankAwardAndRetreatChangeWhatTheyName) {
    auto m = mission(7);
    Ship& ship = addMissionShip(*m, 1, 0, 0);
    Ship& other = addMissionShip(*m, 2, 0, 0);
    other.computerPilot.behaviour = kBehaviourWander;
    // Awards are compared against their count before the results run, since the pilot may already
    // hold some.
    const size_t awards = game->pilot->awards.size();
    ResultGiveRank("Ensign").execute(*m, *game);
    ResultGiveAward("Medal", "For valour.", "medal3.jpg").execute(*m, *game);
    ResultRetreatShips(1).execute(*m, *game);
    EXPECT_EQ(game->pilot->rankText, "Ensign");
    ASSERT_EQ(game->pilot->awards.size(), awards + 1);
    EXPECT_EQ(game->pilot->awards.back()->picture, "medal3.jpg");
    // Retreat names ship id 1 only: it flees, and ship 2 keeps the wander behaviour set above.
    EXPECT_EQ(ship.computerPilot.behaviour, kBehaviourFlee);
    EXPECT_EQ(other.computerPilot.behaviour, kBehaviourWander);
}

// Where both ends share a system, a landing forbidden at one end is forbidden at both, for good.
TEST_F(MissionStepTest, LandingForbiddenAtOneEndOfASharedSystemIsForbiddenAtBoth) {
    auto shared = mission(7);
    shared->startLocation = std::make_unique<Location>(Location::inSystem(kStartSystem));
    shared->destination = std::make_unique<Location>(Location::inSystem(kStartSystem));
    shared->mayLandAtDestination = false;
    auto apart = mission(8);
    apart->startLocation = std::make_unique<Location>(Location::inSystem(kStartSystem));
    apart->destination = std::make_unique<Location>(Location::inSystem(kStartSystem + 1));
    apart->mayLandAtDestination = false;
    apart->mayLeapAtStart = false;

    // The fixture has entered kStartSystem, so the player is at both ends of the shared mission
    // and at the start of the other.
    EXPECT_FALSE(shared->allowsLanding(*game));
    // After the landing query, the shared mission's mayLandAtStart reads false as well, while
    // apart keeps it true.
    EXPECT_FALSE(shared->mayLandAtStart);
    EXPECT_TRUE(shared->allowsLeaping(*game));
    EXPECT_TRUE(apart->allowsLanding(*game));
    EXPECT_TRUE(apart->mayLandAtStart);
    // apart forbids leaping at its start, which is where the player is.
    EXPECT_FALSE(apart->allowsLeaping(*game));
    // Setting currentSystem puts the player at the destination of apart, where landing is refused
    // and leaping is allowed.
    game->galaxy->currentSystem = kStartSystem + 1;
    EXPECT_FALSE(apart->allowsLanding(*game));
    EXPECT_TRUE(apart->allowsLeaping(*game));
    // In a third system, at neither end, landing follows mayLandElsewhere.
    game->galaxy->currentSystem = kStartSystem + 2;
    apart->mayLandElsewhere = false;
    EXPECT_FALSE(apart->allowsLanding(*game));
    EXPECT_TRUE(apart->allowsLeaping(*game));
}

TEST_F(MissionStepTest, TrafficAndHostilesAnswerFromTheGroupOfTheEndThePlayerIsAt) {
    auto m = mission(7);
    m->startLocation = std::make_unique<Location>(Location::inSystem(kStartSystem));
    m->destination = std::make_unique<Location>(Location::inSystem(kStartSystem + 1));
    // Only the start has a ship group, and it suppresses arrivals; the destination has none.
    m->shipsAtStart = std::make_shared<ShipGroup>();
    m->shipsAtStart->suppressArrivals = true;
    struct Case {
        int system;
        bool normalTraffic;
        bool arrivals;
        bool hostiles;
    };
    // At the destination a missing group keeps hostiles away; elsewhere it lets them in.
    for (const Case& c : {Case{kStartSystem, true, false, false}, Case{kStartSystem + 1, true, true, false},
                          Case{kStartSystem + 2, true, true, true}}) {
        SCOPED_TRACE(c.system);
        // The rows are the start, the destination, and a system at neither end.
        game->galaxy->currentSystem = c.system;
        EXPECT_EQ(m->allowsNormalTraffic(*game), c.normalTraffic);
        EXPECT_EQ(m->allowsArrivals(*game), c.arrivals);
        EXPECT_EQ(m->allowsHostileAttacks(*game), c.hostiles);
    }
}

}  // namespace vantrell
