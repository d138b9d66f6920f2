#pragma once

#include "rules/hand_order.h"
#include "rules/round.h"

namespace rules {

/// The money side of a round.
struct Stakes {
    double pricePerCard = 0;
    PerSeat<double> balances;
    float titleBonus = 0;            ///< The share that the person's title adds to a win, as a fraction.
    bool commissionRemoved = false;  ///< The person wins without giving up a tenth.
};

/// What a loser pays if it can.
double Owed(const RoundResult& result, HandOrder loser, double pricePerCard);

/// What the round adds to each balance: the winner's gain, and each loser's payment negated.
/// Nobody pays more than they own, and the winner receives only what was paid.
PerSeat<double> Settle(const RoundResult& result, const Stakes& stakes);

}  // namespace rules
