/*
 * Settles the money of a finished round. What each loser owes is capped at its balance, and the
 * capped payments form one pot, which goes to the winner less commission. The winner's seat
 * decides whether a title bonus and rounding apply.
 */
#include "rules/payments.h"

#include <algorithm>
#include <cmath>

namespace rules {
namespace {

/// A little above a tenth, which shows in fractions of coins and tips halves upward.
constexpr double kCommission = 0.1f;

double RoundHalfToEven(double amount) {
    return std::nearbyint(amount);
}

double ComputerGain(double collected) {
    return collected - collected * kCommission;
}

double PersonGain(double collected, const Stakes& stakes) {
    // Bonus and commission are rounded separately, so a whole pot gives the person a whole gain.
    // On 25 coins the commission is 3, because 25 times the float tenth lies just above 2.5.
    const double bonus = RoundHalfToEven(collected * stakes.titleBonus);
    const double commission = stakes.commissionRemoved ? 0 : RoundHalfToEven(collected * kCommission);
    return collected + (bonus - commission);
}

}  // namespace

double Owed(const RoundResult& result, HandOrder loser, double pricePerCard) {
    const LoserMultiplier& factors = result.loserMultipliers[loser];
    return GameOverCalculation(pricePerCard * factors.cardCounts, factors, result.winnerMultiplier);
}

PerSeat<double> Settle(const RoundResult& result, const Stakes& stakes) {
    PerSeat<double> scores;
    double collected = 0;
    for (HandOrder loser : OtherSeats(result.winner)) {
        const double paid = std::min(Owed(result, loser, stakes.pricePerCard), stakes.balances[loser]);
        scores[loser] -= paid;
        collected += paid;
    }
    scores[result.winner] =
        result.winner == HandOrder::South ? PersonGain(collected, stakes) : ComputerGain(collected);
    return scores;
}

}  // namespace rules
