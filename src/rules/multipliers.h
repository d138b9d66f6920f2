#pragma once

#include "rules/card_code.h"
#include "rules/hand_code.h"

namespace rules {

class IndexedHand;

/// The factors of the winner's final play. Each is 2 where it applies and 1 where it does not.
struct WinnerMultiplier {
    int lastIsTwo = 1;  ///< Doubles with every 2 in the play.
    int lastIsFoak = 1;
    int lastIsSF = 1;
    int lastIsDragon = 1;
    int lastIsFullHouse = 1;  ///< For achievements only.
    int lastIsStraight = 1;   ///< For achievements only; a straight flush counts.

    friend bool operator==(const WinnerMultiplier&, const WinnerMultiplier&) = default;
};

/// The factors of the cards that a loser is left with, 2 or 1 each. All zero stands for the winner.
struct LoserMultiplier {
    int hasMTT = 0;   ///< Ten cards or more.
    int hasTwo = 0;   ///< Doubles with every 2 held.
    int hasFoak = 0;  ///< Four of a kind with a fifth card to play it with.
    int hasSF = 0;
    int cardCounts = 0;

    friend bool operator==(const LoserMultiplier&, const LoserMultiplier&) = default;
};

WinnerMultiplier WinnerCheck(CardSpan finalPlay, HandKind kind);
LoserMultiplier LoserCheck(const IndexedHand& hand);

/// `score` times every factor that raises a payment. A final dragon counts fourfold.
double GameOverCalculation(double score, const LoserMultiplier& loser, const WinnerMultiplier& winner);

}  // namespace rules
