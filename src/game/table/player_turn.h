#pragma once

#include "game/table/card_table.h"
#include "game/table/hand_view.h"
#include "game/table/suggestions.h"
#include "game/table/table_buttons.h"

namespace game {

/// The player's turn: what is laid ready when it begins, and what the buttons do.
class PlayerTurn {
public:
    PlayerTurn(CardTable& table, HandView& hand, TableButtons& buttons)
        : table_(table), hand_(hand), buttons_(buttons) {}

    /// Brings in the buttons, or plays a dragon at once.
    void Begin();
    /// Takes the buttons and the notice away without a clip.
    void Clear();

    /// Whether the raised cards beat the table as it is now.
    bool CanPlayHands() const;

    /// Both do nothing unless it is the player's turn in a round that nobody has won.
    void Play();
    void Pass();

    /// Raises the next group that could be played, or passes when the hand holds none.
    void Hint();
    /// Raises the next combination of that kind.
    void Combination(rules::HandKind kind);
    /// Lowers the hand, and starts hints and combinations afresh.
    void Reset();

private:
    const rules::Hand& Held() const;
    bool IsTurn() const;
    bool PlayCards(rules::CardSpan cards);
    void NoHandCheck();
    void End();

    CardTable& table_;
    HandView& hand_;
    TableButtons& buttons_;
    Suggestions suggestions_;
};

}  // namespace game
