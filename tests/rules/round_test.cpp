/*
 * A Round is played through its public moves, from the sorted deal to the result. Play and Pass
 * return whether the move was accepted, CurrentTurn shows whose turn it is and what must be
 * beaten, and Result stays empty until a hand has run out.
 */
#include "rules/round.h"

#include <gtest/gtest.h>

#include "card_support/card_text.h"

namespace rules {
namespace {

using enum HandOrder;

Round Dealt(const char* south, const char* east, const char* north, const char* west) {
    // PerSeat lists East, West, North, South, whereas the parameters follow the turns from South;
    // mixing them up would give hands to the wrong seats.
    return Round(PerSeat<Hand>{{Cards(east), Cards(west), Cards(north), Cards(south)}});
}

TEST(Round, SortsTheHandsAndLetsTheLowestCardOpen) {
    const Round round = Dealt("9d 4a 9a", "5a", "Kd 3a Ka", "6a");
    EXPECT_EQ(Text(round.Hands()[South]), "4a 9a 9d");
    EXPECT_EQ(Text(round.Hands()[North]), "3a Kd Ka");
    EXPECT_EQ(round.CurrentTurn(), (Turn{North, Null, kOpening}));
    // The second seat is Null when North opens, but South itself when South does.
    EXPECT_EQ(Dealt("3a", "4a", "5a", "6a").CurrentTurn(), (Turn{South, South, kOpening}));
}

TEST(Round, RefusesIllegalMovesWithoutAnyChange) {
    Round round = Dealt("3a 4a", "3b", "5a", "6a");
    const Round before = round;
    EXPECT_FALSE(round.Pass());
    // In turn these lack cards, lack 3a, form no play, use East's 3b, and name one card twice.
    for (const char* cards : {"", "4a", "3a 4a", "3a 3b", "3a 3a"})
        EXPECT_FALSE(round.Play(Cards(cards))) << cards;
    EXPECT_EQ(round.Hands(), before.Hands());
    EXPECT_EQ(round.CurrentTurn(), before.CurrentTurn());
    EXPECT_FALSE(Round().Play(Cards("3a")));
}

TEST(Round, ThreePassesGiveAFreeLeadAndAnEmptyHandEndsIt) {
    Round round = Dealt("3a 4a", "5a 2a 2b", "6a", "7a");
    ASSERT_TRUE(round.Play(Cards("3a")));
    ASSERT_TRUE(round.Play(Cards("5a")));
    for (HandOrder seat : {North, West, South}) {
        // The last player and the table stay the same through the passes; just the seat moves on.
        EXPECT_EQ(round.CurrentTurn(), (Turn{seat, East, TableOf("5a")}));
        ASSERT_TRUE(round.Pass());
    }
    EXPECT_EQ(round.CurrentTurn(), (Turn{East, East, kFreeLead}));
    // Whoever has the free lead must play, so East cannot pass here.
    EXPECT_FALSE(round.Pass());
    EXPECT_FALSE(round.Result());

    ASSERT_TRUE(round.Play(Cards("2a 2b")));
    const RoundResult result = round.Result().value();
    EXPECT_EQ(result.winner, East);
    // Each of the final twos doubles, hence 4.
    EXPECT_EQ(result.winnerMultiplier, WinnerMultiplier{.lastIsTwo = 4});
    EXPECT_EQ(result.loserMultipliers[East], LoserMultiplier{});
    EXPECT_EQ(result.loserMultipliers[South], (LoserMultiplier{1, 1, 1, 1, 1}));
    // The winner's entry shows the cards of the final play, not an empty hand.
    EXPECT_EQ(Text(result.hands[East]), "2a 2b");
    EXPECT_FALSE(round.Pass());
}

}  // namespace
}  // namespace rules
