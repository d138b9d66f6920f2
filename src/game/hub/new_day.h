#pragma once

// The local day turns wherever the player is: on a screen, at the table, or with the game left open
// overnight. Whatever is counted after midnight belongs to the new day.
namespace game {

class GameManager;

/// Once the local day differs from that of the record's daily counters: clears them, forgets that the
/// player signed in yesterday, recounts the quest rewards and saves. True when the day turned.
bool TurnDay(GameManager& hub);

}  // namespace game
