#pragma once

#include "rules/hand_order.h"

// What must hold in every game, whatever the cards. Each check throws a Failure when it does not.
namespace drive {

class Player;

/// Follows one game from its complete deal.
class Audit {
public:
    /// Checks that the seats hold one whole deck, with an object for every card.
    explicit Audit(const Player& player);

    /// At the score sheet: no card or object has been lost or made, and the payments add up.
    void Close() const;

private:
    void CheckCards(std::size_t onTheSheet) const;
    void CheckPayments() const;

    const Player& player_;
    double price_;
    rules::PerSeat<double> before_;
};

}  // namespace drive
