/*
 * Decides whether selected cards form a play and whether it may go on the table. `HandsCheck`
 * first has `Recognise` reduce the cards to a kind and a ranking card without regard to the table.
 * The table's state then sets the test: none on a free lead, holding the lowest card on an
 * opening, and `Beats` otherwise.
 */
#include "rules/hands_check.h"

#include <algorithm>

namespace rules {
namespace {

constexpr HandCode Code(HandKind kind, CardCode card) {
    return {kind, card.value, card.suit};
}

/// The card that ranks five cards of different values, sorted by value, when they are a run.
std::optional<CardCode> KeyCard(const Hand& cards) {
    if (cards[4].value != kTwo) {
        return cards[4].value - cards[0].value == 4 ? std::optional(cards[4]) : std::nullopt;
    }
    // The 2 sorts last, so 2-3-4-5-6 arrives as 3-4-5-6-2 and A-2-3-4-5 as 3-4-5-A-2. Since the
    // values differ, a 6 in fourth place or a 5 in third fixes the cards below it. The first run
    // ranks by its 2 and the second by its 5; J-Q-K-A-2 matches neither.
    const bool twoToSix = cards[3].value == kThree + 3;
    const bool aceToFive = cards[3].value == kAce && cards[2].value == kThree + 2;
    if (twoToSix) return cards[4];
    if (aceToFive) return cards[2];
    return std::nullopt;
}

std::optional<HandCode> RecogniseRun(const Hand& cards) {
    const std::optional<CardCode> key = KeyCard(cards);
    if (!key) return std::nullopt;
    const bool flush = std::ranges::all_of(cards, [&](CardCode card) { return card.suit == key->suit; });
    return HandCode{flush ? HandKind::StraightFlush : HandKind::Straight, cards[0].value, key->suit,
                    key->value};
}

std::optional<HandCode> RecogniseFive(CardSpan selection) {
    const Hand cards = SortedByValue(selection);
    const auto same = [&](int first, int last) { return cards[first].value == cards[last].value; };

    if (same(0, 3)) return Code(HandKind::Foak, cards[2]);
    if (same(1, 4)) return Code(HandKind::Foak, cards[3]);
    if (same(0, 2) && same(3, 4)) return Code(HandKind::FullHouse, cards[0]);
    if (same(0, 1) && same(2, 4)) return Code(HandKind::FullHouse, cards[3]);
    // Two pairs, or a triple with two loose cards, end here, because `KeyCard` needs five
    // different values.
    if (same(0, 1) || same(1, 2) || same(2, 3) || same(3, 4)) return std::nullopt;
    return RecogniseRun(cards);
}

std::optional<HandCode> Recognise(CardSpan cards) {
    switch (cards.size()) {
        case 1: return Code(HandKind::Single, cards[0]);
        case 2:
            if (cards[0].value != cards[1].value) return std::nullopt;
            return Code(HandKind::Pair, std::max(cards[0], cards[1]));
        case 3:
            if (cards[0].value != cards[1].value || cards[0].value != cards[2].value) return std::nullopt;
            return Code(HandKind::Toak, cards[0]);
        case 5: return RecogniseFive(cards);
        default: return HasDragon(cards) ? std::optional(HandCode{HandKind::Dragon}) : std::nullopt;
    }
}

bool Beats(HandCode play, HandCode table) {
    // Across kinds only a bomb wins, and only over a lower number: a Foak (6) beats a Straight
    // (4), but a FullHouse (5) does not.
    if (play.kind != table.kind) return IsBomb(play.kind) && play.kind > table.kind;
    switch (play.kind) {
        case HandKind::Toak:
        case HandKind::FullHouse:
        case HandKind::Foak: return play.value > table.value;
        case HandKind::Dragon: return false;
        default: return RankingCard(play) > RankingCard(table);
    }
}

}  // namespace

std::optional<HandCode> HandsCheck(CardSpan selection, HandCode table) {
    const std::optional<HandCode> play = Recognise(selection);
    if (!play || table.kind == HandKind::FreeLead) return play;
    if (table.kind != HandKind::Opening) return Beats(*play, table) ? play : std::nullopt;

    if (!Contains(selection, kLowestCard)) return std::nullopt;
    // `Recognise` gives a triple the suit of whichever card comes first, so the opening triple is
    // recoded to make its result independent of the selection's order.
    return play->kind == HandKind::Toak ? Code(HandKind::Toak, kLowestCard) : play;
}

bool HasDragon(CardSpan cards) {
    if (cards.size() != kHandSize) return false;
    const Hand sorted = SortedByValue(cards);
    return std::ranges::adjacent_find(sorted, {}, &CardCode::value) == sorted.end();
}

Hand LayoutOrder(CardSpan cards, HandKind kind) {
    Hand laid(cards);
    // Turns 3-3-3-4-4 into 4-4-3-3-3, which also reverses the order within the triple and the
    // pair.
    if (kind == HandKind::FullHouse && laid[0].value == laid[2].value) std::ranges::reverse(laid);
    return laid;
}

}  // namespace rules
