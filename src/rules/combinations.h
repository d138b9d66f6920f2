#pragma once

#include <cassert>

#include "rules/indexed_hand.h"

// The searches for five-card plays that hints and computer players share. Each finds what starts at
// one position, in the order of the other cards' positions.

namespace rules {

/// A straight or straight flush in a hand.
struct Run {
    Positions cards;
    CardCode key;  ///< The card that ranks it: its last one, but the 2 of 2-3-4-5-6.
};

/// The cards that can stand `steps` places after the card at `start` in a run.
inline Positions RunStep(const IndexedHand& hand, int start, int steps) {
    const int value = hand[start].value + steps;
    return hand.Holding(value > kTwo ? value - kValueCount : value);
}

/// Visits every run from the card at `start`, in every mix of suits.
template <class Visit>
void ForEachRun(const IndexedHand& hand, int start, Visit visit) {
    if (!hand.HasStraight(start)) return;
    const Each seconds(RunStep(hand, start, 1));
    const Each thirds(RunStep(hand, start, 2));
    const Each fourths(RunStep(hand, start, 3));
    const Each fifths(RunStep(hand, start, 4));
    const bool startRanks = hand[start].value == kTwo;
    for (int second : seconds) {
        for (int third : thirds) {
            for (int fourth : fourths) {
                for (int fifth : fifths) {
                    visit(Run{At(start) | At(second) | At(third) | At(fourth) | At(fifth),
                              hand[startRanks ? start : fifth]});
                }
            }
        }
    }
}

/// The straight flush from the card at `start`, which is one of the hand's `FlushRunStarts`.
inline Run StraightFlushFrom(const IndexedHand& hand, int start) {
    assert(hand.HasStraightFlush(start));
    Run run{At(start), hand[start]};
    for (int steps = 1; steps < 5; ++steps) {
        for (int position : Each(RunStep(hand, start, steps))) {
            if (hand[position].suit != hand[start].suit) continue;
            run.cards |= At(position);
            if (hand[start].value != kTwo) run.key = hand[position];
        }
    }
    return run;
}

/// Where the pairs start that make a full house of the triple at `triple`.
inline Positions PairsBeside(const IndexedHand& hand, int triple) {
    return hand.Pairs() & ~hand.Holding(hand[triple].value);
}

constexpr Positions FullHouseOf(int triple, int pair) {
    return Stretch(triple, 3) | Stretch(pair, 2);
}

/// Visits the four of a kind at `start`, if there is one, once with each other card.
template <class Visit>
void ForEachFoak(const IndexedHand& hand, int start, Visit visit) {
    if (!hand.HasFourOfAKind(start)) return;
    const Positions four = Stretch(start, 4);
    for (int kicker : Each(hand.All() & ~four)) visit(four | At(kicker));
}

}  // namespace rules
