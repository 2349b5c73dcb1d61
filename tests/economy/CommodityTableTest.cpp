/*
 * Checks the commodity table's lookups by index, its inverse-distance price, and the per-system
 * multiplier table. Each index outside the goods gives a sentinel, and each multiplier outside the
 * table gives 1.0. Prices are compared exactly, because saved games depend on these base values.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "economy/CommodityTable.h"
#include "economy/SystemMultipliers.h"

namespace vantrell {
namespace {

TEST(CommodityTableTest, IndexOutsideTheTableGivesTheSentinels) {
    const CommodityTable table;
    // -1 and 10 lie one step outside the ten goods, on either side.
    for (int k : {-1, 10}) {
        EXPECT_EQ(table.name(k), "Error") << k;
        EXPECT_EQ(table.imageFile(k), "Error") << k;
        EXPECT_EQ(table.basePrice(k), -1.0) << k;
    }
    EXPECT_EQ(table.name(3), "Molecular Deboogliarizors");
    EXPECT_EQ(table.imageFile(9), "sax.jpg");
    EXPECT_EQ(table.basePrice(2), 1000.0);
}

struct PriceAtPoint {
    const char* what;
    int k;
    double x, y;
    double expected;  // worked out independently, summing sources in table order
};

// Exact equality: the same operations in the same order give the same bits every start, and
// a saved pilot's prices are compared with these bases.
TEST(CommodityTableTest, InverseDistancePriceIsExact) {
    // Each expected value is compared bit for bit, so any change to the order of summation breaks
    // these cases even if the price barely moves.
    const PriceAtPoint cases[] = {
        {"on a corner source (distance 0 counts as 5)", 2, 0, 0, 1.3868101926684053},
        {"on an inner source", 5, 189, 186, 2.864448750000621},
        {"one unit off that source, still inside the clamp", 5, 190, 186, 2.86438365601058},
        {"the middle of the map", 2, 325, 225, 0.975},
    };
    const CommodityTable table;
    for (const PriceAtPoint& c : cases) {
        const double price = table.inverseDistancePrice(c.k, c.x, c.y);
        EXPECT_TRUE(std::isfinite(price)) << c.what;
        EXPECT_EQ(price, c.expected) << c.what;
    }
}

TEST(CommodityTableTest, MultiplierTableHoldsItsTellingRows) {
    struct Row {
        int system;
        double values[10];
    };
    const Row rows[] = {
        {0, {1.018, 1.018, 0.999, 1.027, 1.188, 1.112, 1.198, 1.280, 1.233, 0.875}},
        {1, {1.174, 0.830, 1.011, 0.878, 0.737, 1.123, 1.032, 0.774, 0.984, 0.790}},
        {23, {1.042, 1.194, 0.791, 1.150, 0.918, 0.957, 1.266, 1.276, 1.242, 0.928}},
        {99, {1.111, 0.908, 0.930, 0.852, 0.760, 1.129, 1.007, 0.715, 1.126, 0.962}},
    };
    for (const Row& row : rows) {
        for (int k = 0; k < 10; ++k) {
            // The rows are given to three decimals, so a tolerance of half a thousandth is the
            // finest that every stored value meets.
            EXPECT_NEAR(CommodityTable::systemMultiplier(row.system, k), row.values[k], 0.0005)
                << "system " << row.system << " commodity " << k;
        }
    }
    // These three are checked at full stored precision, so a rounded table cannot pass.
    EXPECT_EQ(CommodityTable::systemMultiplier(0, 0), 1.01777599325);
    EXPECT_EQ(CommodityTable::systemMultiplier(0, 1), 1.01820807297);
    EXPECT_EQ(CommodityTable::systemMultiplier(0, 2), 0.999045125365);
}

TEST(CommodityTableTest, MultipliersStayInRangeAndOutsideTheTableAreOne) {
    // Every stored multiplier, in every row and column, stays within ±30 % of 1.
    for (const auto& row : kSystemMultipliers) {
        for (double m : row) {
            EXPECT_GE(m, 0.7);
            EXPECT_LE(m, 1.3);
        }
    }
    // Systems -1 and 120 fall outside the rows, and commodity 12 falls outside the columns, so
    // each reads as a neutral 1.0.
    EXPECT_EQ(CommodityTable::systemMultiplier(-1, 0), 1.0);
    EXPECT_EQ(CommodityTable::systemMultiplier(120, 0), 1.0);
    EXPECT_EQ(CommodityTable::systemMultiplier(5, 12), 1.0);
    // Row 119 and column 11 still lie inside the table even though only ten goods are traded, so
    // this pair reads a stored value.
    EXPECT_NE(CommodityTable::systemMultiplier(119, 11), 1.0);
}

}  // namespace
}  // namespace vantrell
