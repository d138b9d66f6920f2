#pragma once

#include "rules/hand_code.h"
#include "rules/hand_order.h"

namespace rules {

/// Whose move it is and what has to be beaten, at the table and in playouts alike.
struct Turn {
    HandOrder handOrder = HandOrder::Null;              ///< The seat to move.
    HandOrder currentUpperHandOrder = HandOrder::Null;  ///< The seat that made the last play.
    HandCode currentTableHands = kOpening;

    constexpr void Play(HandCode play) {
        currentTableHands = play;
        currentUpperHandOrder = handOrder;
        handOrder = NextSeat(handOrder);
    }

    constexpr void Pass() {
        handOrder = NextSeat(handOrder);
        if (handOrder == currentUpperHandOrder) currentTableHands = kFreeLead;
    }

    friend constexpr bool operator==(const Turn&, const Turn&) = default;
};

}  // namespace rules
