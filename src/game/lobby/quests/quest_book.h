#pragma once

#include <span>
#include <string>

#include "record/counters.h"

namespace game {

class Texts;

/// The daily quests or the lifetime achievements: counters, each with a ladder of rewards.
struct QuestBook {
    /// The text section with the names and thresholds.
    const char* section;
    std::span<const record::Counter> counters;
    /// What each claim pays, in order.
    std::span<const int> rewards;

    int Size() const { return static_cast<int>(counters.size()); }
    int TopLevel() const { return static_cast<int>(rewards.size()); }
    /// The text key of a card; cards count from 1.
    std::string Key(int card) const;
    int& ClaimedLevel(record::GameSave& save, int card) const { return save.*counters[card - 1].level; }
};

QuestBook DailyQuests();
QuestBook Achievements();

/// A reward is coins or diamonds by its size alone.
constexpr bool IsCoinReward(int reward) {
    return reward > 499;
}

/// Where the player stands on one card.
struct QuestStanding {
    /// The highest level whose threshold is met.
    int reached = 0;
    /// Never above `reached`, whatever the record says.
    int claimed = 0;
    /// The threshold and the reward of the next claim, or of the last one when none is left.
    double goal = 0;
    int reward = 0;
    /// The counter, held at `goal`.
    double progress = 0;

    bool IsWaiting() const { return reached > claimed; }
};

QuestStanding StandingOn(const QuestBook& book, int card, const record::GameSave& save, const Texts& texts);

}  // namespace game
