/*
 * Drives the mission board with clicks and keys, as a player would. Offers last for one stay on a
 * planet, are cleared on leaving and are drawn afresh at the next landing. The selected row shows
 * its briefing and its distance in links. Accept compares the offer's tons with the free hold,
 * counting both goods and the cargo of running deliveries. Viewing the map and coming back keeps
 * the selection, and Done sets it back to the first row.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "MissionScreensFixture.h"
#include "galaxy/Galaxy.h"
#include "media/InputManager.h"
#include "missions/MissionBoardScreen.h"

namespace vantrell {
namespace {

// Screen positions of the hub's Leave Planet button and the galaxy map's Back button.
constexpr int kLeaveX = 565, kLeaveY = 537;  // "Leave Planet" on the hub
constexpr int kMapBackX = 100, kMapBackY = 37;

class MissionBoardScreenTest : public MissionScreensFixture {
protected:
    // Briefings in row order serve as the board's identity, so two lists are compared by content
    // and order.
    std::vector<std::string> briefings() {
        std::vector<std::string> all;
        for (int row = 0; row < board().offerCount(); ++row) all.push_back(board().offer(row).briefing);
        return all;
    }
    // Reads the last running mission, since an accepted offer is appended at the end.
    std::string lastAccepted() { return missions().civilianRecord(missions().civilianCount() - 1).briefing; }
};

TEST_F(MissionBoardScreenTest, OffersLastTheStayAndAreDrawnAfreshAfterLeaving) {
    emptyHold();
    open(kStateMissionBoard);
    std::vector<std::string> offered = briefings();
    ASSERT_GE(offered.size(), 3u);

    clickOffer(1);
    clickAccept();
    ASSERT_EQ(missions().civilianCount(), 1);
    EXPECT_EQ(lastAccepted(), offered[1]);
    // Drops the accepted row from the expected list, leaving the others in their order.
    offered.erase(offered.begin() + 1);
    EXPECT_EQ(briefings(), offered) << "the accepted offer leaves, the others keep their order";

    clickBoardDone();
    EXPECT_EQ(game->gameState(), kStatePlanet);
    open(kStateMissionBoard);
    EXPECT_EQ(briefings(), offered) << "reopened during the same stay";

    open(kStatePlanet);
    click(kLeaveX, kLeaveY);
    ASSERT_EQ(game->gameState(), kStateSpace);
    // Leaving the planet empties the board.
    EXPECT_EQ(board().offerCount(), 0);

    // Once a landing candidate is set, reopening the hub and the board draws new offers, which
    // must differ from the ones kept during the last stay.
    game->space->landingCandidate = 0;
    open(kStatePlanet);
    open(kStateMissionBoard);
    ASSERT_GT(board().offerCount(), 0);
    EXPECT_NE(briefings(), offered);
}

TEST_F(MissionBoardScreenTest, TheSelectedOfferShowsItsBriefingAndDistance) {
    emptyHold();
    open(kStateMissionBoard);
    ASSERT_GE(board().offerCount(), 3);
    // The screen is read directly to get the text it shows for the selected row.
    const auto& screen = static_cast<const MissionBoardScreen&>(*game->screens.screen(kStateMissionBoard));
    for (int row : {0, 2}) {
        // Row 0 is selected on opening, so only row 2 needs a click.
        if (row > 0) clickOffer(row);
        const CivilianMission& offer = board().offer(row);
        EXPECT_EQ(screen.briefingShown(), offer.briefing) << row;
        EXPECT_EQ(screen.distanceCaption(), "Distance to " + game->galaxy->system(offer.toSystem).name);
        EXPECT_EQ(screen.distanceShown(), std::to_string(offer.jumps) + " links");
    }
}

TEST_F(MissionBoardScreenTest, AcceptNeedsRoomInTheHoldForTheOffersCargo) {
    struct Case {
        const char* what;
        int goods;         // tons of goods in the shuttle's 30-ton hold
        int runningCargo;  // tons of an accepted delivery, 0 for none
        int offeredTons;   // -1 offers a bounty hunt, which carries nothing
        bool accepted;
        const char* said;  // the line a refused Accept shows; none when accepted
    };
    // Free space is 30 tons minus goods minus running mission cargo. With 10 tons of goods and a
    // 6-ton delivery, 30 − 16 = 14 tons are free, exactly enough for 14. A hunt is accepted even
    // with a full hold.
    const Case cases[] = {
        {"30 tons with 29 free", 1, 0, 30, false,
         "This mission needs 30 tons of free hold space; you have 29."},
        {"30 tons with 30 free", 0, 0, 30, true, ""},
        {"mission cargo takes room too", 0, 6, 25, false,
         "This mission needs 25 tons of free hold space; you have 24."},
        {"mission cargo and goods just leave room", 10, 6, 14, true, ""},
        {"a hunt needs no room", 30, 0, -1, true, ""},
    };
    for (const Case& c : cases) {
        // Clears the notice so that a line left from the previous case is not read as this case's
        // refusal.
        game->notice.show("");
        emptyHold();
        game->pilot->cargo[2] = c.goods;
        if (c.runningCargo > 0) missions().addCivilian(delivery(c.runningCargo, "Running"));
        const int running = missions().civilianCount();
        // The board holds only this one offer, so the first row selected on opening is the offered
        // one.
        board().clearBoard();
        board().offers.push_back(c.offeredTons < 0 ? bounty("Offered") : delivery(c.offeredTons, "Offered"));
        open(kStatePlanet);
        open(kStateMissionBoard);
        clickAccept();
        EXPECT_EQ(missions().civilianCount(), running + (c.accepted ? 1 : 0)) << c.what;
        EXPECT_EQ(board().offerCount(), c.accepted ? 0 : 1) << c.what;
        EXPECT_EQ(game->notice.text(), c.said) << c.what;
    }
}

TEST_F(MissionBoardScreenTest, TheMapShowsTheDestinationAndBackKeepsTheRowUntilDone) {
    emptyHold();
    open(kStateMissionBoard);
    ASSERT_GE(board().offerCount(), 5);
    const std::vector<std::string> offered = briefings();

    clickOffer(3);
    // M opens the galaxy map in mission mode, marking the destination of the selected row.
    pressKey(kKeyM);
    ASSERT_EQ(game->gameState(), kStateGalaxyMap);
    EXPECT_TRUE(game->galaxy->mapMissionMode);
    EXPECT_EQ(game->galaxy->mapMarkedSystem, board().offer(3).toSystem);

    click(kMapBackX, kMapBackY);
    ASSERT_EQ(game->gameState(), kStateMissionBoard);
    EXPECT_EQ(briefings(), offered);
    clickAccept();
    EXPECT_EQ(lastAccepted(), offered[3]) << "the row viewed on the map is still selected";

    clickBoardDone();
    missions().removeAllCivilian();  // room in the hold for whichever offer is first
    open(kStateMissionBoard);
    clickAccept();
    ASSERT_EQ(missions().civilianCount(), 1);
    EXPECT_EQ(lastAccepted(), offered[0]) << "after Done the first row is selected again";
}

}  // namespace
}  // namespace vantrell
