#include "rules/indexed_hand.h"

#include <cassert>

namespace rules {
namespace {

/// A set of card values: bit v stands for value v.
using Values = std::uint32_t;

constexpr int SuitShift(int suit) {
    return 16 * (suit - 1);
}

constexpr std::uint64_t HeldBit(CardCode card) {
    return std::uint64_t{1} << (SuitShift(card.suit) + card.value);
}

constexpr Values ValuesInSuit(std::uint64_t held, int suit) {
    return static_cast<std::uint16_t>(held >> SuitShift(suit));
}

constexpr Values ValuesInAnySuit(std::uint64_t held) {
    return ValuesInSuit(held, 1) | ValuesInSuit(held, 2) | ValuesInSuit(held, 3) | ValuesInSuit(held, 4);
}

/// The values from which five in a row are held. The 3 follows the 2, but J, Q and K start no run.
constexpr Values RunStartsAmong(Values values) {
    constexpr Values kPossibleStarts = Stretch(kThree, kTen) | At(kAce) | At(kTwo);
    const Values ring = values | (values << kValueCount);
    return ring & (ring >> 1) & (ring >> 2) & (ring >> 3) & (ring >> 4) & kPossibleStarts;
}

/// A 1 in the digit of every value above `value`.
constexpr std::uint64_t OnesAbove(int value) {
    return std::uint64_t{0x1111'1111'1111'1111} << (4 * (value + 1));
}

constexpr std::uint64_t WithoutDigit(std::uint64_t digits, int index) {
    const std::uint64_t lower = (std::uint64_t{1} << (4 * index)) - 1;
    return (digits & lower) | ((digits >> 4) & ~lower);
}

}  // namespace

IndexedHand::IndexedHand(CardSpan cards) {
    assert(cards.size() <= kHandSize && std::ranges::is_sorted(cards, {}, &CardCode::value));
    for (CardCode card : cards) {
        if (size_ > 0 && cards[size_ - 1].value == card.value) pairs_ |= At(size_ - 1);
        values_ |= Digits{card.value} << (4 * size_);
        suits_ |= Digits{card.suit} << (4 * size_);
        countBelow_ += OnesAbove(card.value);
        held_ |= HeldBit(card);
        ++size_;
    }
    FindRunStarts();
    FindFlushRunStarts();
}

void IndexedHand::Remove(Positions positions) {
    int removed = 0;
    for (int position : Each(positions)) RemoveAt(position - removed++);

    // Losing cards never makes a run.
    if (runStarts_ != 0) FindRunStarts();
    if (flushRunStarts_ != 0) FindFlushRunStarts();
}

void IndexedHand::RemoveAt(int position) {
    const CardCode card = (*this)[position];
    values_ = WithoutDigit(values_, position);
    suits_ = WithoutDigit(suits_, position);
    countBelow_ -= OnesAbove(card.value);
    held_ &= ~HeldBit(card);
    --size_;

    // The card's two neighbours become a pair only if it stood in the middle of three.
    const Positions previous = At(position) >> 1;
    const Positions untouched = Before(position) >> 1;
    pairs_ = (pairs_ & untouched) | (Triples() & previous) | ((pairs_ >> 1) & ~Before(position));
}

void IndexedHand::FindRunStarts() {
    runStarts_ = 0;
    for (int value : Each(RunStartsAmong(ValuesInAnySuit(held_)))) runStarts_ |= Holding(value);
}

void IndexedHand::FindFlushRunStarts() {
    flushRunStarts_ = 0;
    for (int position : Each(runStarts_)) {
        const CardCode card = (*this)[position];
        if (Has(RunStartsAmong(ValuesInSuit(held_, card.suit)), card.value)) flushRunStarts_ |= At(position);
    }
}

}  // namespace rules
