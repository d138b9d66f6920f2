#pragma once

#include <span>
#include <string_view>
#include <variant>

#include "record/game_save.h"

namespace record {

/// How many rewards a daily quest and a lifetime achievement have.
inline constexpr int kQuestLevels = 4;
inline constexpr int kAchievementLevels = 10;

/// A progress counter of the record together with the number of its rewards already claimed.
struct Counter {
    /// The stored key of `count`; that of `level` adds "_Level".
    std::string_view key;
    std::variant<int GameSave::*, double GameSave::*> count;
    int GameSave::*level;

    double Count(const GameSave& save) const;
};

/// Played, Win, Lost, Add, Coin, Diamond, SuccessfulInvite, RequestInvite, Share.
std::span<const Counter> DailyCounters();

/// The same nine, then LastIsTwo, LastIsStraight, LastIsFullHouse, LastIsFoak, LastIsFlush.
std::span<const Counter> LifetimeCounters();

/// Clears the daily counters unless they are of the day of `now`; true when it did.
bool StartDay(GameSave& save, Timestamp now);

}  // namespace record
