/*
 * Lists what a hand can play by trying each position as the start of a group. `SmartGroups`
 * collects the groups of one kind that `IsOffered` accepts. `Hints` joins those lists in the order
 * given by `HintOrder`, while `ButtonKinds` keeps just the kinds whose list is not empty.
 */
#include "rules/hints.h"

#include "rules/combinations.h"
#include "rules/hands_check.h"

namespace rules {
namespace {

using enum HandKind;

template <class Visit>
void ForEachGroupAt(const IndexedHand& hand, int start, HandKind kind, Visit visit) {
    switch (kind) {
        case Single: visit(At(start)); break;
        case Pair:
            if (hand.HasPair(start)) visit(Stretch(start, 2));
            break;
        case Toak:
            if (hand.HasThreeOfAKind(start)) visit(Stretch(start, 3));
            break;
        case Straight: ForEachRun(hand, start, [&](Run run) { visit(run.cards); }); break;
        case FullHouse:
            if (!hand.HasThreeOfAKind(start)) break;
            // A triple at position 0 and a pair at 3 give positions 0 to 4. Four equal cards
            // beside the triple count as three pairs, one for each neighbouring two.
            for (int pair : Each(PairsBeside(hand, start))) visit(FullHouseOf(start, pair));
            break;
        case Foak: ForEachFoak(hand, start, visit); break;
        case StraightFlush:
            if (hand.HasStraightFlush(start)) visit(StraightFlushFrom(hand, start).cards);
            break;
        default: break;
    }
}

bool IsOffered(CardSpan group, HandKind kind, HandCode table) {
    // On a Pair, a Toak is refused and a Foak accepted at once. `HintOrder` names only bombs that
    // outrank the table's kind, so hints need no further test for them.
    if (!IsLead(table) && table.kind != kind) return IsBomb(kind);
    const std::optional<HandCode> play = HandsCheck(group, table);

    // A straight flush that wins only as a bomb belongs to its own button.
    return play && (table.kind != Straight || RankingCard(*play) > RankingCard(table));
}

/// The kinds that can be played on a table, in the order in which hints suggest them.
std::vector<HandKind> HintOrder(HandKind table) {
    // A lead tries the bombs last. A Dragon is never suggested, and nothing follows one.
    switch (table) {
        case Opening:
        case FreeLead: return {Straight, FullHouse, Toak, Pair, Single, Foak, StraightFlush};
        case Single:
        case Pair:
        case Toak: return {table, StraightFlush, Foak};
        case Straight:
        case FullHouse: return {table, Foak, StraightFlush};
        case Foak: return {Foak, StraightFlush};
        case StraightFlush: return {StraightFlush};
        case Dragon: break;
    }
    return {};
}

}  // namespace

std::vector<Hand> SmartGroups(CardSpan hand, HandKind kind, HandCode table) {
    const IndexedHand indexed(hand);
    std::vector<Hand> groups;
    for (int start : Each(indexed.All())) {
        ForEachGroupAt(indexed, start, kind, [&](Positions positions) {
            // Positions are read in ascending order, so the run A-2-3-4-5 is stored as 3-4-5-A-2.
            const Hand group = indexed.Cards(positions);
            if (IsOffered(group, kind, table)) groups.push_back(group);
        });
    }
    return groups;
}

std::vector<Hand> Hints(CardSpan hand, HandCode table) {
    std::vector<Hand> hints;
    for (HandKind kind : HintOrder(table.kind)) {
        const std::vector<Hand> groups = SmartGroups(hand, kind, table);
        // Lists are joined without merging: on a free lead a straight flush appears under Straight
        // and again under StraightFlush.
        hints.insert(hints.end(), groups.begin(), groups.end());
    }
    return hints;
}

std::vector<HandKind> ButtonKinds(CardSpan hand, HandCode table) {
    std::vector<HandKind> kinds = HintOrder(table.kind);
    std::erase_if(kinds,
                  [&](HandKind kind) { return kind == Single || SmartGroups(hand, kind, table).empty(); });
    // Buttons follow the numbers of `HandKind`, not the order of the hints.
    std::ranges::sort(kinds);
    return kinds;
}

}  // namespace rules
