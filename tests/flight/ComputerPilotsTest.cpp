/*
 * Exercises the computer pilots' decisions against ships spawned into the fixture's scene: target
 * choice, the mission rules on who may target whom, and behaviour choice from the system
 * government and the game's random stream. It also covers following, fleeing and the exit run,
 * pirate attitude toward the player, switching to a new attacker, lead angle and gun fire, and
 * landing, wandering and arriving. Most tests call driveAll or a single computer_pilots function
 * directly, then read the ship's computerPilot fields. Some advance game time through flyFor or
 * runFor instead. Table-driven tests usually clear the system before each case, so ships from an
 * earlier case cannot be picked as targets.
 */
#include <cmath>

#include "PilotsFixture.h"
#include "flight/ShipGrid.h"
#include "flight/Steering.h"
#include "galaxy/Governments.h"

namespace vantrell {
namespace {

using computer_pilots::driveAll;

// Fixture that adds a spawn helper on a fixed row and two distinct mission owner ids; elsewhere in
// these tests an owner of -1 means the ship is in no mission.
class ComputerPilotsTest : public PilotsFixture {
protected:
    // Far from the player, so the ship's only possible target is what the test places.
    Ship& shipAt(int templateIndex, double x, double behaviour = kBehaviourHold) {
        // Every ship from shipAt sits at y = 3000, so the x arguments alone set the distances
        // between them.
        return spawnAt(templateIndex, x, 3000.0, static_cast<int>(behaviour));
    }
    static constexpr int kMission = 7;
    static constexpr int kOtherMission = 8;
};

// A passive trader leaves a nearby pirate alone until the pirate is recorded as its attacker,
// while a bounty hunter picks it on its own; once attacked, both target the pirate and switch to
// attacking.
TEST_F(ComputerPilotsTest, PassiveShipsOnlyAnswerAttackersWhileOthersSeekEnemies) {
    struct Case {
        int templateIndex;
        bool picksOwnTarget;
    };
    for (const Case c : {Case{kWeakTrader, false}, Case{kBountyHunter, true}}) {
        game->space->clearSystem();
        Ship& ship = shipAt(c.templateIndex, 0.0);
        Ship& pirate = shipAt(kWeakPirate, 300.0);
        // Attitude 0 settles the pirate as not hostile to the player (see the attitude tests
        // below), so its own choices do not pull it away.
        pirate.computerPilot.attitude = 0;
        driveAll(*game);
        EXPECT_EQ(ship.target == pirate.handle, c.picksOwnTarget) << "template " << c.templateIndex;

        // Naming the pirate as attacker is the only change between the two drives, so it alone
        // makes the trader fight.
        ship.computerPilot.attacker = pirate.handle;
        driveAll(*game);
        EXPECT_EQ(ship.target, pirate.handle) << "template " << c.templateIndex << " fights back";
        EXPECT_EQ(ship.computerPilot.behaviour, kBehaviourAttack);
    }
}

TEST_F(ComputerPilotsTest, NearestEnemyIsChosenAndFriendsAreLeftAlone) {
    Ship& hunter = shipAt(kBountyHunter, 0.0);
    shipAt(kWeakTrader, 50.0);  // same government: never a target
    Ship& far = shipAt(kWeakPirate, 900.0);
    Ship& near = shipAt(kWeakPirate, -400.0);
    far.computerPilot.attitude = near.computerPilot.attitude = 0;
    // acquireTarget is called directly with a ShipGrid over the current ship list: the pirate at
    // -400 is nearer than the one at 900, and the trader at 50, though nearest of all, is skipped.
    computer_pilots::acquireTarget(*game, hunter, ShipGrid(game->space->ships()));
    EXPECT_EQ(hunter.target, near.handle);
}

TEST_F(ComputerPilotsTest, MissionSettingsDecideWhoMayTargetWhom) {
    struct Case {
        bool mine, theirs, sameMission, attacksOthers, attacksTeam, attackableByOthers, attackableByTeam;
        bool expected;
    };
    // Each row reads ship in a mission, other in a mission, same mission, the ship's two attack
    // flags, the other's two attackable flags, then the result; for example the third row forbids
    // targeting because the ship only attacks its team and the other is in no mission.
    const Case cases[] = {
        {false, false, false, false, false, false, false, true},
        {true, false, false, true, false, false, false, true},
        {true, false, false, false, true, true, true, false},
        {false, true, false, false, false, true, false, true},
        {false, true, false, true, true, false, true, false},
        {true, true, false, true, false, true, false, true},
        {true, true, false, true, false, false, true, false},
        {true, true, false, false, true, true, true, false},
        {true, true, true, false, true, false, true, true},
        {true, true, true, true, false, true, true, false},
        {true, true, true, true, true, true, false, false},
    };
    Ship& ship = shipAt(kBountyHunter, 0.0);
    Ship& other = shipAt(kBountyHunter, 100.0);
    for (const Case& c : cases) {
        // Owners are rewritten on every row, and sameMission only matters when the other ship is
        // in a mission.
        ship.mission.owner = c.mine ? kMission : -1;
        other.mission.owner = c.theirs ? (c.sameMission ? kMission : kOtherMission) : -1;
        ship.mission.attacksOthers = c.attacksOthers;
        ship.mission.attacksTeam = c.attacksTeam;
        other.mission.attackableByOthers = c.attackableByOthers;
        other.mission.attackableByTeam = c.attackableByTeam;
        EXPECT_EQ(computer_pilots::canTarget(*game, ship, other), c.expected)
            << c.mine << c.theirs << c.sameMission << c.attacksOthers << c.attacksTeam << c.attackableByOthers
            << c.attackableByTeam;
        EXPECT_TRUE(computer_pilots::canTarget(*game, ship, player())) << "the player is always fair game";
    }
}

TEST_F(ComputerPilotsTest, ChoiceFollowsHowTheSystemGovernmentRegardsTheShip) {
    struct Case {
        int systemGovernment;
        int templateIndex;
        bool missionShipHeldFromFleeing;
        int even, odd;  // the choice when the next draw is even or odd
        bool byThree;   // the choice is the next draw mod 3 instead: leave, land, wander
    };
    // A trader in an independent system picks among three behaviours; otherwise an even draw means
    // leave and an odd one land, except that the hostile system sends its pirate away on either
    // draw and a mission ship barred from fleeing wanders where it would leave.
    const Case cases[] = {
        {kGovernmentIndependent, kWeakTrader, false, 0, 0, true},
        {kGovernmentKermodeon, kWeakTrader, false, kBehaviourLeave, kBehaviourLand, false},  // ally
        {kGovernmentMuterran, kWeakPirate, false, kBehaviourLeave, kBehaviourLeave, false},  // enemy
        {kGovernmentIndependent, 22, false, kBehaviourLeave, kBehaviourLand, false},         // neither
        {kGovernmentIndependent, kWeakTrader, true, kBehaviourWander, kBehaviourLand, false},
    };
    for (const Case& c : cases) {
        system().government = c.systemGovernment;
        Ship& ship = shipAt(c.templateIndex, 0.0);
        if (c.missionShipHeldFromFleeing) {
            ship.mission.owner = kMission;
            ship.mission.mayFlee = false;
        }
        // Each round probes again because chooseBehaviour advances game->random, so the next
        // expected choice depends on the following draw.
        for (int round = 0; round < 6; ++round) {
            // Drawing from a copy predicts the draw chooseBehaviour takes next without moving the
            // game's own generator.
            GameRandom probe = game->random;
            const int draw = probe.draw();
            const int expected = c.byThree
                                     ? std::array{kBehaviourLeave, kBehaviourLand, kBehaviourWander}[draw % 3]
                                     : (draw % 2 ? c.odd : c.even);
            computer_pilots::chooseBehaviour(*game, ship);
            EXPECT_EQ(ship.computerPilot.behaviour, expected)
                << "system " << c.systemGovernment << " template " << c.templateIndex;
        }
    }
}

// followId only counts inside a mission, and followsPlayer wins over followId when both are set.
TEST_F(ComputerPilotsTest, MissionFollowersChooseToFollow) {
    Ship& escort = shipAt(kBountyHunter, 0.0);
    escort.mission.owner = kMission;
    escort.mission.followId = 1;
    computer_pilots::chooseBehaviour(*game, escort);
    EXPECT_EQ(escort.computerPilot.behaviour, kBehaviourFollowLeader);
    escort.mission.followsPlayer = true;
    computer_pilots::chooseBehaviour(*game, escort);
    EXPECT_EQ(escort.computerPilot.behaviour, kBehaviourFollowPlayer);
    escort.mission.owner = -1;
    computer_pilots::chooseBehaviour(*game, escort);
    EXPECT_LT(escort.computerPilot.behaviour, kBehaviourHold) << "outside a mission the settings are ignored";
}

TEST_F(ComputerPilotsTest, FollowerSteersForTheLeaderOfItsOwnMission) {
    // If the leader were found by shipId alone, this stranger would match first because it is
    // listed first.
    Ship& stranger = shipAt(kBountyHunter, 0.0);  // same id, another mission, listed first
    stranger.y = 2000.0;
    stranger.mission.owner = kOtherMission;
    stranger.mission.shipId = 1;
    Ship& leader = shipAt(kBountyHunter, 0.0);
    leader.y = 4000.0;
    leader.mission.owner = kMission;
    leader.mission.shipId = 1;
    Ship& escort = shipAt(kBountyHunter, 0.0, kBehaviourFollowLeader);
    escort.mission.owner = kMission;
    escort.mission.followId = 1;
    escort.setHeading(0.0);
    // The leader sits 1000 px below the escort (y 4000 against 3000) and the stranger 1000 px
    // above; two seconds of 20 ms drives must turn the escort from heading 0 to 270, towards
    // larger y.
    runFor(2.0, 0.02, [&] { computer_pilots::driveAll(*game); });
    EXPECT_NEAR(escort.heading, 270.0, 1.0) << "down towards its leader, not up towards the stranger";
}

TEST_F(ComputerPilotsTest, TargetsAndNerveOverrideOnlyTheInterruptibleBehaviours) {
    struct Case {
        int behaviour;
        int phase;
        bool takesTarget;
    };
    // Choose, land, wander, hold and a leave not yet in its unlimited phase give way to a nearby
    // enemy; flee, arrive, following the player and the unlimited leave phase keep their course.
    const Case cases[] = {
        {kBehaviourChoose, 0, true}, {kBehaviourLand, 0, true},    {kBehaviourWander, 0, true},
        {kBehaviourHold, 0, true},   {kBehaviourLeave, 0, true},   {kBehaviourLeave, kPhaseUnlimited, false},
        {kBehaviourFlee, 0, false},  {kBehaviourArrive, 0, false}, {kBehaviourFollowPlayer, 0, false},
    };
    for (const Case& c : cases) {
        game->space->clearSystem();
        Ship& hunter = shipAt(kBountyHunter, 0.0, c.behaviour);
        hunter.computerPilot.phase = c.phase;
        hunter.x = 2500.0;  // outside the exit-run line, so a leaving ship keeps its phase
        Ship& pirate = shipAt(kWeakPirate, 2900.0);
        pirate.computerPilot.attitude = 0;
        driveAll(*game);
        EXPECT_EQ(hunter.target == pirate.handle, c.takesTarget)
            << "behaviour " << c.behaviour << " phase " << c.phase;
        if (c.takesTarget) {
            EXPECT_EQ(hunter.computerPilot.behaviour, kBehaviourAttack);
        }
    }
}

TEST_F(ComputerPilotsTest, FleesBelowItsThresholdAndLeavesTheSystem) {
    struct Case {
        double integrity;
        bool flees;
    };
    // 0.30 integrity makes the elite flee and 0.36 does not, so its threshold lies between the
    // two.
    for (const Case c : {Case{0.30, true}, Case{0.36, false}}) {
        game->space->clearSystem();
        // Placed 100 px right of the centre with heading 180, the ship starts pointed inwards, so
        // fleeing has to turn it round.
        Ship& ship = spawnAt(kSyndicateElite, 100.0, 0.0, kBehaviourHold);
        ship.setHeading(180.0);
        ship.setIntegrity(c.integrity);
        driveAll(*game);
        EXPECT_EQ(ship.computerPilot.behaviour, c.flees ? kBehaviourFlee : kBehaviourHold) << c.integrity;
    }
    // The loop leaves the 0.36 ship in the scene; lowering it to 0.30 makes it flee, and that ship
    // is then flown.
    Ship& ship = *game->space->ships().back();
    ship.setIntegrity(0.30);
    driveAll(*game);
    ASSERT_EQ(ship.computerPilot.behaviour, kBehaviourFlee);

    flyFor(3.0);
    // Heading 0 points along +x, away from the centre for a ship on the positive x axis.
    EXPECT_NEAR(ship.heading, 0.0, 5.0) << "turned away from the centre";
    EXPECT_GT(ship.vx, 0.0) << "and thrusting outwards";

    double previousDistance = 0.0;
    double lastDistance = 0.0;
    double lastSpeed = 0.0;
    int exitRunFrames = 0;
    // Distance and speed are sampled before each 20 ms step until the ship is removed or the game
    // clock reaches 400 s.
    while (!ship.destroyed && game->timing.gameClock < 400000.0) {
        previousDistance = lastDistance;
        lastDistance = steering::distanceFromCentre(ship);
        lastSpeed = ship.speed();
        flyFor(0.02);
        // Only frames spent in the unlimited exit-run phase are checked.
        if (ship.computerPilot.phase != kPhaseUnlimited || ship.destroyed) continue;
        // The first such frame must be beyond 2000 px and must have stored the truncated x
        // velocity as exitVx; every later one must add 2000 × 0.02 = 40 px/s of speed.
        if (exitRunFrames++ == 0) {
            EXPECT_GT(steering::distanceFromCentre(ship), 2000.0);
            EXPECT_EQ(ship.computerPilot.exitVx, static_cast<int>(ship.vx));
        } else {
            EXPECT_NEAR(ship.speed() - lastSpeed, 2000.0 * 0.02, 0.01) << "2000 px/s2 along the heading";
        }
    }
    EXPECT_GT(exitRunFrames, 1);
    ASSERT_TRUE(ship.destroyed);
    EXPECT_GT(lastDistance, 25000.0);
    // lastDistance is measured before the step that removed the ship and previousDistance before
    // the one ahead of it, so together they show the ship was caught past 25000 px on its first
    // check there.
    EXPECT_LE(previousDistance, 25000.0) << "taken out on the first frame that finds it past 25000 px";
    EXPECT_GT(lastSpeed, ship.stats.maxSpeed) << "the exit run is not held to the class's top speed";
}

TEST_F(ComputerPilotsTest, PirateAttitudeDecidesWhetherItAttacksThePlayer) {
    struct Case {
        double pirateStanding;
        int attitude;
        bool attacks;
    };
    // Standing -100 with attitude 1 attacks and attitude 0 does not; standing 10 stops even a
    // pirate with attitude 1. The attitude itself must stay unchanged.
    const Case cases[] = {{-100.0, 0, false}, {-100.0, 1, true}, {10.0, 1, false}};
    for (const Case& c : cases) {
        game->space->clearSystem();
        game->pilot->standing[kGovernmentPirate] = c.pirateStanding;
        Ship& pirate = spawnAt(kWeakPirate, 250.0, 250.0, kBehaviourHold);
        pirate.computerPilot.attitude = c.attitude;
        driveAll(*game);
        EXPECT_EQ(pirate.target == player().handle, c.attacks) << c.pirateStanding << " " << c.attitude;
        EXPECT_EQ(pirate.computerPilot.attitude, c.attitude);
    }
}

TEST_F(ComputerPilotsTest, UndecidedPiratesWeighThePlayersWealth) {
    struct Case {
        double credits;
        int latinumTons;
        double deadliness;
        double chance;
    };
    // Each rate is measured over 4000 decisions: 0.4 for a player with nothing, 1.0 at 300000
    // credits, 0.5 at 50000 credits, 0.6 with 100 tons of latinum and 0.5 with deadliness 1000.
    const Case cases[] = {
        {0, 0, 0, 0.4}, {300000, 0, 0, 1.0}, {0, 100, 0, 0.6}, {0, 0, 1000, 0.5}, {50000, 0, 0, 0.5}};
    constexpr int kLatinum = 2;
    constexpr int kPirates = 4000;
    Ship& pirate = shipAt(kWeakPirate, 0.0);
    for (const Case& c : cases) {
        game->pilot->credits = c.credits;
        game->pilot->cargo = {};
        game->pilot->cargo[kLatinum] = c.latinumTons;
        game->pilot->deadliness = c.deadliness;
        int attacks = 0;
        for (int i = 0; i < kPirates; ++i) {
            // -1 marks the pirate as undecided; it is reset on every try because a decided
            // attitude is kept, as the loop at the end checks.
            pirate.computerPilot.attitude = -1;
            const bool hostile = computer_pilots::hostileToPlayer(*game, pirate);
            EXPECT_EQ(pirate.computerPilot.attitude, hostile ? 1 : 0);
            attacks += hostile;
        }
        EXPECT_NEAR(static_cast<double>(attacks) / kPirates, c.chance, 0.03) << c.credits << " credits";
    }
    game->pilot->credits = 0;
    pirate.computerPilot.attitude = -1;
    const bool first = computer_pilots::hostileToPlayer(*game, pirate);
    for (int i = 0; i < 50; ++i)
        ASSERT_EQ(computer_pilots::hostileToPlayer(*game, pirate), first) << "decided for life";
}

TEST_F(ComputerPilotsTest, BusyShipTurnsOnANewAttackerOnlyAfterItsLastExchange) {
    struct Case {
        double gameSpeed;
        double exchangeAgo;
        double hitAgo;
        bool switches;
    };
    // The wait after the last exchange is divided by the game speed: about 4000 ms at speed 1 and
    // 2000 ms at speed 2, so 4001 and 2001 switch while 3999 and 1999 do not.
    const Case cases[] = {
        {1.0, 4001, 10, true},  {1.0, 3999, 10, false},   {2.0, 2001, 10, true},
        {2.0, 1999, 10, false}, {1.0, 6000, 7000, false},  // the last strike came before the exchange
    };
    for (const Case& c : cases) {
        game->space->clearSystem();
        game->timing.gameSpeed = c.gameSpeed;
        const double now = game->timing.gameClock;
        Ship& ship = shipAt(kBountyHunter, 0.0, kBehaviourAttack);
        Ship& busyWith = shipAt(kWeakPirate, 600.0);
        Ship& attacker = shipAt(kWeakPirate, -600.0);
        busyWith.computerPilot.attitude = attacker.computerPilot.attitude = 0;
        ship.setTarget(&busyWith);
        ship.computerPilot.attacker = attacker.handle;
        ship.computerPilot.lastExchangeTime = now - c.exchangeAgo;
        ship.computerPilot.lastHitTime = now - c.hitAgo;
        driveAll(*game);
        EXPECT_EQ(ship.target, c.switches ? attacker.handle : busyWith.handle)
            << "speed " << c.gameSpeed << " exchange " << c.exchangeAgo << " ms ago";
    }
}

TEST_F(ComputerPilotsTest, LeadAngleIsWholeDegrees) {
    struct Case {
        double targetX, targetVy;
        double aim;
    };
    // The ship sits at the origin and the target on the x axis moving along y; the expected aim is
    // the angle rounded down to a whole degree in 0 to 360, so 4.23 gives 4 and -4.23 + 360 =
    // 355.77 gives 355.
    const Case cases[] = {
        {100.0, -37.0, 4.0},    // 4.23 degrees
        {100.0, 37.0, 355.0},   // -4.23 + 360
        {1000.0, -100.0, 5.0},  // 5.71: the lead stops at one second
        {-100.0, 0.0, 179.0},   // 57.296 x pi overshoots 180, so dead astern wraps to 179.9996
    };
    Ship& ship = shipAt(kBountyHunter, 0.0);
    Ship& target = shipAt(kWeakPirate, 0.0);
    for (const Case& c : cases) {
        ship.x = ship.y = target.y = 0.0;
        target.x = c.targetX;
        target.vy = c.targetVy;
        EXPECT_EQ(steering::leadAngle(ship, target), c.aim) << c.targetX << " " << c.targetVy;
    }
}

TEST_F(ComputerPilotsTest, AttackerFiresGunsOnlyWhenPointedAndInRange) {
    struct Case {
        double distance;
        double heading;
        bool fires;
    };
    // A target 300 px straight ahead draws fire; turning 40 degrees off or standing 450 px away
    // holds it.
    const Case cases[] = {{300.0, 0.0, true}, {300.0, 40.0, false}, {450.0, 0.0, false}};
    for (const Case& c : cases) {
        game->space->clearSystem();
        Ship& ship = shipAt(kBountyHunter, 0.0, kBehaviourAttack);
        // With no missile selected or carried, any shot in the list can only have come from the
        // guns.
        ship.selectedMissile = -1;
        ship.missileCounts.assign(ship.missileCounts.size(), 0);
        Ship& target = shipAt(kWeakTrader, c.distance);  // passive: it does not shoot back
        ship.setHeading(c.heading);
        ship.setTarget(&target);
        game->timing.gameClock += 10000.0;
        driveAll(*game);
        EXPECT_EQ(!game->space->shots().empty(), c.fires) << c.distance << " px, heading " << c.heading;
    }
}

TEST_F(ComputerPilotsTest, LandingShipsBrakeInTimeAndRestBesideThePlanet) {
    auto planet = std::make_unique<Planet>();
    planet->width = 100;
    system().planets.clear();
    system().planets.push_back(std::move(planet));
    Ship& ship = spawnAt(kWeakTrader, 1000.0, 0.0, kBehaviourLand);
    ship.setHeading(180.0);
    // The room to stop is the 1000 px to the planet's centre less its half width of 50 and the
    // ship's half width; sqrt(acceleration × room) is the approach speed this test treats as the
    // braking threshold.
    const double stoppingRoom = 1000.0 - 50 - ship.width / 2.0;
    const double balance = std::sqrt(ship.acceleration * stoppingRoom);
    for (const double factor : {0.99, 1.01}) {
        ship.x = 1000.0;
        ship.vx = -balance * factor;
        ship.vy = 0.0;
        driveAll(*game);
        // At 0.99 of the threshold the speed must not drop, and at 1.01 the pilot must already
        // have braked.
        EXPECT_EQ(ship.speed() < balance * factor, factor > 1.0) << "speed factor " << factor;
    }
    // At x = 60 the ship rests beside the planet; it keeps landing through 301 drives and must
    // give up on the next one.
    ship.x = 60.0;
    ship.vx = 0.0;
    for (int frame = 0; frame < 301; ++frame) driveAll(*game);  // 6020 ms counted
    EXPECT_EQ(ship.computerPilot.behaviour, kBehaviourLand) << "still beside the planet";
    driveAll(*game);
    EXPECT_NE(ship.computerPilot.behaviour, kBehaviourLand) << "after six seconds it chooses anew";
    EXPECT_FALSE(ship.destroyed);
}

// With no planet to land on, the first drive falls back to choosing and the second makes a new
// choice.
TEST_F(ComputerPilotsTest, WithoutPlanetsALandingShipChoosesAgainNextFrame) {
    system().planets.clear();
    Ship& ship = shipAt(kWeakTrader, 0.0, kBehaviourLand);
    driveAll(*game);
    EXPECT_EQ(ship.computerPilot.behaviour, kBehaviourChoose);
    driveAll(*game);
    EXPECT_NE(ship.computerPilot.behaviour, kBehaviourChoose);
}

TEST_F(ComputerPilotsTest, WanderingGoesFromWaypointToWaypointFor35Seconds) {
    Ship& ship = shipAt(kWeakTrader, 0.0, kBehaviourWander);
    driveAll(*game);
    const int wx = ship.computerPilot.waypointX;
    const int wy = ship.computerPilot.waypointY;
    // The first waypoint falls within 1500 px of the centre on each axis.
    EXPECT_LT(std::abs(wx), 1500);
    EXPECT_LT(std::abs(wy), 1500);
    // Standing 49 px off the waypoint on each axis already counts as reaching it.
    ship.x = wx + 49.0;
    ship.y = wy - 49.0;
    driveAll(*game);
    EXPECT_EQ(ship.computerPilot.waypointX, 0) << "a reached waypoint is dropped";
    // Together with the two drives above, 1750 drives of 20 ms make 35000 ms; wandering must last
    // through them and end on the next one.
    for (int frame = 0; frame < 1748; ++frame) driveAll(*game);  // 35000 ms with the first two frames
    EXPECT_EQ(ship.computerPilot.behaviour, kBehaviourWander);
    driveAll(*game);
    EXPECT_EQ(ship.computerPilot.behaviour, kBehaviourChoose);
}

TEST_F(ComputerPilotsTest, ArrivalsBrakeFromLeapSpeedThenChoose) {
    Ship& ship = shipAt(kBountyHunter, 0.0, kBehaviourHold);
    traffic::placeAsArrival(*game, ship, 90.0, 90.0);
    flyFor(0.02);
    EXPECT_GT(ship.speed(), 4000.0) << "the arrival outruns the class's top speed";
    // The arrival is flown in 20 ms steps until its behaviour changes or the clock reaches 200 s.
    while (ship.computerPilot.behaviour == kBehaviourArrive && game->timing.gameClock < 200000.0)
        flyFor(0.02);
    // When arriving ends, the ship has slowed below 100 px/s, is moving backwards, or is inside
    // 2000 px; the next check rules out the last of these.
    EXPECT_TRUE(ship.speed() < 100.0 || ship.isMovingBackwards() ||
                steering::distanceFromCentre(ship) < 2000.0);
    EXPECT_GT(steering::distanceFromCentre(ship), 2000.0);
    EXPECT_LT(ship.y, -2000.0) << "it came in from above";
}

}  // namespace
}  // namespace vantrell
