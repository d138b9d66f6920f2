/*
 * The money side of a finished round is followed from cards to payments. LoserCheck and
 * WinnerCheck turn cards into factors, GameOverCalculation applies them to an amount, and Settle
 * limits each loser's payment to the balance and credits the winner. Expected sums are exact, down
 * to single-precision traces in the commission.
 */
#include "rules/payments.h"

#include <gtest/gtest.h>

#include "card_support/card_text.h"
#include "rules/indexed_hand.h"

namespace rules {
namespace {

using enum HandOrder;

constexpr PerSeat<double> kRich{{1e12, 1e12, 1e12, 1e12}};

LoserMultiplier Loser(const char* cards) {
    return LoserCheck(IndexedHand(Cards(cards)));
}

TEST(Multipliers, OfALoserFollowTheCardsLeft) {
    // The factors follow ten cards left, twos, four of a kind and straight flush; the last number
    // is the card count. Each two doubles, so four make 16, but they count as four of a kind just
    // with a fifth card beside them.
    const std::pair<const char*, LoserMultiplier> cases[] = {
        {"3a 3b 4a 4b 5a 5b 9a 9b Ka", {1, 1, 1, 1, 9}},
        {"3a 3b 4a 4b 5a 5b 9a 9b Ka 2b", {2, 2, 1, 1, 10}},
        {"2a 2b 2c 2d", {1, 16, 1, 1, 4}},
        {"3a 2a 2b 2c 2d", {1, 16, 2, 1, 5}},
        {"3c 4c 5c Ac 2c", {1, 2, 1, 2, 5}},
        {"Jc Qc Kc Ac 2c", {1, 2, 1, 1, 5}},
    };
    for (const auto& [cards, factors] : cases) EXPECT_EQ(Loser(cards), factors) << cards;
}

TEST(Multipliers, OfTheFinalPlayRaiseEveryPayment) {
    const struct {
        const char* play;
        WinnerMultiplier factors;
        double times;
    } cases[] = {
        {"3a 4a 5a 6a 7b", {.lastIsStraight = 2}, 1},
        {"3a 3b 2a 2b 2c", {.lastIsTwo = 8, .lastIsFullHouse = 2}, 8},
        {"3a 3b 3c 3d 4a", {.lastIsFoak = 2}, 2},
        {"3a 4a 5a 6a 2a", {.lastIsTwo = 2, .lastIsSF = 2, .lastIsStraight = 2}, 4},
        {"3a 4b 5c 6d 7a 8b 9c Td Ja Qb Kc Ad 2a", {.lastIsTwo = 2, .lastIsDragon = 2}, 8},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(WinnerCheck(Cards(c.play), TableOf(c.play).kind), c.factors) << c.play;
        // The loser's straight flush doubles 10 to 20. The straight and full house factors do not
        // raise the payment, while the dragon raises it by 4: with the final two that makes 8.
        EXPECT_EQ(GameOverCalculation(10, Loser("4d 5d 6d 7d 8d"), c.factors), 20 * c.times) << c.play;
    }
}

TEST(Settle, LosersPayByTheirFactorsButNeverMoreThanTheyOwn) {
    RoundResult result{.winner = North};
    result.loserMultipliers[South] = Loser("3a 3b 4a 4b 6a 6b 9a 9b 2a 2b");
    result.loserMultipliers[West] = Loser("5a 5b 5c 5d Ka");
    result.loserMultipliers[East] = Loser("7a 7b 8a Qa Qb");
    Stakes stakes{.pricePerCard = 30, .balances = kRich};

    PerSeat<double> scores = Settle(result, stakes);
    // Ten cards at 30 make 300, doubled for the ten cards and twice more for the twos: 2,400.
    EXPECT_EQ(scores[South], -2400);
    EXPECT_EQ(scores[West], -300);
    EXPECT_EQ(scores[East], -150);
    // The losers pay 2,850. The tenth held back is a single-precision 0.1, slightly too large, so
    // a winner other than South gets a little under 2,565, unrounded.
    EXPECT_EQ(scores[North], 2564.999995753169);

    // Clearing the balances leaves South with 100 and the others with nothing, so North can
    // collect no more than 100.
    stakes.balances = {};
    stakes.balances[South] = 100;
    scores = Settle(result, stakes);
    EXPECT_EQ(scores[South], -100);
    EXPECT_EQ(scores[West], 0);
    EXPECT_EQ(scores[North], 89.99999985098839);
}

TEST(Settle, ThePersonsBonusAndCommissionAreRoundedHalfToEven) {
    const struct {
        // With one card left and no factor, West pays exactly this price. For 1000, bonus and
        // commission both apply to that sum: 1000 + 50 - 100 = 950. Ties go to the even number,
        // 12.5 to 12 and 17.5 to 18.
        double collected;
        float titleBonus;
        bool commissionRemoved;
        double gain;
    } cases[] = {
        {25, 0, false, 22},        {67'108'864, 0, false, 60'397'978},
        {1000, 0.05f, false, 950}, {10, 0.25f, true, 12},
        {14, 0.25f, true, 18},
    };
    RoundResult result{.winner = South};
    result.loserMultipliers[West] = Loser("5a");
    for (const auto& c : cases) {
        EXPECT_EQ(Settle(result, {c.collected, kRich, c.titleBonus, c.commissionRemoved})[South], c.gain);
    }
}

}  // namespace
}  // namespace rules
