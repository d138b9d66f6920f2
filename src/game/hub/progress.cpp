/*
 * Turns finished games and other deeds into counters, experience, levels, platform achievements
 * and win rates. The rules that change the record live in `record`; the code here supplies them
 * with the hub's texts, clock and backend. A finished game adds experience, which leads to the
 * level check, while a win only repeats that check.
 */
#include "game/hub/progress.h"

#include <algorithm>
#include <array>

#include <fmt/core.h>

#include "game/hub/game_manager.h"
#include "game/hub/new_day.h"
#include "vintrel/vintrel.h"

namespace game {
namespace {

/// The games played that unlock each of the platform's achievements.
constexpr std::array kAchievementGames{1, 10, 50, 100, 500, 1000, 5000, 10000};

// The top level has no successor whose experience could be looked up, hence the guard.
void CheckLevelUp(GameManager& hub) {
    const int level = hub.gameSave.CurrentTitleLevel;
    if (level < record::kTopTitleLevel) record::CheckLevelUp(hub.gameSave, ExperienceFor(hub, level + 1));
}

// Reports every threshold reached so far, not just a new one: with 50 games played, those for 1,
// 10 and 50 go out each time. The configured achievements must follow the order of the thresholds
// and be no fewer.
void UnlockAchievements(GameManager& hub) {
    if (!hub.Backend().IsLoginPlatform()) return;
    for (size_t i = 0; i < kAchievementGames.size(); ++i)
        if (hub.gameSave.Achievement_Played >= kAchievementGames.at(i))
            hub.Backend().ReportProgress(hub.Config().achievements.at(i));
}

}  // namespace

void ReportProgress(GameManager& hub, Achievement kind, double value) {
    // This comes first, since a turn of the day clears the daily counters and would wipe out a
    // deed counted before it.
    TurnDay(hub);
    record::CountProgress(hub.gameSave, kind, value);
    if (kind == Achievement::Played) {
        GainExperience(hub);
        UnlockAchievements(hub);
    } else if (kind == Achievement::Wins) {
        CheckLevelUp(hub);
    }
}

void GainExperience(GameManager& hub) {
    record::GainExperience(hub.gameSave);
    CheckLevelUp(hub);
}

int ExperienceFor(const GameManager& hub, int level) {
    return static_cast<int>(hub.texts.Integer("TitleLevel", fmt::format("TitleLevel_{}", level), "EXP"));
}

// If a level starts at 100 and the next at 250, an experience of 180 gives 80 of 150. Experience
// outside the level is clamped to its ends. The top level is measured as the one below it, with
// all of its span gained.
LevelProgress ProgressInLevel(const GameManager& hub, int level, int experience) {
    const int bounded = std::clamp(level, 1, record::kTopTitleLevel - 1);
    const int from = ExperienceFor(hub, bounded);
    const int to = ExperienceFor(hub, bounded + 1);
    return {(level > bounded ? to : std::clamp(experience, from, to)) - from, to - from};
}

void ReportHistory(GameManager& hub, bool didWin, double coins) {
    record::AddToHistory(hub.gameSave,
                         {.Date = hub.Now(), .DidWin = didWin, .Result = didWin ? coins : -coins});
    // GetWinRate reads this copy, so it must be refreshed after the entry is added.
    hub.historyData = record::ReadHistory(hub.gameSave);
    WinRateUpdate(hub);
}

void WinRateUpdate(GameManager& hub) {
    hub.Backend().WinRateUpdate(fmt::format("{}", record::LifetimeWinRate(hub.gameSave)));
}

float GetWinRate(const GameManager& hub) {
    return record::RecentWinRate(hub.historyData);
}

}  // namespace game
