#include "FlightFixture.h"
#include "galaxy/Galaxy.h"
#include "media/Bindings.h"
#include "media/InputManager.h"
#include "support/GameData.h"

namespace vantrell {
namespace {

// M in flight opens the galaxy map to plan, unless a binding has taken the key.
class PlanFromFlightTest : public FlightFixture {
protected:
    void SetUp() override {
        FlightFixture::SetUp();
        if (HasFatalFailure()) return;
        game->moves.enterSystem(kStartSystem);
        game->setGameState(kStateSpace);
        game->runFrame();
        setAsideTheWelcome();
    }
    // M tapped, then the frames that see it pressed and released.
    void tapM() {
        kit.setKey(game->input->kitKeyFor(kKeyM), true);
        kit.setKey(game->input->kitKeyFor(kKeyM), false);
        game->runFrame();
        game->runFrame();
        game->runFrame();
    }
};

TEST_F(PlanFromFlightTest, MOpensTheMapToPlanAndItsBackButtonReturnsToFlight) {
    tapM();
    EXPECT_EQ(game->gameState(), kStateGalaxyMap);
    EXPECT_TRUE(game->galaxy->mapPlanMode);
    game->galaxy->planRouteTo(35);
    tapM();
    EXPECT_EQ(game->gameState(), kStateSpace);
    EXPECT_FALSE(game->galaxy->mapPlanMode);
    EXPECT_EQ(game->galaxy->route, (std::vector<int>{kStartSystem, 35}));
    EXPECT_EQ(game->galaxy->currentSystem, kStartSystem);
    // The map let go of the planets' pictures; flight shows them again.
    for (const auto& planet : game->galaxy->current().planets) EXPECT_NE(planet->picture, nullptr);
}

TEST_F(PlanFromFlightTest, MBoundToAnActionIsLeftToTheAction) {
    (*game->bindings)[Bindings::Transporter].setKey(kKeyM);
    tapM();
    EXPECT_EQ(game->gameState(), kStateSpace);
}

}  // namespace
}  // namespace vantrell
