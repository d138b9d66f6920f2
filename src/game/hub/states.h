#pragma once

#include <string_view>

namespace game {

/// The screens. `Rank` and `PopUpMessage` are never entered.
enum class CurrentScene {
    Init,
    Menu,
    Purchase,
    Rank,
    Quest,
    Friend,
    Leaderboard,
    Chest,
    SignIn,
    Daily,
    Level,
    Gameplay,
    GameOver,
    Titles,
    History,
    Setting,
    Rename,
    PopUpMessage,
    Personal,
    WIP,
};

/// Where the current screen is in its cycle. A screen waits in any state for which it has no step.
enum class State {
    Initialization,
    Transition,
    TextureLoading,
    LoadingComplete,
    Idle,
    WaitingForCallBack,
    Listening,
    ClosingUp,
    WaitingForAnimation,
    AutoReturning,
    VersionCheck,
    WaitingForResponse,
    WaitingForSignIn,
    QueryTreasure,
    LoadingSave,
    GettingName,
    LoadingProfile,
    LoadingHistory,
    LoadingAvatarFrames,
    FinalSetUp,
    EnteringMenu,
    QueryIAB,
    QuerySubscription,
    SignInCheck,
    EnteringGamePlay,
    WaitingForMenuAnimation,
    Reset,
    QueryInvite,
    QueryLeaderboards,
    QuerySignIn,
    GamePlayEntered,
    WaitingForUpgrade,
    Up,
    Down,
    Playing,
    InitializingSetting,
    TransitionSetting,
    CloseSetting,
    LeavingGamePlay,
    EnteringGameOver,
    ShowAd,
    ShowAd2,
    Calculating,
    NextGame,
    WaitingForCalculation,
};

/// The pages of the quest, information, store and titles screens.
enum class Page {
    Daily,
    Achievement,
    MainQuest,
    All,
    Coin,
    Diamond,
    MainDaily,
    Other,
    MainPurchase,
    AvatarFrame,
    MainUpgrade,
    Titles,
    CoinUpgrade,
};

/// The kind of advertisement that is offered after a game.
enum class AdType { RewardedAd, RewardedInterstitialAd };

/// The enumerator's name, for logs and scripts.
std::string_view NameOf(CurrentScene screen);
std::string_view NameOf(State state);

}  // namespace game
