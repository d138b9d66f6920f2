/*
 * Covers the parts of a save that change as games are played and packs are bought: the history
 * ring, win rates, daily counters, levels and timed items. The tests pass times in instead of
 * reading the clock, so the edges of a day or an expiry can be hit to the second. Several compare
 * whole saves, which also catches a field changed by mistake.
 */
#include "record/progress.h"

#include <gtest/gtest.h>

#include "record/counters.h"
#include "record/history.h"
#include "record/purchases.h"

namespace record {
namespace {

// Noon on the last day of a month, so that the next day also crosses into a new month.
const Timestamp kNoon = GetTimestamp({2026, 1, 31, 12});

TEST(History, TheRingKeepsTheNewestFifty) {
    GameSave save;
    // Halving the game number gives neighbours the same date: games 50 and 51 both get 25. The
    // date alone therefore cannot order them.
    for (int game = 1; game <= 51; ++game) AddToHistory(save, {.Date = game / 2, .Result = 1.0 * game});
    // Game 51 took the slot of game 1, so the next slot to write is 1 while the count stays at 50.
    EXPECT_EQ(save.historyIndex, 1);
    EXPECT_EQ(save.historyCounts, 50);

    // A damaged entry is skipped instead of spoiling the list: 50 entries leave 49 games, from 51
    // down to 2.
    save.gameHistory[10] = "not an entry";
    const std::vector<GameHistory> games = ReadHistory(save);
    ASSERT_EQ(games.size(), 49U);
    EXPECT_EQ(games.front().Result, 51);
    EXPECT_EQ(games.back().Result, 2);
}

TEST(History, TheNewestGameComesFirstThoughTheClockWasSetBack) {
    GameSave save;
    for (const Timestamp date : {kNoon, kNoon + 60, kNoon - 3600})
        AddToHistory(save, {.Date = date, .Result = static_cast<double>(date)});
    const std::vector<GameHistory> games = ReadHistory(save);
    ASSERT_EQ(games.size(), 3U);
    // The last game played carries the earliest date, so order must follow the ring and not the
    // dates.
    EXPECT_EQ(games.front().Date, kNoon - 3600);
    EXPECT_EQ(games.back().Date, kNoon);
}

// Two copies of one game that went on apart each hold games that the other lacks; a copy that the other
// went on from holds none, however far the other's ring has turned since.
TEST(History, ACopyHoldsGamesNotInTheOtherOnlyWhenTheyWentOnApart) {
    /// Goes on with games whose results tell one line of play from another.
    const auto played = [](GameSave save, int games, double firstResult) {
        // The save is taken by value, so begun stays as it was. The lifetime count rises with each
        // entry, as the ring's own count stops at 50.
        for (int game = 0; game < games; ++game) {
            ++save.Achievement_Played;
            AddToHistory(save, {.Date = kNoon, .Result = firstResult + game});
        }
        return save;
    };
    const GameSave begun = played({}, 30, 0);
    // After 45 more games the other has played 75 and its ring still holds games 26 to 30 of the
    // common start. In the case 50 games ago, the kept copy has 31 games, while the other has 81
    // and holds only 32 to 81. Its own game 31 is overwritten, so the split can no longer be seen
    // and the answer is false.
    const struct {
        const char* name;
        GameSave kept;
        GameSave other;
        bool holdsGames;
    } cases[] = {
        {"the same games", begun, begun, false},
        {"a copy that the other went on from", begun, played(begun, 2, 100), false},
        {"one that the other went on from round its ring", begun, played(begun, 45, 100), false},
        {"one that went on further", played(begun, 2, 100), begun, true},
        {"each played one more game", played(begun, 1, 100), played(begun, 1, 200), true},
        {"the other played more apart", played(begun, 3, 100), played(begun, 10, 200), true},
        {"the other played more apart round its ring", played(begun, 3, 100), played(begun, 30, 200), true},
        {"apart 50 games of the other ago", played(begun, 1, 100), played(begun, 51, 200), false},
        {"neither played a game", GameSave{}, GameSave{}, false},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.name);
        EXPECT_EQ(HoldsGamesNotIn(each.kept, each.other), each.holdsGames);
    }
}

TEST(History, TheRecentRateIsAlwaysOutOfTwenty) {
    std::vector<GameHistory> games(3, {.DidWin = true});
    // Three wins out of twenty are 15 percent, though only three games exist. The odd last digit
    // is float rounding of 0.15 * 100, so another order of operations may fail this exact
    // comparison.
    EXPECT_EQ(RecentWinRate(games), 15.000001F);
    // The list runs newest first, so twenty losses in front push the three wins out of the window.
    games.insert(games.begin(), 20, {.DidWin = false});
    EXPECT_EQ(RecentWinRate(games), 0);
    EXPECT_EQ(LifetimeWinRate({.Achievement_Played = 4, .Achievement_Win = 3}), 75);
    EXPECT_EQ(LifetimeWinRate({.Achievement_Played = 0, .Achievement_Win = 3}), 0);
}

TEST(Progress, ANewDayClearsOnlyTheDailyCounters) {
    GameSave save{.Daily_Win_Level = 2};
    // The values end as 6 wins, so 1e12 is not added to the wins as it stands, whereas the coin
    // counter takes it whole.
    for (const double value : {2.5, 3.5, 1e12}) CountProgress(save, Achievement::Wins, value);
    CountProgress(save, Achievement::Coins, 1e12);
    EXPECT_EQ(save.Daily_Win, 6);

    // The first call stores the local midnight of the day, so a call an hour later finds the day
    // already begun and returns false.
    EXPECT_TRUE(StartDay(save, kNoon));
    EXPECT_FALSE(StartDay(save, kNoon + 3600));
    EXPECT_EQ(save,
              (GameSave{.Achievement_Win = 6, .Achievement_Coin = 1e12, .dailyTime = LocalMidnight(kNoon)}));
}

TEST(Progress, LevelsRiseOneAtATimeUpToTheTop) {
    // Starts one level below the top: three rounds raise the level by just one, and 2 points of
    // experience remain at 99.
    GameSave save{.CurrentTitleLevel = 98, .expDoubleTime = 1};
    for (int game = 0; game < 3; ++game) {
        GainExperience(save);
        CheckLevelUp(save, 1);
    }
    EXPECT_EQ(save.CurrentTitleLevel, 99);
    EXPECT_EQ(save.CurrentTitleLevelExp, 2);
}

TEST(Purchases, TheBonusFollowsTheDayOfTheLastPayment) {
    GameSave save;
    // Before any payment the amount is doubled.
    EXPECT_EQ(WithPurchaseBonus(save, 650), 1300);
    NotePayment(save, kNoon);
    EXPECT_EQ(ReturnTimestamp(save.buyTime), (LocalTime{2026, 2, 1}));
    // The payment at noon on 31 January sets buyTime to the start of 1 February. Until that second
    // no bonus applies; from it on a fifth is added, 20375 * 1.2 = 24450.
    ExpireItems(save, save.buyTime - 1);
    EXPECT_EQ(WithPurchaseBonus(save, 8140), 8140);
    ExpireItems(save, save.buyTime);
    EXPECT_EQ(WithPurchaseBonus(save, 20375), 24450);
    EXPECT_EQ(save.removeAds, kForGood);
}

TEST(Purchases, OnlyTheOfferedPackMovesTheLadder) {
    GameSave save{.lastPurchase = 4};
    EXPECT_FALSE(UpdateLastPurchase(save, 0));
    // Taking the offered pack 4 brings the ladder round to 0, while pack 0 was refused as long as
    // 4 was on offer.
    EXPECT_TRUE(UpdateLastPurchase(save, 4));
    EXPECT_EQ(save.lastPurchase, 0);
}

TEST(Purchases, AdRemovalRunsOutOnlyForThoseWhoNeverPaid) {
    // An item whose time equals the current second has run out, and one with a second left stays.
    GameSave thrifty{.expDoubleTime = kNoon + 1, .removeCommision = kNoon, .removeAds = kNoon};
    // A buyTime of 0 already counts as having paid, so the expired ad removal becomes permanent
    // instead of being cleared.
    GameSave paying{.removeAds = kNoon, .buyTime = 0};
    ExpireItems(thrifty, kNoon);
    ExpireItems(paying, kNoon);
    EXPECT_EQ(thrifty, GameSave{.expDoubleTime = kNoon + 1});
    EXPECT_EQ(paying.removeAds, kForGood);
}

TEST(Calendar, ACountdownShowsHoursWithoutDays) {
    EXPECT_EQ(CountdownText(3725), "01:02:05");
    // 90,000 seconds are 25 hours, and the full day is dropped, which leaves one hour.
    EXPECT_EQ(CountdownText(90'000), "01:00:00");
}

}  // namespace
}  // namespace record
