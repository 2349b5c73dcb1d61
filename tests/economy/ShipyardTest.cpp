#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "LandedFixture.h"
#include "catalog/ShipCatalog.h"
#include "economy/ShipSpecsScreen.h"
#include "economy/Shipyard.h"
#include "support/GameData.h"

namespace vantrell {
namespace {

constexpr int kGovernmentRoboto = 3;
constexpr int kSpaceCar = 29;
constexpr int kGun = 6;
// Independent and Roboto classes up to tech level 9, in catalogue order.
const std::vector<int> kRobotoTech9 = {4, 7, 8, 9, 10, 11, 12, 13, 15, 16, 26, 27, 28, 29};

// Window positions (middles) of the shipyard's list rows and buttons, and the naming panel's.
constexpr int kRowX = 245, kFirstRowY = 88, kRowStep = 15;
constexpr int kBuyX = 225, kButtonsY = 547;
constexpr int kDoneX = 622;
constexpr int kSpecsX = 492;
constexpr int kAcceptX = 332, kCancelX = 475, kNameButtonsY = 337;

// The shipyard of a tech level 9 Roboto port, the player in the starting shuttle with its gun.
class ShipyardTest : public LandedFixture {
protected:
    void SetUp() override {
        LandedFixture::SetUp();
        if (HasFatalFailure()) return;
        game->galaxy->current().techLevel = 9;
        game->galaxy->current().government = kGovernmentRoboto;
        open(kStateShipyard);
    }
    void selectRow(int row) { click(kRowX, kFirstRowY + row * kRowStep); }
    int rowOf(int shipClass) const {
        return static_cast<int>(std::ranges::find(kRobotoTech9, shipClass) - kRobotoTech9.begin());
    }
    // Chooses a class in the shipyard and goes on to name it.
    void buy(int shipClass) {
        selectRow(rowOf(shipClass));
        click(kBuyX, kButtonsY);
        ASSERT_EQ(game->gameState(), kStateNameShip);
        game->runFrame();
    }
};

// Every row stands for its class: the specifications it opens show that class, and "Done"
// there comes back to the shipyard.
TEST_F(ShipyardTest, OffersIndependentAndOwnGovernmentClassesUpToTheTechLevel) {
    ASSERT_EQ(Shipyard::offers(*game), kRobotoTech9);
    for (int row = 0; row < static_cast<int>(kRobotoTech9.size()); ++row) {
        open(kStateShipyard);
        selectRow(row);
        click(kSpecsX, kButtonsY);
        ASSERT_EQ(game->gameState(), kStateShipSpecs);
        EXPECT_EQ(game->shipyard->inspectedClass, kRobotoTech9[row]);
        game->runFrame();
        click(kDoneX, kButtonsY);
        EXPECT_EQ(game->gameState(), kStateShipyard);
    }
}

TEST_F(ShipyardTest, TheShipAlreadyFlownCannotBeBought) {
    selectRow(rowOf(kShuttle));
    click(kBuyX, kButtonsY);
    EXPECT_EQ(game->gameState(), kStateShipyard);
    EXPECT_EQ(game->shipyard->chosenClass, Shipyard::kNoClass);
}

TEST_F(ShipyardTest, AShipDearerThanTheCreditsCannotBeBought) {
    game->pilot->credits = 100000;
    selectRow(rowOf(28));  // 115,000 less the shuttle's trade-in is within reach
    click(kBuyX, kButtonsY);
    EXPECT_EQ(game->gameState(), kStateNameShip);

    open(kStateShipyard);
    selectRow(rowOf(16));  // 150,000 less the trade-in is not
    click(kBuyX, kButtonsY);
    EXPECT_EQ(game->gameState(), kStateShipyard);
}

// The space car is worth less than the shuttle and its gun: the pilot is paid the difference,
// in full, once the name is accepted, and flies off into the weapons shop without the gun.
TEST_F(ShipyardTest, ACheaperShipIsPaidForWithTheTradeIn) {
    const Ship& old = player();
    ASSERT_EQ(old.gunCounts[kGun], 1);
    const double tradeIn = old.tradeInValue();
    const double cost = game->shipClasses->shipClass(kSpaceCar).price - tradeIn;
    ASSERT_LT(cost, 0.0);
    EXPECT_EQ(Shipyard::finalPrice(game->shipClasses->shipClass(kSpaceCar), old), static_cast<int>(cost));

    buy(kSpaceCar);
    EXPECT_EQ(game->pilot->credits, 15000.0) << "nothing is paid before the name";
    click(kAcceptX, kNameButtonsY);
    EXPECT_EQ(game->gameState(), kStateNameShip) << "a ship needs a name";

    type("Zip 9");
    click(kAcceptX, kNameButtonsY);

    ASSERT_EQ(game->gameState(), kStateWeapons);
    EXPECT_EQ(game->pilot->credits, 15000.0 - cost);
    const Ship& bought = player();
    EXPECT_EQ(bought.classIndex, kSpaceCar);
    EXPECT_EQ(bought.name, "Zip 9");
    EXPECT_EQ(std::ranges::count(bought.gunCounts, 0), static_cast<long>(bought.gunCounts.size()));
    EXPECT_EQ(bought.hull, bought.stats.maxHull);
    EXPECT_EQ(game->space->ships().front().get(), &bought);
}

TEST_F(ShipyardTest, EnterAcceptsTheNameAndCancelPaysNothing) {
    const Ship* old = &player();
    buy(kSpaceCar);
    type("Rover");
    click(kCancelX, kNameButtonsY);
    EXPECT_EQ(game->gameState(), kStateShipyard);
    EXPECT_EQ(game->pilot->credits, 15000.0);
    EXPECT_EQ(&player(), old);
    EXPECT_EQ(player().classIndex, kShuttle);

    game->pilot->credits = 1e6;
    buy(12);
    type("Abcdefghijklmnopq");
    holdKey(kKeyEnter, true);
    game->runFrame();
    holdKey(kKeyEnter, false);
    game->runFrame();
    ASSERT_EQ(game->gameState(), kStateWeapons);
    EXPECT_EQ(player().name, "Abcdefghijklmno") << "names stop at fifteen characters";
    EXPECT_EQ(player().classIndex, 12);
}

// The scale is the best of the classes any shipyard sells: that class fills its bar, and no
// sold class overflows one.
TEST_F(ShipyardTest, EachSpecificationBarIsFullForTheBestSoldClass) {
    const ShipCatalog& catalog = *game->shipClasses;
    for (int row = 0; row < ShipSpecsScreen::kRowCount; ++row) {
        double best = 0.0;
        for (int i = 0; i < catalog.count(); ++i) {
            if (catalog.shipClass(i).techLevel > ShipSpecsScreen::kHighestSoldTechLevel) continue;
            const double fraction = ShipSpecsScreen::gaugeFraction(catalog, i, row);
            EXPECT_LE(fraction, 1.0) << "row " << row << " class " << i;
            best = std::max(best, fraction);
        }
        EXPECT_EQ(best, 1.0) << "row " << row;
    }
    // The heaviest sold hull sets the mass scale; the shuttle is a small fraction of it.
    EXPECT_DOUBLE_EQ(ShipSpecsScreen::gaugeFraction(catalog, kShuttle, 0), 15.0 / 250.0);
}

// The rows' values are the inspected class's catalogue figures (the small recovery and
// recharge fractions read as percentages), and beside each the difference from the player's
// own class: green where the inspected class is better, red where worse (a heavier hull is
// worse), nothing where the two are equal.
TEST_F(ShipyardTest, SpecificationsShowEachFigureAndItsDifferenceFromTheOwnShip) {
    constexpr int kT5000 = 9;
    selectRow(rowOf(kT5000));
    click(kSpecsX, kButtonsY);
    auto& specs = installFreshScreen<ShipSpecsScreen>(kStateShipSpecs, *game->shipyard);
    game->runFrame();
    struct Case {
        int row;
        const char* value;
        const char* difference;
        Colour colour;
    };
    // T-5000 Transport against the starting Personal Shuttle.
    const Case cases[] = {
        {0, "25", "+10", colourRed},                 // mass 25 against 15
        {1, "160", "-173.33", colourRed},            // 4000 / 25 against 5000 / 15
        {3, "100", "-33.33", colourRed},             // 2500 / 25 against 2000 / 15
        {5, "700", "+600", colourGreen},             // shields
        {6, "0.53 %/s", "-0.18", colourRed},         // 8 / 1500 against 5 / 700
        {7, "100", "", colourRed},                   // the same energy
        {8, "30 %/s", "+25", colourGreen},           // 30 / 100 against 5 / 100
        {11, "3", "+3", colourGreen},                // turrets
        {14, "200", "+170", colourGreen},            // cargo
    };
    for (const Case& c : cases) {
        EXPECT_EQ(specs.valueLabel(c.row).text(), c.value) << "row " << c.row;
        EXPECT_EQ(specs.differenceLabel(c.row).text(), c.difference) << "row " << c.row;
        if (*c.difference) {
            EXPECT_EQ(specs.differenceLabel(c.row).colour(), c.colour) << "row " << c.row;
        }
    }
}

}  // namespace
}  // namespace vantrell
