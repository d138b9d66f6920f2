#pragma once

#include <cstdint>

#include "rules/card_code.h"
#include "rules/positions.h"

namespace rules {

/// A hand in ascending value that knows where its combinations start. It is a few machine words, so
/// that a playout can copy it, ask it and take cards from it without walking its cards.
class IndexedHand {
public:
    IndexedHand() = default;

    /// `cards` are in ascending value.
    explicit IndexedHand(CardSpan cards);

    int size() const { return size_; }
    CardCode operator[](int position) const { return {Digit(values_, position), Digit(suits_, position)}; }

    Positions All() const { return Before(size_); }

    /// The cards of `value` and above; `value` is at most one above the 2.
    Positions From(int value) const { return All() & ~Below(value); }
    Positions Holding(int value) const { return Below(value + 1) & ~Below(value); }

    /// Where two, three or four neighbours of one value start.
    Positions Pairs() const { return pairs_; }
    Positions Triples() const { return pairs_ & (pairs_ >> 1); }
    Positions Fours() const { return Triples() & (pairs_ >> 2); }

    /// The cards from which a straight can be built, and those from which one of their suit can.
    Positions RunStarts() const { return runStarts_; }
    Positions FlushRunStarts() const { return flushRunStarts_; }

    /// Whether such a combination starts at `position`.
    bool HasPair(int position) const { return Has(Pairs(), position); }
    bool HasThreeOfAKind(int position) const { return Has(Triples(), position); }
    bool HasFourOfAKind(int position) const { return Has(Fours(), position); }
    bool HasStraight(int position) const { return Has(RunStarts(), position); }
    bool HasStraightFlush(int position) const { return Has(FlushRunStarts(), position); }

    /// The cards at `positions`, in hand order.
    Hand Cards(Positions positions) const {
        Hand cards;
        for (int position : Each(positions)) cards.push_back((*this)[position]);
        return cards;
    }

    /// Takes cards out; the others close up in their order.
    void Remove(Positions positions);

    friend bool operator==(const IndexedHand&, const IndexedHand&) = default;

private:
    /// Sixteen numbers of four bits each.
    using Digits = std::uint64_t;

    static int Digit(Digits digits, int index) { return static_cast<int>((digits >> (4 * index)) & 0xF); }
    Positions Below(int value) const { return Before(Digit(countBelow_, value)); }

    void RemoveAt(int position);
    void FindRunStarts();
    void FindFlushRunStarts();

    Digits values_ = 0;       ///< By position.
    Digits suits_ = 0;        ///< By position.
    Digits countBelow_ = 0;   ///< By value: how many cards are lower.
    std::uint64_t held_ = 0;  ///< Sixteen bits for each suit, one for each value held.
    Positions pairs_ = 0;
    Positions runStarts_ = 0;
    Positions flushRunStarts_ = 0;
    int size_ = 0;
};

}  // namespace rules
