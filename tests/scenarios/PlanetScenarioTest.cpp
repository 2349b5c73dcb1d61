/*
 * Two scenarios run prepared scripts through play(), which stops with the game's stderr when it
 * exits non-zero, then read the key/value dumps and screenshots those scripts wrote. The trade
 * test follows one load of goods from landing through buying and selling to take-off. The shipyard
 * test follows the state numbers through choosing, naming and paying for a ship, and samples
 * pixels of its screens.
 */
#include <cmath>
#include <string>

#include "ScenarioFixture.h"
#include "support/GameData.h"

namespace vantrell::scenario {
namespace {

constexpr double kShuttleHull = 300;
constexpr int kSpaceCar = 29;

class PlanetScenarioTest : public ScenarioTest {
protected:
    void play(const std::string& name) {
        const fs::path script = prepareScript(name);
        ASSERT_EQ(run("--script " + script.string()), 0) << read(out / "stderr");
    }
};

// EXPECT rather than ASSERT, so a missing key is reported by name before the conversion.
double number(std::map<std::string, std::string>& dump, const std::string& key) {
    EXPECT_TRUE(dump.count(key)) << key;
    return std::stod(dump[key]);
}

TEST_F(PlanetScenarioTest, TradeTheCheapestGoodsAtThePortAndTakeOff) {
    play("trade.script");

    auto landed = readDump(out / "landed.txt");
    EXPECT_EQ(landed["state"], "3");
    EXPECT_EQ(landed["landed.system"], "23");
    EXPECT_EQ(landed["landed.planet"], "0");
    EXPECT_EQ(landed["planet.name"], "Cassidarius Prime");
    for (int k = 0; k < 10; ++k) {
        EXPECT_GE(number(landed, "price.buy." + std::to_string(k)),
                  number(landed, "price.buy." + std::to_string(kSaxophones)))
            << "the script buys the cheapest goods";
    }
    const double credits = number(landed, "credits");
    const double unitPrice = number(landed, "price.buy.9");

    auto bought = readDump(out / "bought.txt");
    EXPECT_EQ(bought["state"], "4");
    EXPECT_EQ(bought["cargo.9"], "10");
    // The price climbs with each unit, yet ten units must cost within one credit of ten times the
    // landing price: at 20 a unit, 199 to 201 credits leave.
    EXPECT_NEAR(number(bought, "credits"), credits - 10 * unitPrice, 1.0);
    EXPECT_GT(number(bought, "price.factor.9"), number(landed, "price.factor.9"));

    auto sold = readDump(out / "sold.txt");
    EXPECT_EQ(sold["cargo.9"], "0");
    EXPECT_NEAR(number(sold, "credits"), credits, 1.0) << "selling at once gets the money back";
    // Both the credits and the price factor return to their landing values, the factor to within
    // 1e-9.
    EXPECT_NEAR(number(sold, "price.factor.9"), number(landed, "price.factor.9"), 1e-9);

    auto left = readDump(out / "left.txt");
    EXPECT_EQ(left["state"], "0");
    EXPECT_EQ(left["landed.planet"], "-1");
    EXPECT_EQ(left.count("price.buy.9"), 0u);
    // The ship must sit at y 330 exactly, with x strictly between 430 and 470, no sideways speed
    // and the full kShuttleHull.
    EXPECT_EQ(number(left, "player.y"), 330);
    EXPECT_GT(number(left, "player.x"), 330 + 100) << "off the planet's right edge";
    EXPECT_LT(number(left, "player.x"), 330 + 100 + 40);
    EXPECT_EQ(number(left, "player.vx"), 0);
    EXPECT_EQ(number(left, "player.hull"), kShuttleHull);
}

TEST_F(PlanetScenarioTest, BuyTheSpaceCarNameItAndArriveAtTheWeaponsShop) {
    play("shipyard.script");

    auto shipyard = readDump(out / "shipyard.txt");
    EXPECT_EQ(shipyard["state"], "9");
    EXPECT_EQ(shipyard["player.guns.6"], "1") << "the shuttle's laser";

    auto naming = readDump(out / "naming.txt");
    EXPECT_EQ(naming["state"], "19");
    EXPECT_EQ(naming["credits"], "15000") << "nothing is paid before the name";

    auto bought = readDump(out / "bought.txt");
    // From the 15,000 held while naming: 15,000 − 5,000 + 15,400 = 25,400.
    EXPECT_EQ(bought["state"], "11");
    EXPECT_EQ(bought["player.class"], std::to_string(kSpaceCar));
    EXPECT_EQ(bought["player.name"], "Star Hopper");
    EXPECT_EQ(bought.count("player.guns.6"), 0u) << "the laser went with the shuttle";
    EXPECT_EQ(bought["player.upgrades"], "");
    // 5,000 for the car less 0.7 x (20,000 for the shuttle + 2,000 for its laser).
    EXPECT_EQ(bought["credits"], "25400");

    constexpr uint32_t kPanelBlue = 0x3366ff, kGaugeTrack = 0x00002a;
    SDL_Surface* list = loadShot(out / "shipyard.png");
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(pixelAt(list, 300, 280), kPanelBlue) << "the Space Car's row is selected";
    SDL_FreeSurface(list);
    // Its top speed, 200, is two fifths of the fastest ship for sale.
    SDL_Surface* specs = loadShot(out / "specs.png");
    ASSERT_NE(specs, nullptr);
    // The speed gauge is filled at x 340 and bare at 360, so its bar ends between them.
    EXPECT_EQ(pixelAt(specs, 340, 253), kPanelBlue);
    EXPECT_EQ(pixelAt(specs, 360, 253), kGaugeTrack);
    SDL_FreeSurface(specs);
}

}  // namespace
}  // namespace vantrell::scenario
