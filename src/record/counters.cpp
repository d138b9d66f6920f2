/*
 * Two constant tables link the stored key of a progress counter to the GameSave members that hold
 * its count and its claimed rewards. Rows hold member pointers, not values, so one row works on
 * whichever save is passed in. Loading and saving walk the spans to reach the counters, and
 * StartDay walks the daily table to reset them when the day changes.
 */
#include "record/counters.h"

#include <array>

namespace record {
namespace {

// A key is looked up in stored records, so after renaming one its saved value would not be found
// and the field would keep its default. The member's type picks the variant's alternative: double
// for Daily_Coin, int for the other rows.
constexpr std::array kDaily{
    Counter{"Daily_Played", &GameSave::Daily_Played, &GameSave::Daily_Played_Level},
    Counter{"Daily_Win", &GameSave::Daily_Win, &GameSave::Daily_Win_Level},
    Counter{"Daily_Lost", &GameSave::Daily_Lost, &GameSave::Daily_Lost_Level},
    Counter{"Daily_Add", &GameSave::Daily_Add, &GameSave::Daily_Add_Level},
    Counter{"Daily_Coin", &GameSave::Daily_Coin, &GameSave::Daily_Coin_Level},
    Counter{"Daily_Diamond", &GameSave::Daily_Diamond, &GameSave::Daily_Diamond_Level},
    Counter{"Daily_SuccessfulInvite", &GameSave::Daily_SuccessfulInvite,
            &GameSave::Daily_SuccessfulInvite_Level},
    Counter{"Daily_RequestInvite", &GameSave::Daily_RequestInvite, &GameSave::Daily_RequestInvite_Level},
    Counter{"Daily_Share", &GameSave::Daily_Share, &GameSave::Daily_Share_Level},
};

// A lifetime counter without a row here would be neither saved nor loaded, because the save text
// reaches the counters through these tables.
constexpr std::array kLifetime{
    Counter{"Achievement_Played", &GameSave::Achievement_Played, &GameSave::Achievement_Played_Level},
    Counter{"Achievement_Win", &GameSave::Achievement_Win, &GameSave::Achievement_Win_Level},
    Counter{"Achievement_Lost", &GameSave::Achievement_Lost, &GameSave::Achievement_Lost_Level},
    Counter{"Achievement_Add", &GameSave::Achievement_Add, &GameSave::Achievement_Add_Level},
    Counter{"Achievement_Coin", &GameSave::Achievement_Coin, &GameSave::Achievement_Coin_Level},
    Counter{"Achievement_Diamond", &GameSave::Achievement_Diamond, &GameSave::Achievement_Diamond_Level},
    Counter{"Achievement_SuccessfulInvite", &GameSave::Achievement_SuccessfulInvite,
            &GameSave::Achievement_SuccessfulInvite_Level},
    Counter{"Achievement_RequestInvite", &GameSave::Achievement_RequestInvite,
            &GameSave::Achievement_RequestInvite_Level},
    Counter{"Achievement_Share", &GameSave::Achievement_Share, &GameSave::Achievement_Share_Level},
    Counter{"Achievement_LastIsTwo", &GameSave::Achievement_LastIsTwo,
            &GameSave::Achievement_LastIsTwo_Level},
    Counter{"Achievement_LastIsStraight", &GameSave::Achievement_LastIsStraight,
            &GameSave::Achievement_LastIsStraight_Level},
    Counter{"Achievement_LastIsFullHouse", &GameSave::Achievement_LastIsFullHouse,
            &GameSave::Achievement_LastIsFullHouse_Level},
    Counter{"Achievement_LastIsFoak", &GameSave::Achievement_LastIsFoak,
            &GameSave::Achievement_LastIsFoak_Level},
    Counter{"Achievement_LastIsFlush", &GameSave::Achievement_LastIsFlush,
            &GameSave::Achievement_LastIsFlush_Level},
};

}  // namespace

double Counter::Count(const GameSave& save) const {
    return std::visit([&](auto field) { return static_cast<double>(save.*field); }, count);
}

// The tables have static storage, so the span stays valid for the whole run.
std::span<const Counter> DailyCounters() {
    return kDaily;
}

std::span<const Counter> LifetimeCounters() {
    return kLifetime;
}

bool StartDay(GameSave& save, Timestamp now) {
    const Timestamp today = LocalMidnight(now);
    // The test is for equality, not order, so a clock set back to an earlier day clears the
    // counters too.
    if (save.dailyTime == today) return false;

    // Levels go back to 0 with the counts; otherwise yesterday's claimed rewards would still count
    // as claimed today.
    for (const Counter& counter : kDaily) {
        std::visit([&](auto field) { save.*field = 0; }, counter.count);
        save.*counter.level = 0;
    }
    save.dailyTime = today;
    return true;
}

}  // namespace record
