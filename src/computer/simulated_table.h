#pragma once

#include "computer/candidates.h"
#include "rules/round.h"

namespace computer {

/// A copy of a round, with all four hands open, on which moves can be tried out.
class SimulatedTable {
public:
    explicit SimulatedTable(const rules::Round& round);

    rules::HandOrder SeatToMove() const { return turn_.handOrder; }
    const rules::IndexedHand& HandOf(rules::HandOrder seat) const { return hands_[seat]; }
    bool Finished() const { return smallestHand_ == 0; }

    /// The table as the seat to move sees it.
    SeatView View() const {
        return {hands_[SeatToMove()], turn_.currentTableHands, smallestHand_,
                hands_[rules::NextSeat(SeatToMove())].size()};
    }

    /// Makes one of the candidates of the seat to move.
    void Play(Candidate candidate);

    /// Puts a candidate on the table as `Play` does, but leaves its cards in the hand.
    void Announce(Candidate candidate);

    void Pass() { turn_.Pass(); }

    /// Plays or passes for the seat to move, by the quick policy that all seats follow in a playout.
    /// `scratch` is overwritten.
    void AISimulation(rules::Random& random, CandidateList& scratch);

    /// What `seat` collects, or pays as a negative number, at a price of 1. The round is finished.
    double NetPoints(rules::HandOrder seat) const;

private:
    /// Notes the winner's factors when the play just announced takes the whole hand.
    void SimResultCheck(Candidate play, const rules::IndexedHand& hand);

    rules::PerSeat<rules::IndexedHand> hands_;
    rules::Turn turn_;
    int smallestHand_ = rules::kHandSize;
    rules::WinnerMultiplier winnerMultiplier_;
};

}  // namespace computer
