#pragma once

// The ways in which coins and diamonds change. Their texts are in "record/amount_text.h".
namespace game {

class GameManager;

enum class Save { No, Yes };

/// Adds coins, within 0 and the limit, and refreshes the menu's counter unless the table is showing.
/// With `Save::Yes` it also refreshes the badges and saves.
void CoinUpdate(GameManager& hub, double value, Save save);

/// The same for diamonds. The caller checks that there are enough to spend.
void DiamondUpdate(GameManager& hub, int value, Save save);

/// The diamonds that may be spent now: those promised to a rename on its way may not.
int SpendableDiamonds(const GameManager& hub);

/// Sets the balance, and reports it as a score together with any milestone it has passed.
void SetCurrency(GameManager& hub, double coins);

/// Tells the host the balance, for its statistics.
void CurrencyUpdate(GameManager& hub);

/// The share that the player's title adds to a win.
float GetCurrentTitleBonus(const GameManager& hub);

}  // namespace game
