/*
 * Tests the desk that trades one stock slot for a pilot. Buying takes shares while the credits
 * cover the price, and selling pays out the shares held at the current price. Neither trades when
 * the price is zero or below. Each test sets the price, credits and shares directly, calls buy or
 * sell, and checks the count returned and the pilot's slot.
 */
#include <gtest/gtest.h>

#include "economy/ShareTrade.h"
#include "economy/Stock.h"
#include "galaxy/Governments.h"
#include "pilot/Pilot.h"

namespace vantrell {
namespace {

// The slot the desk is built for; the pilot's shares and shareCost are read at this index.
constexpr int kSlot = 4;

class ShareTradeTest : public ::testing::Test {
protected:
    Governments governments;
    Pilot pilot{governments};
    Stock stock;
    // Declared after stock and pilot, because members are built in declaration order and the desk
    // is given both.
    ShareTrade desk{stock, kSlot, pilot};
};

TEST_F(ShareTradeTest, BuyingStopsWhenTheNextShareCostsMoreThanTheCredits) {
    stock.price = 300.0;
    pilot.credits = 1000.0;
    // 1000 credits at 300 a share pay for three (900), leaving 100, which is short of a fourth;
    // the huge request is cut to 3.
    EXPECT_EQ(desk.buy(1000000000), 3);
    EXPECT_EQ(pilot.shares[kSlot], 3);
    EXPECT_DOUBLE_EQ(pilot.credits, 100.0);
    EXPECT_DOUBLE_EQ(pilot.shareCost[kSlot], 300.0);
}

TEST_F(ShareTradeTest, TheLatestPurchaseIsThePriceBoughtAt) {
    pilot.credits = 1000.0;
    stock.price = 300.0;
    desk.buy(1);
    stock.price = 100.0;
    desk.buy(1);
    EXPECT_DOUBLE_EQ(pilot.shareCost[kSlot], 100.0) << "not the average of 300 and 100";
    EXPECT_EQ(pilot.shares[kSlot], 2);
}

TEST_F(ShareTradeTest, SellingStopsWhenNothingIsLeftAndNeverMovesThePrice) {
    stock.price = 12.5;
    pilot.shares[kSlot] = 3;
    pilot.credits = 0.0;
    // Ten are asked for but only the three held are sold: 3 × 12.5 gives 37.5.
    EXPECT_EQ(desk.sell(10), 3);
    EXPECT_EQ(pilot.shares[kSlot], 0);
    EXPECT_DOUBLE_EQ(pilot.credits, 37.5);
    EXPECT_DOUBLE_EQ(stock.price, 12.5);
}

// A company whose value went below zero has no price to trade at: buying it would pay
// the pilot, selling it would cost.
TEST_F(ShareTradeTest, NoPriceAboveZeroMeansNoTrade) {
    for (const double price : {0.0, -4.0}) {
        stock.price = price;
        pilot.credits = 50.0;
        pilot.shares[kSlot] = 2;
        EXPECT_EQ(desk.buy(5), 0) << price;
        EXPECT_EQ(desk.sell(5), 0) << price;
        EXPECT_DOUBLE_EQ(pilot.credits, 50.0) << price;
        EXPECT_EQ(pilot.shares[kSlot], 2) << price;
    }
}

}  // namespace
}  // namespace vantrell
