/*
 * Runs a round forward on copied hands for the playouts. AISimulation lists the candidates of the
 * seat to move, picks one by a quick rule or at random, and plays it or passes. Play keeps the
 * hands, the turn and the smallest hand in step, and notes the winner's factors that NetPoints
 * needs once a hand is empty.
 */
#include "computer/simulated_table.h"

#include <algorithm>
#include <cassert>

#include "rules/hands_check.h"

namespace computer {
namespace {

using namespace rules;

/// How often, in percent, a simulated seat makes the obvious play and not just any.
constexpr int kObviousPlayChance = 50;

/// The longest lead, or the lowest answer; the earliest among equals.
Candidate ObviousPlay(const SeatView& view, const CandidateList& candidates) {
    switch (view.table.kind) {
        case HandKind::FreeLead: return std::ranges::max(candidates, {}, &Candidate::size);
        case HandKind::Single:
        case HandKind::Pair:
            // Compares card values rather than positions, so among cards of one value the order of
            // the list decides.
            return std::ranges::min(candidates, {}, [&](Candidate c) { return view.hand[c.first].value; });
        default: return std::ranges::min(candidates, {}, &Candidate::first);
    }
}

Candidate PickCandidate(const SeatView& view, const CandidateList& candidates, Random& random) {
    if (candidates.size() == 1) return candidates[0];
    // An opening is always picked at random, where a candidate listed twice is twice as likely.
    if (view.table.kind != HandKind::Opening && random.Chance(kObviousPlayChance)) {
        return ObviousPlay(view, candidates);
    }
    return random.Pick(candidates);
}

}  // namespace

SimulatedTable::SimulatedTable(const Round& round) : turn_(round.CurrentTurn()) {
    for (HandOrder seat : kSeats) {
        hands_[seat] = IndexedHand(round.Hands()[seat]);
        smallestHand_ = std::min(smallestHand_, hands_[seat].size());
    }
}

void SimulatedTable::Announce(Candidate candidate) {
    // The candidate must be a legal play on the present table, because `value()` has no fallback
    // for a refused one.
    turn_.Play(HandsCheck(hands_[SeatToMove()].Cards(candidate.cards), turn_.currentTableHands).value());
}

void SimulatedTable::Play(Candidate candidate) {
    // Bound before Announce, which moves the turn on and with it SeatToMove.
    IndexedHand& hand = hands_[SeatToMove()];
    Announce(candidate);
    // Must stand between its neighbours: it reads the kind that Announce put on the table, and
    // needs the cards that Remove takes away.
    SimResultCheck(candidate, hand);
    hand.Remove(candidate.cards);
    smallestHand_ = std::min(smallestHand_, hand.size());
}

void SimulatedTable::SimResultCheck(Candidate play, const IndexedHand& hand) {
    if (play.cards != hand.All()) return;
    winnerMultiplier_ = WinnerCheck(hand.Cards(play.cards), turn_.currentTableHands.kind);
}

void SimulatedTable::AISimulation(Random& random, CandidateList& scratch) {
    const SeatView view = View();
    ListCandidates(view, kSimulatedSeat, random, scratch);
    if (!scratch.empty()) {
        Play(PickCandidate(view, scratch, random));
    } else if (!IsLead(view.table)) {
        // Only a seat that follows may pass; one that has to lead does not.
        Pass();
    }
}

double SimulatedTable::NetPoints(HandOrder seat) const {
    assert(Finished());
    const auto owed = [&](HandOrder loser) {
        return GameOverCalculation(hands_[loser].size(), LoserCheck(hands_[loser]), winnerMultiplier_);
    };
    // A loser pays its own debt alone, while the winner collects all three. If the losers owe 4, 7
    // and 10, the winner gets 21 and the first loser -4.
    if (hands_[seat].size() > 0) return -owed(seat);

    double collected = 0;
    for (HandOrder loser : OtherSeats(seat)) collected += owed(loser);
    return collected;
}

}  // namespace computer
