#pragma once

#include "rules/payments.h"

namespace game {

class GameManager;

/// A finished game, and what it did to each seat's coins.
struct Settlement {
    rules::RoundResult result;
    /// With the balances as they were before.
    rules::Stakes stakes;
    /// The winner's gain, and each loser's payment negated.
    rules::PerSeat<double> scores;

    bool PlayerWon() const { return result.winner == rules::HandOrder::South; }
    /// What the losers paid together.
    double Collected() const;
    /// The loser owed more than it had.
    bool WasCapped(rules::HandOrder loser) const;
};

/// A seat's coins: the record's for the player, the table's for the others.
double& CoinsOf(GameManager& hub, rules::HandOrder seat);

/// Moves the coins for the table's finished round, counts it in the record and the history, and saves.
Settlement SettleRound(GameManager& hub, double pricePerCard);

/// The platform's score for a rise in the balance: about 10,000 for each tenfold.
double ZoneScore(double before, double after);

}  // namespace game
