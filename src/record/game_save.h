#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "record/avatar_frame.h"
#include "record/calendar.h"

namespace record {

inline constexpr double kStartingCoins = 30000;
inline constexpr int kTitles = 35;
inline constexpr int kTopTitleLevel = 99;
inline constexpr int kTopCoinLevel = 9;
inline constexpr int kHistorySlots = 50;
inline constexpr const char* kDefaultName = "Player";

/// `buyTime` of a player who has never paid money.
inline constexpr Timestamp kNeverBought = 99;
/// `removeAds` of a player who is free of advertisements for good.
inline constexpr Timestamp kForGood = -99;

/// Everything about the player that outlives a run. A field's name is its key in the stored text.
struct GameSave {
    std::string PlayerName;
    /// Coins.
    double Currency = kStartingCoins;
    int Diamond = 0;
    int CurrentTitle = 1;
    int CurrentTitleLevel = 1;
    /// Total experience; a new level does not reset it.
    int CurrentTitleLevelExp = 0;
    std::string CurrentAvatarFrame;
    int CurrencyLevel = 1;
    /// Index of the diamond pack that is offered next.
    int lastPurchase = 0;
    bool IsFirstTime = true;
    /// The free change of name is used up.
    bool NameChanged = false;
    /// The welcome offer has been made.
    bool HasAskDoubleCoin = false;
    double History_Max_Coin = kStartingCoins;

    // Each counter comes with the number of its rewards already claimed; counters.h has them as rows.
    int Daily_Played = 0, Daily_Played_Level = 0;
    int Daily_Win = 0, Daily_Win_Level = 0;
    int Daily_Lost = 0, Daily_Lost_Level = 0;
    int Daily_Add = 0, Daily_Add_Level = 0;
    double Daily_Coin = 0;
    int Daily_Coin_Level = 0;
    int Daily_Diamond = 0, Daily_Diamond_Level = 0;
    int Daily_SuccessfulInvite = 0, Daily_SuccessfulInvite_Level = 0;
    int Daily_RequestInvite = 0, Daily_RequestInvite_Level = 0;
    int Daily_Share = 0, Daily_Share_Level = 0;

    int Achievement_Played = 0, Achievement_Played_Level = 0;
    int Achievement_Win = 0, Achievement_Win_Level = 0;
    int Achievement_Lost = 0, Achievement_Lost_Level = 0;
    int Achievement_Add = 0, Achievement_Add_Level = 0;
    double Achievement_Coin = 0;
    int Achievement_Coin_Level = 0;
    int Achievement_Diamond = 0, Achievement_Diamond_Level = 0;
    int Achievement_SuccessfulInvite = 0, Achievement_SuccessfulInvite_Level = 0;
    int Achievement_RequestInvite = 0, Achievement_RequestInvite_Level = 0;
    int Achievement_Share = 0, Achievement_Share_Level = 0;
    int Achievement_LastIsTwo = 0, Achievement_LastIsTwo_Level = 0;
    int Achievement_LastIsStraight = 0, Achievement_LastIsStraight_Level = 0;
    int Achievement_LastIsFullHouse = 0, Achievement_LastIsFullHouse_Level = 0;
    int Achievement_LastIsFoak = 0, Achievement_LastIsFoak_Level = 0;
    int Achievement_LastIsFlush = 0, Achievement_LastIsFlush_Level = 0;

    /// 0 slow, 1 normal, 2 fast.
    int GameSpeed = 1;

    // Rooms bought in records of version 0; the migration refunds and clears them.
    bool Level_5_Unlocked = false, Level_6_Unlocked = false, Level_7_Unlocked = false;
    bool Level_8_Unlocked = false, Level_9_Unlocked = false, Level_10_Unlocked = false;

    /// The midnight that began the day of the daily counters.
    Timestamp dailyTime = 0;

    // The ends of the timed items, 0 while there is none.
    Timestamp expDoubleTime = 0;
    Timestamp removeCommision = 0;
    Timestamp removeAds = 0;
    Timestamp vipExpirationDate = 0;

    /// Above 0, the stake may be raised after a loss too.
    int forceBet = 0;
    /// The midnight that ends the day of the last purchase, 0 once it has passed, or `kNeverBought`.
    Timestamp buyTime = kNeverBought;
    bool hasMissionWalled = false;

    /// A ring of the last games, each slot a JSON text or empty; see history.h.
    std::array<std::string, kHistorySlots> gameHistory;
    int historyCounts = 0;
    /// The slot of the newest game counted from 1, or 0 before the first.
    int historyIndex = 0;

    /// Not stored: `unlocked` follows `avatarList`.
    FrameTable avatarFrames = MakeFrameTable();
    /// The ids of the frames owned, in the order obtained.
    std::vector<std::string> avatarList;

    bool operator==(const GameSave&) const = default;
};

/// Adds a frame to those the player owns, once.
void UnlockFrame(GameSave& save, const std::string& id);

}  // namespace record
