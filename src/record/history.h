#pragma once

#include <vector>

#include "record/game_save.h"

namespace record {

/// One finished game.
struct GameHistory {
    Timestamp Date = 0;
    bool DidWin = false;
    /// Coins won, or lost when negative.
    double Result = 0;

    bool operator==(const GameHistory&) const = default;
};

/// Writes a game into the record's ring, over the oldest one once the ring is full.
void AddToHistory(GameSave& save, const GameHistory& game);

/// The games in the ring, newest first. Slots that cannot be read are left out.
std::vector<GameHistory> ReadHistory(const GameSave& save);

/// Whether `kept` holds games that `other` lacks, as their records tell: it played more, or a game of its
/// history is not where `other`'s history would hold it had `other` gone on from `kept`. Each game is
/// counted and written into the ring together, so a copy that `other` went on from holds none. Games of
/// `kept` that `other`'s ring has left behind, 50 games on, tell nothing, and count as none.
bool HoldsGamesNotIn(const GameSave& kept, const GameSave& other);

/// The share of wins among the newest 20 games in percent. Games not yet played count as lost.
float RecentWinRate(const std::vector<GameHistory>& newestFirst);

/// The share of wins among all games ever played, in percent.
float LifetimeWinRate(const GameSave& save);

}  // namespace record
