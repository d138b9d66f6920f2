#pragma once

namespace game {

class GameManager;

/// Brings a record of version 0 up to date, telling the player of each refund in turn, and then sets
/// `State::EnteringMenu`. If the game stops on the way, the next start takes it up without paying twice.
void VersionUpdate(GameManager& hub);

}  // namespace game
