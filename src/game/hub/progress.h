#pragma once

#include "record/progress.h"

// Nothing here saves the record, but for the turn of a day; the caller saves when it has reported
// everything.
namespace game {

class GameManager;

using record::Achievement;

/// Counts a deed, for the day on which it is counted. A game played also gives experience and unlocks
/// the platform's achievements.
void ReportProgress(GameManager& hub, Achievement kind, double value);

/// Gives one game's experience, and the next level if that reaches it.
void GainExperience(GameManager& hub);

/// The total experience at which a level from 1 to 99 is reached.
int ExperienceFor(const GameManager& hub, int level);

/// The experience gained within a level, and all that the level takes.
struct LevelProgress {
    int gained = 0;
    int needed = 1;

    float Share() const { return static_cast<float>(gained) / static_cast<float>(needed); }
};

/// How far a total `experience` has come within `level`. The top level shows its predecessor completed.
LevelProgress ProgressInLevel(const GameManager& hub, int level, int experience);

/// Enters a finished game in the history. `coins` is what was won or lost, without a sign.
void ReportHistory(GameManager& hub, bool didWin, double coins);

/// Tells the host the share of all games that were won.
void WinRateUpdate(GameManager& hub);

/// The share of the last 20 games that were won, in percent.
float GetWinRate(const GameManager& hub);

}  // namespace game
