#pragma once

#include "rules/card_code.h"

namespace computer {

/// Limits on a number of cards that every hand meets, and that none does.
inline constexpr int kAlways = rules::kHandSize;
inline constexpr int kNever = 0;

/// Everything in which a real seat's candidates differ from those of a seat in a playout.
struct Style {
    // Each of these happens only once some hand, the seat's own included, is down to so many cards.
    int breaksUpCombinations;  ///< Answers a single with a card of a pair or the start of a run.
    int foakOnSingle;
    int foakOnSet;  ///< A set is a pair or a triple.
    int foakOnStraight;
    int foakOnFullHouse;
    int straightFlushOnSet;
    int highStraightFlushOnSet;    ///< A-2-3-4-5 and 2-3-4-5-6.
    int straightFlushOnFiveCards;  ///< On a straight or a full house.

    // Each of these is led only once the seat's own hand is down to so many cards.
    int leadsTwo;
    int leadsAce;
    int leadsPairOfTwos;

    bool keepsHighFoaks;       ///< Neither leads four aces or 2s nor answers a four with them.
    bool keepsHighTriples;     ///< Is as slow to answer with three aces or 2s as with two.
    bool keepsHighFullHouses;  ///< Opens with no full house that holds aces or 2s.
    bool blocksNextSeat;       ///< Leads no single but its highest into a seat with one card.
    bool findsSetsAgain;       ///< Also finds an answering set from its later cards, which weights it.
    bool listsSingleBeforeSets;
};

inline constexpr Style kRealSeat{
    .breaksUpCombinations = 1,
    .foakOnSingle = 4,
    .foakOnSet = 4,
    .foakOnStraight = 4,
    .foakOnFullHouse = 4,
    .straightFlushOnSet = 5,
    .highStraightFlushOnSet = 4,
    .straightFlushOnFiveCards = 4,
    .leadsTwo = 3,
    .leadsAce = 4,
    .leadsPairOfTwos = 3,
    .keepsHighFoaks = true,
    .keepsHighTriples = true,
    .keepsHighFullHouses = true,
    .blocksNextSeat = true,
    .findsSetsAgain = false,
    .listsSingleBeforeSets = false,
};

inline constexpr Style kSimulatedSeat{
    .breaksUpCombinations = kNever,
    .foakOnSingle = kNever,
    .foakOnSet = 5,
    .foakOnStraight = 4,
    .foakOnFullHouse = 5,
    .straightFlushOnSet = kAlways,
    .highStraightFlushOnSet = kAlways,
    .straightFlushOnFiveCards = kAlways,
    .leadsTwo = 4,
    .leadsAce = 5,
    .leadsPairOfTwos = kAlways,
    .keepsHighFoaks = false,
    .keepsHighTriples = false,
    .keepsHighFullHouses = false,
    .blocksNextSeat = false,
    .findsSetsAgain = true,
    .listsSingleBeforeSets = true,
};

}  // namespace computer
