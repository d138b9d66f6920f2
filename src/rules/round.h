#pragma once

#include <optional>

#include "rules/card_code.h"
#include "rules/multipliers.h"
#include "rules/turn.h"

namespace rules {

/// How a round ended.
struct RoundResult {
    HandOrder winner = HandOrder::Null;
    WinnerMultiplier winnerMultiplier;
    PerSeat<LoserMultiplier> loserMultipliers;  ///< All zero for the winner.
    PerSeat<Hand> hands;                        ///< The winner's holds the final play.
};

/// One round from the finished deal to the first empty hand. It accepts legal moves only.
class Round {
public:
    /// No round: nobody holds a card and nobody is to move.
    Round() = default;

    /// The start of a round, which the holder of the lowest card opens.
    explicit Round(const PerSeat<Hand>& dealt);

    /// A round under way.
    Round(const PerSeat<Hand>& hands, Turn turn);

    /// Each hand in ascending value. Cards of one value stand by suit in the person's hand, and in
    /// the order in which they were dealt in a computer seat's.
    const PerSeat<Hand>& Hands() const { return hands_; }
    const Turn& CurrentTurn() const { return turn_; }
    HandOrder SeatToMove() const { return turn_.handOrder; }
    HandCode Table() const { return turn_.currentTableHands; }

    /// Set by the play that empties a hand.
    const std::optional<RoundResult>& Result() const { return result_; }
    bool InProgress() const { return SeatToMove() != HandOrder::Null && !result_; }
    bool CanPass() const { return InProgress() && !IsLead(Table()); }

    /// Plays cards of the seat to move. False, with nothing changed, when it may not play them.
    bool Play(CardSpan cards);

    /// Passes for the seat to move. False, with nothing changed, when it may not pass.
    bool Pass();

private:
    PerSeat<Hand> hands_;
    Turn turn_;
    std::optional<RoundResult> result_;
};

}  // namespace rules
