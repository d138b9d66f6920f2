#pragma once

#include "game/table/seat.h"

namespace game {

/// The player's cards: their row, and which of them are raised. The raised ones are the selection.
class HandView {
public:
    HandView(Seat& seat, engine::Object& notice);

    /// Orders the cards by value and suit, and closes the row up about its centre.
    void SortPlayerCards();

    /// In hand order.
    rules::Hand Selection() const;
    /// Raises these cards and lowers the others.
    void Select(rules::CardSpan cards);
    void Toggle(Cards& card);
    /// Lets a finger toggle every card again.
    void Rearm();

    /// Nothing in the hand beats the table: the cards lie grey under a notice, and cannot be raised.
    bool IsNoHand() const { return isNoHand_; }
    void SetNoHand(bool noHand);

private:
    void Shade();

    CardList& cards_;
    engine::Object& row_;
    engine::Animation& notice_;
    bool isNoHand_ = false;
};

}  // namespace game
