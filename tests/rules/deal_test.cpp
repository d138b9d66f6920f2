/*
 * Dealing is checked from the choice of a favoured seat to the finished hands. ThresholdsOfRoom
 * turns a room into two win rates, FavouredSeat compares the player's rate with them, and Dealer
 * or DealHands then leans the high cards towards the seat chosen. Fixed draws make single steps
 * exact, and a seeded generator makes the averages repeatable.
 */
#include "rules/deal.h"

#include <set>

#include <gtest/gtest.h>

#include "card_support/card_text.h"
#include "card_support/fixed_draw.h"
#include "rules/seeded_random.h"

namespace rules {
namespace {

using enum HandOrder;

TEST(Deal, ThresholdsKeepTheirSinglePrecisionRounding) {
    // The comparisons are exact on purpose. In room 10 a rate of 40 lies just above 39.999992 and
    // favours nobody, where a low threshold of exactly 40 would favour South.
    const struct {
        int room;
        float low;
        float high;
    } cases[] = {{1, 70, 100},
                 {10, 39.999992f, 69.999992f},
                 {20, 20, 50},
                 {26, 20, 50},
                 {280, 0x1.4p-16f, 30.000019f}};
    for (const auto& c : cases) {
        EXPECT_EQ(ThresholdsOfRoom(c.room).low, c.low) << c.room;
        EXPECT_EQ(ThresholdsOfRoom(c.room).high, c.high) << c.room;
    }
}

TEST(Deal, FavoursASeatByRoomAndWinRate) {
    FixedDraw random(1);
    const auto favoured = [&](int room, int winsOfTwenty) {
        return FavouredSeat(room, static_cast<float>(winsOfTwenty) / 20.0f * 100.0f, random);
    };
    for (int room = 1; room <= 280; ++room) EXPECT_EQ(favoured(room, 0), South) << room;
    // Both bounds are inclusive: 14 wins of 20 make 70, equal to the low threshold of room 1, and
    // 20 wins make 100, equal to the high one.
    EXPECT_EQ(favoured(1, 14), South);
    EXPECT_EQ(favoured(1, 15), Null);
    EXPECT_EQ(favoured(1, 19), Null);
    EXPECT_EQ(favoured(1, 20), North);
    EXPECT_EQ(favoured(10, 8), Null);
    for (int room = 30; room <= 280; room += 5) {
        EXPECT_EQ(favoured(room, 1), Null) << room;
        // Six wins make about 30 percent. The high threshold creeps up by rounding, to 30.000019
        // in room 280, so the same rate stops reaching it after room 160.
        EXPECT_EQ(favoured(room, 6), room <= 160 ? North : Null) << room;
        EXPECT_EQ(favoured(room, 7), North) << room;
    }
}

TEST(Deal, GoesRoundFromSouthAndGivesOutTheWholeDeckEvenWhenHighCardsRunOut) {
    // Drawing 49 takes a high card whenever there is one, and takes from the top of the deck.
    FixedDraw random(49);
    Dealer dealer(West);
    std::set<CardCode> seen;
    for (int card = 0; card < kDeckSize; ++card) {
        ASSERT_FALSE(dealer.Finished());
        const DealtCard dealt = dealer.DealCard(random);
        EXPECT_EQ(dealt.seat, kSeats[card % kSeatCount]);
        // Card 5, for example, goes to seat 5 % 4 = 1 and is that seat's card 5 / 4 = 1.
        EXPECT_EQ(dealer.Hands()[dealt.seat][card / kSeatCount], dealt.card);
        seen.insert(dealt.card);
    }
    EXPECT_TRUE(dealer.Finished());
    EXPECT_EQ(seen.size(), 52u);
}

TEST(Deal, OnlyAFavouredSeatGetsMoreThanItsShareOfHighCards) {
    const auto meanHighCards = [](HandOrder favoured) {
        constexpr int kDeals = 500;
        SeededRandom random(3);
        double total = 0;
        for (int deal = 0; deal < kDeals; ++deal) {
            total += std::ranges::count_if(DealHands(random, favoured)[East],
                                           [](CardCode card) { return card.value >= kTen; });
        }
        return total / kDeals;
    };
    // Six values from ten up give 24 high cards in 52, so an even share of 13 cards holds 6. What
    // a favoured South gains, the others lose.
    EXPECT_NEAR(meanHighCards(Null), 6, 0.3);
    EXPECT_GT(meanHighCards(East), 8);
    EXPECT_LT(meanHighCards(South), 5.5);
}

}  // namespace
}  // namespace rules
