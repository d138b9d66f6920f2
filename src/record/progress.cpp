/*
 * Turns reported deeds into counter changes and finished games into experience and levels. All of
 * it works directly on the save passed in, and sums stop at their limits rather than overflow.
 * Experience and level are separate steps: GainExperience adds points, and CheckLevelUp then
 * compares the total with a threshold from the caller.
 */
#include "record/progress.h"

#include "record/converters.h"
#include "record/currencies.h"

namespace record {

void CountProgress(GameSave& save, Achievement kind, double value) {
    const auto add = [times = ConvertInt(value)](auto&... counters) {
        ((counters = AddSaturating(counters, times)), ...);
    };

    switch (kind) {
        case Achievement::Played: return add(save.Daily_Played, save.Achievement_Played);
        case Achievement::Wins: return add(save.Daily_Win, save.Achievement_Win);
        case Achievement::Loses: return add(save.Daily_Lost, save.Achievement_Lost);
        case Achievement::Raised: return add(save.Daily_Add, save.Achievement_Add);
        case Achievement::Shares: return add(save.Daily_Share, save.Achievement_Share);
        case Achievement::LastIsTwo: return add(save.Achievement_LastIsTwo);
        case Achievement::LastIsFoak: return add(save.Achievement_LastIsFoak);
        case Achievement::LastIsFlush: return add(save.Achievement_LastIsFlush);
        case Achievement::LastIsFullHouse: return add(save.Achievement_LastIsFullHouse);
        case Achievement::LastIsStraight: return add(save.Achievement_LastIsStraight);
        // Coins skip the int conversion, since their counters are doubles. A negative value can
        // lower them, but not below 0.
        case Achievement::Coins:
            save.Daily_Coin = AddCurrency(save.Daily_Coin, value);
            save.Achievement_Coin = AddCurrency(save.Achievement_Coin, value);
            return;
        default: return;
    }
}

void GainExperience(GameSave& save) {
    if (save.CurrentTitleLevel >= kTopTitleLevel) return;
    // No clock is read here: any end other than 0 doubles the gain, so ExpireItems has to clear a
    // past end first.
    save.CurrentTitleLevelExp = AddSaturating(save.CurrentTitleLevelExp, save.expDoubleTime != 0 ? 2 : 1);
}

// One call raises at most one level and leaves the experience as it is, so a total that passes
// several thresholds needs a call for each, with the next threshold.
void CheckLevelUp(GameSave& save, int nextLevelExp) {
    if (save.CurrentTitleLevel < kTopTitleLevel && save.CurrentTitleLevelExp >= nextLevelExp)
        ++save.CurrentTitleLevel;
}

}  // namespace record
