/*
 * Lists what a seat may lead, either to open the round with the lowest card or onto a free table.
 * Both lists grow by walking the positions of the hand upward, with the runs found at a position
 * ahead of its sets. The style holds back high cards and shifts the order, while the helpers
 * append a pair or triple together with its full houses. Nothing here empties the list;
 * ListCandidates does so beforehand.
 */
#include "computer/candidates.h"
#include "rules/combinations.h"

namespace computer {
namespace {

using namespace rules;

void ListFoaks(const IndexedHand& hand, int four, CandidateList& list) {
    ForEachFoak(hand, four, [&](Positions cards) { list.push_back(Candidate::Five(cards, four)); });
}

/// The triple at `triple`, then its full houses with the pairs that start in `allowedPairs`.
void ListTripleAndFullHouses(const IndexedHand& hand, int triple, Positions allowedPairs,
                             CandidateList& list) {
    if (!hand.HasThreeOfAKind(triple)) return;
    list.push_back(Candidate::Set(triple, 3));
    for (int pair : Each(PairsBeside(hand, triple) & allowedPairs)) {
        // `first` is the pair's position here and in ListPairAndFullHouses alike, so a full house
        // ranks the same whichever part it was found from.
        list.push_back(Candidate::Five(FullHouseOf(triple, pair), pair));
    }
}

/// The pair at `pair`, then its full houses with the triples that start in `allowedTriples`.
void ListPairAndFullHouses(const IndexedHand& hand, int pair, Positions allowedTriples, CandidateList& list) {
    if (!hand.HasPair(pair)) return;
    list.push_back(Candidate::Set(pair, 2));
    for (int triple : Each(hand.Triples() & allowedTriples)) {
        list.push_back(Candidate::Five(FullHouseOf(triple, pair), pair));
    }
}

/// Every opening but the straights. `lowest` is the position of the lowest card among the 3s.
void ListOpeningSets(const IndexedHand& hand, int lowest, const Style& style, CandidateList& list) {
    const Positions kept = style.keepsHighFullHouses ? hand.From(kAce) : 0;
    // Sets of 3s are no partners, because the set with the lowest card is itself made of 3s and
    // four cards cannot fill both parts.
    const Positions partners = hand.From(kThree + 1) & ~kept;
    const int cardsAfter = hand.size() - 1 - lowest;

    list.push_back(Candidate::Set(lowest, 1));
    if (cardsAfter >= 1) {
        ListPairAndFullHouses(hand, lowest, partners, list);
        // The lowest card may also be the second of a pair: at position 1, the pairs 1-2 and 0-1
        // are both tried.
        if (lowest > 0) ListPairAndFullHouses(hand, lowest - 1, partners, list);
    }
    // Only the earliest triple that reaches `lowest` is tried: it starts at 0 while `lowest` is 0
    // to 2, and at 1 when it is 3.
    if (cardsAfter >= 2) ListTripleAndFullHouses(hand, std::max(lowest - 2, 0), partners, list);
    if (cardsAfter >= 3) ListFoaks(hand, 0, list);
}

Positions SinglesToLead(const SeatView& view, const Style& style) {
    const IndexedHand& hand = view.hand;
    if (style.blocksNextSeat && view.nextHand == 1) return At(hand.size() - 1);
    // Once some hand is down to one card, nothing is held back.
    if (view.smallestHand == 1) return hand.All();
    // With a limit of 3, a hand of 4 cards holds back its 2s and a hand of 3 may lead them. A
    // limit of kAlways holds back none.
    const Positions twos = hand.size() > style.leadsTwo ? hand.Holding(kTwo) : 0;
    const Positions aces = hand.size() > style.leadsAce ? hand.Holding(kAce) : 0;
    return hand.All() & ~(twos | aces);
}

}  // namespace

void ListOpenings(const SeatView& view, const Style& style, CandidateList& list) {
    const IndexedHand& hand = view.hand;
    for (int i : Each(hand.All())) {
        ForEachRun(hand, i, [&](Run run) {
            if (hand[Lowest(run.cards)] == kLowestCard) list.push_back(Candidate::Five(run.cards, i));
        });
        if (hand[i] == kLowestCard) ListOpeningSets(hand, i, style, list);
    }
}

void ListFreeLeads(const SeatView& view, const Style& style, CandidateList& list) {
    const IndexedHand& hand = view.hand;
    const Positions singles = SinglesToLead(view, style);
    const Positions pairs = hand.Pairs() & ~(hand.size() > style.leadsPairOfTwos ? hand.Holding(kTwo) : 0);
    // The second card of a pair lists that pair once more, which doubles its weight in a random
    // pick. The last position is left out: in a hand of 13, a pair at 4 is listed at 4 and 5, but
    // a pair at 11 only once.
    const Positions pairEnds = (pairs << 1) & Before(hand.size() - 1);
    const Positions fours = hand.Fours() & ~(style.keepsHighFoaks ? hand.From(kAce) : 0);

    for (int i : Each(hand.All())) {
        ForEachRun(hand, i, [&](Run run) { list.push_back(Candidate::Five(run.cards, i)); });
        if (style.listsSingleBeforeSets && Has(singles, i)) list.push_back(Candidate::Set(i, 1));
        if (Has(pairs, i)) list.push_back(Candidate::Set(i, 2));
        if (Has(pairEnds, i)) list.push_back(Candidate::Set(i - 1, 2));
        ListTripleAndFullHouses(hand, i, hand.All(), list);
        if (Has(fours, i)) ListFoaks(hand, i, list);
        // The place of the single settles ties, since BestLead keeps the earlier of two equal
        // leads: listed here, it loses to the sets found at its position.
        if (!style.listsSingleBeforeSets && Has(singles, i)) list.push_back(Candidate::Set(i, 1));
    }
}

}  // namespace computer
