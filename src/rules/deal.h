#pragma once

#include "rules/card_code.h"
#include "rules/hand_order.h"
#include "rules/random.h"

namespace rules {

/// The win rates, in percent, at which a room's deal starts to take sides.
struct BiasThresholds {
    float low;   ///< At or below it, the deal favours the person.
    float high;  ///< At or above it, the deal favours a computer seat.
};

/// `room` counts from 1.
BiasThresholds ThresholdsOfRoom(int room);

/// The seat that the next deal favours, or `Null` for a fair deal. `winRate` is in percent.
HandOrder FavouredSeat(int room, float winRate, Random& random);

struct DealtCard {
    HandOrder seat;
    CardCode card;
};

/// Deals one deck card by card. Half of a favoured seat's cards are drawn from the tens and above.
class Dealer {
public:
    explicit Dealer(HandOrder favoured = HandOrder::Null);

    bool Finished() const { return deck_.empty(); }

    /// Gives the next seat its next card; the deal is not finished.
    DealtCard DealCard(Random& random);

    /// The cards dealt so far, each hand in the order in which they arrived.
    const PerSeat<Hand>& Hands() const { return hands_; }

private:
    using Deck = FixedList<CardCode, kDeckSize>;

    /// Every card from `lowestValue` up, by value and then by suit.
    static Deck DeckGeneration(int lowestValue);

    Deck deck_;
    Deck highCards_;  ///< Always a subset of `deck_`.
    PerSeat<Hand> hands_;
    HandOrder favoured_;
    HandOrder seat_ = HandOrder::South;
};

/// A whole deal at once.
PerSeat<Hand> DealHands(Random& random, HandOrder favoured = HandOrder::Null);

}  // namespace rules
