/*
 * Checks how balances are written and kept within bounds, and how they map to milestones and
 * rooms. The cases sit on the edges between bands and brackets, where rounding or a wrong
 * comparison would show.
 */
#include "record/amount_text.h"

#include <cmath>
#include <limits>

#include <gmock/gmock.h>

#include "record/currencies.h"
#include "record/rooms.h"

namespace record {
namespace {

TEST(AmountText, ShortensByBandAndCutsDecimals) {
    // The band is chosen before rounding: 999999.999 is below a million, so it rounds to 1,000,000
    // without an M. From a million on, decimals are cut, so 999999999 stays 999.99M. 1150000
    // guards against 1.15 * 100 coming out just under 115 and being cut to 1.14M. Letter pairs run
    // from aa at 1e15 to zz at 1e90, and the sign is dropped.
    const std::pair<double, const char*> cases[] = {
        {0, "0"},
        {0.4, "0"},
        {30000, "30,000"},
        {999.5, "1,000"},
        {999999.4, "999,999"},
        {999999.999, "1,000,000"},
        {1234567, "1.23M"},
        {-1234567, "1.23M"},
        {1150000, "1.15M"},
        {999999999, "999.99M"},
        {1.2345678901e10, "12.34B"},
        {5e12, "5.00T"},
        {1e15, "1.00aa"},
        {2.5e16, "25.00aa"},
        {1.23456789e23, "123.45cc"},
        {1e24, "1.00dd"},
        {Room(30).price, "3.00ff"},
        {9.99e92, "999.00zz"},
        {1e93, "1.00ᴇ93"},
        {1e300, "1.00ᴇ300"},
        {INFINITY, "1.00ᴇ300"},
        {NAN, "0"},
    };
    for (const auto& [value, text] : cases) EXPECT_EQ(CurrencyType(value), text) << value;
}

TEST(AmountText, WritesWholeAndPlainNumbers) {
    EXPECT_EQ(GroupedNumber(-1234567.5), "-1,234,568");
    // A value that rounds to zero must not keep its minus sign.
    EXPECT_EQ(GroupedNumber(-0.2), "0");
    EXPECT_EQ(PlainNumber(30000), "30000");
    EXPECT_EQ(PlainNumber(1.5e20), "1.5E+20");
}

TEST(Currencies, StayWithinTheirBounds) {
    EXPECT_EQ(AddCurrency(100, -250), 0);
    EXPECT_EQ(AddCurrency(9e299, 2e299), kCoinLimit);
    EXPECT_EQ(AddCurrency(5, NAN), 0);
    // A plain int sum would overflow here, which is undefined behaviour.
    EXPECT_EQ(AddSaturating(std::numeric_limits<int>::max() - 1, 200), std::numeric_limits<int>::max());
}

TEST(Currencies, NameEachMilestonePassed) {
    // The names come in text order, not by size, so 1e6 precedes 5e4. A milestone reached exactly
    // counts as passed.
    EXPECT_THAT(CoinMilestones(30000, 1e6), testing::ElementsAre("1e5", "1e6", "5e4", "5e5"));
    EXPECT_THAT(CoinMilestones(30000, 60000), testing::ElementsAre("5e4"));
    EXPECT_THAT(CoinMilestones(1e6, 60000), testing::IsEmpty());
}

TEST(Rooms, EachBalanceBelongsToOneBracket) {
    EXPECT_EQ(Room(2).price, 300);
    EXPECT_EQ(Room(2).condition, 50000);
    EXPECT_EQ(CurrentLevel(0), 1);
    EXPECT_EQ(CurrentLevel(kCoinLimit), kRooms);
    for (const LevelInfo& room : GetLevelInfo()) {
        EXPECT_EQ(CurrentLevel(room.condition), room.levelID);
        // The largest double below a room's threshold must still fall in the room before; level 1
        // has none before it.
        EXPECT_EQ(CurrentLevel(std::nextafter(room.condition, 0)), std::max(1, room.levelID - 1));
    }
}

}  // namespace
}  // namespace record
