/*
 * Turns the winner's last play and a loser's remaining cards into factors, which
 * `GameOverCalculation` multiplies into a score. Factors for 2s are powers of two, so three of
 * them give 8.
 */
#include "rules/multipliers.h"

#include <algorithm>
#include <bit>

#include "rules/indexed_hand.h"

namespace rules {
namespace {

constexpr int kManyCards = 10;

constexpr int DoubleIf(bool applies) {
    return applies ? 2 : 1;
}

}  // namespace

WinnerMultiplier WinnerCheck(CardSpan finalPlay, HandKind kind) {
    return {
        .lastIsTwo = 1 << std::ranges::count(finalPlay, kTwo, &CardCode::value),
        .lastIsFoak = DoubleIf(kind == HandKind::Foak),
        .lastIsSF = DoubleIf(kind == HandKind::StraightFlush),
        .lastIsDragon = DoubleIf(kind == HandKind::Dragon),
        .lastIsFullHouse = DoubleIf(kind == HandKind::FullHouse),
        .lastIsStraight = DoubleIf(kind == HandKind::Straight || kind == HandKind::StraightFlush),
    };
}

LoserMultiplier LoserCheck(const IndexedHand& hand) {
    return {
        .hasMTT = DoubleIf(hand.size() >= kManyCards),
        .hasTwo = 1 << std::popcount(hand.Holding(kTwo)),
        .hasFoak = DoubleIf(hand.Fours() != 0 && hand.size() > 4),
        .hasSF = DoubleIf(hand.FlushRunStarts() != 0),
        .cardCounts = hand.size(),
    };
}

double GameOverCalculation(double score, const LoserMultiplier& loser, const WinnerMultiplier& winner) {
    for (int factor : {loser.hasMTT, loser.hasTwo, loser.hasFoak, loser.hasSF, winner.lastIsTwo,
                       winner.lastIsFoak, winner.lastIsSF}) {
        // The winner's own factors are all zero and would wipe out the score, so anything below 1
        // counts as 1.
        score *= std::max(factor, 1);
    }
    // A dragon's flag is 2 but pays 4. Its single 2 has already doubled the score through
    // `lastIsTwo`, so it raises a payment at least eightfold.
    return winner.lastIsDragon >= 2 ? score * 4 : score;
}

}  // namespace rules
