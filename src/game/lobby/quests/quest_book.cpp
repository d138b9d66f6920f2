/*
 * Defines the two quest books and works out where a player stands on a card. Counts and claimed
 * levels come from the game save, thresholds from the texts, and rewards from the tables here.
 */
#include "game/lobby/quests/quest_book.h"

#include <algorithm>
#include <array>

#include <fmt/core.h>

#include "game/hub/texts.h"

namespace game {
namespace {

// One reward per level. The last is below the limit of `IsCoinReward`, so it is paid in diamonds.
constexpr std::array<int, record::kQuestLevels> kQuestRewards{500, 1000, 2000, 2};
constexpr std::array<int, record::kAchievementLevels> kAchievementRewards{1, 2, 3, 4, 5, 15, 25, 50, 75, 100};

}  // namespace

std::string QuestBook::Key(int card) const {
    return fmt::format("{}_{}", section, card);
}

QuestBook DailyQuests() {
    return {"Quest", record::DailyCounters(), kQuestRewards};
}

QuestBook Achievements() {
    return {"Achievement", record::LifetimeCounters(), kAchievementRewards};
}

QuestStanding StandingOn(const QuestBook& book, int card, const record::GameSave& save, const Texts& texts) {
    const record::Counter& counter = book.counters[card - 1];
    const double count = counter.Count(save);
    const auto threshold = [&](int level) {
        return static_cast<double>(
            texts.Integer(book.section, book.Key(card), fmt::format("Level_{}", level)));
    };

    QuestStanding standing;
    // Looks at every level instead of stopping at the first unmet one, so the highest met
    // threshold counts.
    for (int level = 1; level <= book.TopLevel(); ++level) {
        if (count >= threshold(level)) standing.reached = level;
    }
    standing.claimed = std::clamp(save.*counter.level, 0, standing.reached);

    // Levels count from 1, rewards from 0. With 1 claimed, `next` is 2 and the daily reward is
    // 1000; with all 4 claimed it stays 4.
    const int next = std::min(standing.claimed + 1, book.TopLevel());
    standing.goal = threshold(next);
    standing.reward = book.rewards[next - 1];
    standing.progress = std::min(count, standing.goal);
    return standing;
}

}  // namespace game
