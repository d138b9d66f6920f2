#pragma once

#include <compare>
#include <cstdint>
#include <span>

#include "rules/fixed_list.h"

namespace rules {

inline constexpr int kValueCount = 13;
inline constexpr int kSuitCount = 4;
inline constexpr int kDeckSize = kValueCount * kSuitCount;
inline constexpr int kHandSize = 13;

/// Card values run from 1 for the 3 to 13 for the 2.
inline constexpr int kThree = 1;
inline constexpr int kTen = 8;
inline constexpr int kAce = 12;
inline constexpr int kTwo = 13;

/// One card. Cards compare as singles do: by value, then by suit.
struct CardCode {
    std::uint8_t value = 0;  ///< 1..13 for 3, 4, …, K, A, 2.
    std::uint8_t suit = 0;   ///< 1..4, lowest first; 1 and 4 are black.

    constexpr CardCode() = default;
    constexpr CardCode(int value, int suit)
        : value(static_cast<std::uint8_t>(value)), suit(static_cast<std::uint8_t>(suit)) {}

    // NOLINTNEXTLINE(modernize-use-nullptr): clang-tidy 14 misreads a defaulted comparison.
    friend constexpr auto operator<=>(const CardCode&, const CardCode&) = default;
};

/// Its holder opens the round, with a play that contains it.
inline constexpr CardCode kLowestCard{kThree, 1};

/// Any cards, to be read only.
using CardSpan = std::span<const CardCode>;

/// A seat's cards, or some of them.
using Hand = FixedList<CardCode, kHandSize>;

constexpr bool Contains(CardSpan cards, CardCode card) {
    return std::ranges::find(cards, card) != cards.end();
}

/// The cards by ascending value; cards of one value keep their order.
constexpr Hand SortedByValue(CardSpan cards) {
    // An insertion sort, because std::stable_sort allocates.
    Hand sorted(cards);
    for (CardCode* next = sorted.begin(); next != sorted.end(); ++next) {
        for (CardCode* card = next; card != sorted.begin() && card[-1].value > card->value; --card) {
            std::swap(card[-1], *card);
        }
    }
    return sorted;
}

}  // namespace rules
