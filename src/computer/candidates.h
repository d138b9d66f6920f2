#pragma once

#include <cstdint>

#include "computer/style.h"
#include "rules/fixed_list.h"
#include "rules/hand_code.h"
#include "rules/indexed_hand.h"
#include "rules/random.h"

namespace computer {

/// A play that a seat is willing to make.
struct Candidate {
    std::uint16_t cards = 0;  ///< Positions in the seat's hand.
    std::uint8_t size = 0;
    std::uint8_t first = 0;  ///< The position of the card by which a simulated seat ranks it.

    constexpr Candidate() = default;
    constexpr Candidate(rules::Positions cards, int size, int first)
        : cards(static_cast<std::uint16_t>(cards)),
          size(static_cast<std::uint8_t>(size)),
          first(static_cast<std::uint8_t>(first)) {}

    /// A single, a pair or a triple of neighbours.
    static constexpr Candidate Set(int first, int size) { return {rules::Stretch(first, size), size, first}; }
    static constexpr Candidate Five(rules::Positions cards, int first) { return {cards, 5, first}; }
};

/// Thirteen cards hold at most 108 straights, 36 full houses, 27 fours with a card and 37 smaller leads.
using CandidateList = rules::FixedList<Candidate, 208>;

/// What a seat goes by when it lists its candidates.
struct SeatView {
    const rules::IndexedHand& hand;
    rules::HandCode table;
    int smallestHand;  ///< Of all four.
    int nextHand;      ///< The cards of the seat that moves next.
};

// Each of these walks the hand from its lowest card up and appends what it finds there. Order and
// repeats matter: seats take the first candidate, or one at random.
void ListOpenings(const SeatView& view, const Style& style, CandidateList& list);
void ListFreeLeads(const SeatView& view, const Style& style, CandidateList& list);
void ListAnswers(const SeatView& view, const Style& style, rules::Random& random, CandidateList& list);

/// Replaces `list` with the seat's candidates for the table it sees.
inline void ListCandidates(const SeatView& view, const Style& style, rules::Random& random,
                           CandidateList& list) {
    list.clear();
    switch (view.table.kind) {
        case rules::HandKind::Opening: ListOpenings(view, style, list); break;
        case rules::HandKind::FreeLead: ListFreeLeads(view, style, list); break;
        default: ListAnswers(view, style, random, list); break;
    }
}

}  // namespace computer
