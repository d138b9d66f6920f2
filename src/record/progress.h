#pragma once

#include "record/game_save.h"

namespace record {

/// The deeds that can be reported. Those from `Pair` to `Folded` are counted nowhere.
enum class Achievement {
    Played,
    Wins,
    Loses,
    Raised,
    Coins,
    Shares,
    Pair,
    TwoPair,
    ThreeOfAKind,
    Straight,
    FullHouse,
    Flush,
    FourOfAKind,
    StraightFlush,
    RoyalStraightFlush,
    KnockOuts,
    AllIn,
    ShowHand,
    Folded,
    LastIsTwo,
    LastIsFoak,
    LastIsFlush,
    LastIsFullHouse,
    LastIsStraight,
};

/// Adds `value` to the daily and lifetime counters of a deed.
void CountProgress(GameSave& save, Achievement kind, double value);

/// Gives one game's experience, doubled while that item runs, unless the top level is reached.
void GainExperience(GameSave& save);

/// Raises the level by one if the experience has reached `nextLevelExp`, up to the top level.
void CheckLevelUp(GameSave& save, int nextLevelExp);

}  // namespace record
