/*
 * Tests the weapon code against a live game from FlightFixture: gun aiming and rate of fire, mine
 * launch and lifetime, missile-key refusals in the message log, hit resolution and whom a shot may
 * strike, the order of reported events, the player's death message and how spent shots leave the
 * shot list. Each test reaches the shots through the space's list and calls the weapons_fire
 * functions directly, in the same order a frame would: fire, move, resolve hits, then expire.
 */
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "FlightFixture.h"
#include "flight/MessageLog.h"
#include "flight/WeaponsFire.h"
#include "galaxy/Governments.h"
#include "media/Bindings.h"

namespace vantrell {
namespace {

class WeaponsFireTest : public FlightFixture {
protected:
    // Every test starts from a still player at the origin facing heading 0, with no guns, no
    // cannons and so much energy that energy never stops a shot; each test then fits only the
    // weapon it checks.
    void SetUp() override {
        FlightFixture::SetUp();
        Ship& p = player();
        p.x = p.y = 0;
        p.vx = p.vy = 0;
        p.heading = 0;
        for (int& n : p.gunCounts) n = 0;
        p.cannonsFitted = 0;
        p.energy = p.maxEnergy = 1e9;
    }
    std::vector<std::unique_ptr<Shot>>& shots() { return game->space->shots(); }
    double headingOfLastShot() { return shots().back()->heading; }
};

// Each case fits one gun, fires once at the given aim and checks the heading band the shot leaves
// in.
TEST_F(WeaponsFireTest, PlayerCannonsAimWithinFifteenDegreesTurretsAnywhere) {
    const struct {
        const char* weapon;
        double aim;
        double low;
        double high;
    } cases[] = {
        {"Standard Laser", 40, 10, 20},           // clamped to heading + 15, give or take the 5 degree spread
        {"Standard Laser", 320, 340, 350},        // 40 to the right: heading - 15 = 345
        {"Standard Laser", 10, 5, 15},            // inside the cone: straight at the aim
        {"Standard Laser Turret", 100, 95, 105},  // turrets fire at the aim
    };
    for (const auto& c : cases) {
        shots().clear();
        Ship& p = player();
        const int w = weaponIndex(c.weapon);
        p.gunCounts[static_cast<size_t>(w)] = 1;
        // A last fire time of zero lets the gun fire at once.
        p.lastGunFireTimes[static_cast<size_t>(w)] = 0;
        weapons_fire::fireGuns(*game, p, c.aim);
        ASSERT_EQ(shots().size(), 1u) << c.weapon;
        EXPECT_GE(headingOfLastShot(), c.low) << c.weapon << " at " << c.aim;
        EXPECT_LE(headingOfLastShot(), c.high) << c.weapon << " at " << c.aim;
        // The gun is removed again so the next case fires only its own weapon.
        p.gunCounts[static_cast<size_t>(w)] = 0;
    }
}

// At speed 2 the two lasers should give 2 x 2.6 x 2 x 10 = 104 shots, one tenth of a millisecond
// less precise than frame steps of 0.001 allow.
TEST_F(WeaponsFireTest, TwoLasersFireAsOneStreamThatScalesWithGameSpeed) {
    const int laser = weaponIndex("Standard Laser");
    Ship& p = player();
    p.gunCounts[static_cast<size_t>(laser)] = 2;
    for (double speed : {1.0, 2.0}) {
        shots().clear();
        game->timing.gameSpeed = speed;
        // fireGuns is called on every 0.001 step; the gun's own reload timing, not the call rate,
        // decides how many shots leave.
        runFor(10.0, 0.001, [&] { weapons_fire::fireGuns(*game, p, 0); });
        // 2 x 2.6 shots a second, times the game speed, over ten seconds of game clock.
        EXPECT_NEAR(static_cast<double>(shots().size()), 52.0 * speed, 1.0) << speed;
    }
}

// The ship moves right at 450 while firing left; the bolt's speed in space must still come out at
// exactly 200, and it must head left.
TEST_F(WeaponsFireTest, BoltsFiredBackwardsLeaveAtTwoHundredAtLeast) {
    Ship& p = player();
    p.vx = 450;  // flying right, nearly as fast as a laser bolt
    p.heading = 180;
    const int laser = weaponIndex("Standard Laser");
    p.gunCounts[static_cast<size_t>(laser)] = 1;
    weapons_fire::fireGuns(*game, p, 180);
    ASSERT_EQ(shots().size(), 1u);
    const Shot& shot = *shots().back();
    EXPECT_NEAR(std::hypot(shot.vx, shot.vy), 200, 1e-6);
    EXPECT_LT(shot.vx, 0);
}

// The mine leaves at distance gunOffset minus the weapon's muzzle inset from the ship, using up
// the only mine and clearing the selection to -1.
TEST_F(WeaponsFireTest, MineStaysOneGunOffsetAheadUntilItsLifetimeEnds) {
    Ship& p = player();
    const int mine = weaponIndex("Standard Mine");
    p.missileCounts[static_cast<size_t>(mine)] = 1;
    p.selectedMissile = mine;
    p.lastMissileFireTime = 0;
    p.vx = 50;
    weapons_fire::fireMissile(*game, p);
    ASSERT_EQ(shots().size(), 1u);
    Shot& shot = *shots().back();
    const double inset = game->weapons->weapon(mine).muzzleInset;
    EXPECT_NEAR(std::hypot(shot.x, shot.y), p.gunOffset - inset, 1e-9);
    EXPECT_EQ(p.missileCounts[static_cast<size_t>(mine)], 0);
    EXPECT_EQ(p.selectedMissile, -1);
    const double x = shot.x;
    // Although the ship moved at 50 when it launched, the mine's first motor and steering step
    // leaves its x unchanged.
    shot.motorStep(*game);
    shot.steerAndMove(*game);
    EXPECT_DOUBLE_EQ(shot.x, x) << "a mine stops dead on its first step";
    // One clock unit before the 180000 mark the mine is still in the list; two units later
    // expireShots removes it.
    game->timing.gameClock += 180000.0 - 1.0;
    weapons_fire::expireShots(*game);
    EXPECT_EQ(shots().size(), 1u);
    game->timing.gameClock += 2.0;
    weapons_fire::expireShots(*game);
    EXPECT_TRUE(shots().empty());
}

// A press of the missile key that launches nothing says why in the message log, once; a
// press that launches says nothing.
TEST_F(WeaponsFireTest, AMissilePressThatLaunchesNothingSaysWhy) {
    // The game is put into space and run for one frame so that a key tap reaches the flight
    // controls.
    game->setGameState(kStateSpace);
    game->runFrame();
    setAsideTheWelcome();
    const int missile = weaponIndex("Standard Missile");
    const size_t slot = static_cast<size_t>(missile);
    // The key is read from the bindings rather than hard-coded, so a rebinding does not break the
    // test.
    const int key = (*game->bindings)[Bindings::FireSecondary].keyCode();
    const struct {
        const char* what;
        int missiles;
        double msSinceLaunch;
        std::string said;  // "" when a missile leaves
    } cases[] = {
        {"none on board", 0, 1e6, "No missiles on board."},
        {"one just launched", 3, 0, "The missile launcher is still reloading."},
        {"reloaded", 3, 1e6, ""},
    };
    const std::vector<std::string> refusals = {"No missiles on board.",
                                               "The missile launcher is still reloading."};
    for (const auto& c : cases) {
        Ship& p = player();
        p.missileCounts[slot] = c.missiles;
        p.selectedMissile = c.missiles > 0 ? missile : -1;
        // Launch time is set relative to the current clock: 0 means a launch this instant, 1e6
        // means long since reloaded.
        p.lastMissileFireTime = game->timing.gameClock - c.msSinceLaunch;
        // Messages are cleared so that the counts below see only this press.
        game->messages->clear();
        tap(key);
        const std::vector<std::string> texts = game->messages->texts();
        for (const std::string& refusal : refusals) {
            // Each refusal must appear exactly once when it is this case's message and never
            // otherwise, so the reloaded case expects neither.
            EXPECT_EQ(std::count(texts.begin(), texts.end(), refusal), refusal == c.said ? 1 : 0)
                << c.what << ": " << refusal;
        }
        // A missile is used up only when the press says nothing.
        EXPECT_EQ(player().missileCounts[slot], c.said.empty() ? c.missiles - 1 : c.missiles) << c.what;
    }
}

// A pirate's shot aimed at a ship 5000 away is placed right on the player; resolveHits must keep
// it flying and leave the player's hull and shields as they were.
TEST_F(WeaponsFireTest, ComputerShotPassesThroughEveryShipButItsTarget) {
    Ship& shooter = addShip(classIndex("Achilles"), kGovernmentPirate, 400, 0);
    Ship& target = addShip(classIndex("Achilles"), 0, 5000, 0);
    const int laser = weaponIndex("Standard Laser");
    auto shot = Shot::fire(*game, laser, player().x, player().y, 0, 0, 0, 0, target.handle, shooter.handle);
    shot->x = player().x;
    shot->y = player().y;
    game->space->addShot(std::move(shot));
    const double hull = player().hull + player().shields;
    weapons_fire::resolveHits(*game);
    EXPECT_EQ(shots().size(), 1u);
    EXPECT_DOUBLE_EQ(player().hull + player().shields, hull);
}

// The target flies for government 0 at the origin; the player's shot has no target handle, so it
// strikes whichever ship it touches.
TEST_F(WeaponsFireTest, PlayerShotStrikesTheFirstShipItTouchesAndCountsForThePilot) {
    Ship& target = addShip(classIndex("Achilles"), 0, 0, 0);
    const int laser = weaponIndex("Standard Laser");
    Ship& p = player();
    game->space->addShot(Shot::fire(*game, laser, 0, 0, 0, 0, 0, 0, ShipHandle{}, p.handle));
    shots().back()->x = target.x;
    shots().back()->y = target.y;
    const double before = target.shields + target.hull;
    weapons_fire::resolveHits(*game);
    // The pilot's fired and hit tallies are read only after the frame's events are delivered.
    game->deliverEvents();
    EXPECT_TRUE(shots().empty());
    EXPECT_LT(target.shields + target.hull, before);
    EXPECT_EQ(game->pilot->shotsFired, 1);
    EXPECT_EQ(game->pilot->shotsHit, 1);
    EXPECT_EQ(target.computerPilot.attitude, 1) << "the struck ship will fight back";
}

// What the consumers are told keeps the order things happened in within the frame.
TEST_F(WeaponsFireTest, AKillingShotReportsFireHitKillAndDeathInOrder) {
    // The target is left with almost no hull so that one laser hit destroys it.
    Ship& target = addShip(classIndex("Achilles"), kGovernmentMuterran, 0, 0);
    target.shields = 0.0;
    target.hull = 0.001;
    // The handle is copied before the hit, because the ship is destroyed by it.
    const ShipHandle flownBy = target.handle;
    // Draining the queue first leaves only the events this one shot causes.
    game->space->takeEvents();
    game->space->addShot(
        Shot::fire(*game, weaponIndex("Standard Laser"), 0, 0, 0, 0, 0, 0, ShipHandle{}, player().handle));
    shots().back()->x = target.x;
    shots().back()->y = target.y;
    weapons_fire::resolveHits(*game);
    const GameEvents events = game->space->takeEvents();
    std::vector<GameEventKind> kinds;
    for (const GameEvent& e : events) kinds.push_back(e.kind);
    EXPECT_EQ(kinds, (std::vector<GameEventKind>{GameEventKind::ShotFired, GameEventKind::ShipHit,
                                                 GameEventKind::ShipKilled, GameEventKind::ShipDestroyed}));
    for (const GameEvent& e : events) {
        // ShotFired is left out of the handle and government checks; the other three must name the
        // target.
        if (e.kind == GameEventKind::ShotFired) continue;
        EXPECT_EQ(e.ship, flownBy) << "every event names the ship by the handle it flew by";
        EXPECT_EQ(e.government, kGovernmentMuterran);
    }
}

// Over the wreck the player reads who fired the last shot: the ship by its name and class,
// a nameless one by its class, and the weapon alone when the shooter is gone already.
struct DeathCase {
    // Name given to the shooter; empty means a ship with no name.
    const char* shooterName;
    // Whether the shooter is destroyed before the shot lands.
    bool shooterGone;
    // The exact death message expected.
    const char* cause;
};

class DeathCauseTest : public WeaponsFireTest, public ::testing::WithParamInterface<DeathCase> {};

// The shot targets the player and is credited to the shooter; the player is left with almost no
// hull so the one hit is fatal.
TEST_P(DeathCauseTest, ThePlayersDeathNamesWhatFiredTheLastShot) {
    const DeathCase& c = GetParam();
    Ship& shooter = addShip(classIndex("Achilles"), kGovernmentPirate, 400, 0);
    shooter.name = c.shooterName;
    Ship& p = player();
    p.shields = 0.0;
    p.hull = 0.001;
    game->space->addShot(
        Shot::fire(*game, weaponIndex("Standard Laser"), 0, 0, 0, 0, 0, 0, p.handle, shooter.handle));
    shots().back()->x = p.x;
    shots().back()->y = p.y;
    // Destroying the shooter before resolveHits leaves only the weapon to name.
    if (c.shooterGone) game->space->destroyShip(shooter);
    EXPECT_EQ(game->space->playerDeathCause, "") << "nothing to say while the ship flies";
    weapons_fire::resolveHits(*game);
    EXPECT_TRUE(p.destroyed);
    EXPECT_EQ(game->space->playerDeathCause, c.cause);
}

INSTANTIATE_TEST_SUITE_P(Shooters, DeathCauseTest,
                         ::testing::Values(DeathCase{"Kell Varo", false,
                                                     "Destroyed by Kell Varo (Achilles)."},
                                           DeathCase{"", false, "Destroyed by an Achilles."},
                                           DeathCase{"Kell Varo", true, "Destroyed by a Standard Laser."}));

// Hits and expiries leave the list together at the end of their pass; the shots that fly on
// keep their order (and so their drawing order).
TEST_F(WeaponsFireTest, SpentShotsLeaveTogetherAndTheRestKeepTheirOrder) {
    Ship& target = addShip(classIndex("Achilles"), 0, 0, 0);
    // Huge hull and shields keep the target alive through all three hits.
    target.hull = target.shields = 1e9;
    const int laser = weaponIndex("Standard Laser");
    for (int i = 0; i < 6; ++i) {
        game->space->addShot(Shot::fire(*game, laser, 0, 0, 0, 0, 0, 0, ShipHandle{}, player().handle));
        shots().back()->x = i % 2 == 0 ? target.x : 3000.0 + i;
        shots().back()->y = target.y;
    }
    weapons_fire::resolveHits(*game);
    game->deliverEvents();
    ASSERT_EQ(shots().size(), 3u);
    // The three survivors keep their firing order: x = 3001 + 2i for i = 0, 1, 2.
    for (size_t i = 0; i < 3; ++i) EXPECT_DOUBLE_EQ(shots()[i]->x, 3001.0 + 2.0 * static_cast<double>(i));
    EXPECT_EQ(game->pilot->shotsHit, 3);
    // Expiring the middle survivor must close the gap without reordering, leaving 3001 then 3005.
    shots()[1]->expiry = -1.0;
    weapons_fire::expireShots(*game);
    ASSERT_EQ(shots().size(), 2u);
    EXPECT_DOUBLE_EQ(shots()[0]->x, 3001.0);
    EXPECT_DOUBLE_EQ(shots()[1]->x, 3005.0);
}

TEST_F(WeaponsFireTest, ShotMissesWhereTheShipHasNoPixels) {
    // A shot inside the frame's box but on its transparent corner does not strike.
    Ship& target = addShip(classIndex("Achilles"), 0, 0, 0);
    const int laser = weaponIndex("Standard Laser");
    auto shot = Shot::fire(*game, laser, 0, 0, 0, 0, 0, 0, ShipHandle{}, player().handle);
    // The 8 x 8 bolt overlaps the frame's top-left 2 x 2 pixels only.
    shot->x = target.x - target.width / 2 - 2;
    shot->y = target.y - target.height / 2 - 2;
    EXPECT_FALSE(target.hitBy(*shot));
    shot->x = target.x;
    shot->y = target.y;
    EXPECT_TRUE(target.hitBy(*shot));
    // A destroyed ship is never struck, even dead centre.
    target.destroyed = true;
    EXPECT_FALSE(target.hitBy(*shot));
}

}  // namespace
}  // namespace vantrell
