/*
 * Translates screens and states into their names by using the enumerator's value as an index into
 * a table. This works only while both tables list the names in the order of their enums.
 */
#include "game/hub/states.h"

#include <array>

namespace game {
namespace {

// Position is what counts: Setting has the value 15 and finds its name at index 15.
constexpr std::array kScreenNames{
    "Init",    "Menu",    "Purchase", "Rank",         "Quest",    "Friend",   "Leaderboard",
    "Chest",   "SignIn",  "Daily",    "Level",        "Gameplay", "GameOver", "Titles",
    "History", "Setting", "Rename",   "PopUpMessage", "Personal", "WIP",
};
// Stops the build when a name is missing or surplus, but can't notice two names that are swapped.
// It relies on WIP being the last enumerator; one added after it must take its place here.
static_assert(kScreenNames.size() == static_cast<size_t>(CurrentScene::WIP) + 1);

constexpr std::array kStateNames{
    "Initialization",
    "Transition",
    "TextureLoading",
    "LoadingComplete",
    "Idle",
    "WaitingForCallBack",
    "Listening",
    "ClosingUp",
    "WaitingForAnimation",
    "AutoReturning",
    "VersionCheck",
    "WaitingForResponse",
    "WaitingForSignIn",
    "QueryTreasure",
    "LoadingSave",
    "GettingName",
    "LoadingProfile",
    "LoadingHistory",
    "LoadingAvatarFrames",
    "FinalSetUp",
    "EnteringMenu",
    "QueryIAB",
    "QuerySubscription",
    "SignInCheck",
    "EnteringGamePlay",
    "WaitingForMenuAnimation",
    "Reset",
    "QueryInvite",
    "QueryLeaderboards",
    "QuerySignIn",
    "GamePlayEntered",
    "WaitingForUpgrade",
    "Up",
    "Down",
    "Playing",
    "InitializingSetting",
    "TransitionSetting",
    "CloseSetting",
    "LeavingGamePlay",
    "EnteringGameOver",
    "ShowAd",
    "ShowAd2",
    "Calculating",
    "NextGame",
    "WaitingForCalculation",
};
// The same check for the states, with WaitingForCalculation as the last one.
static_assert(kStateNames.size() == static_cast<size_t>(State::WaitingForCalculation) + 1);

}  // namespace

std::string_view NameOf(CurrentScene screen) {
    return kScreenNames.at(static_cast<size_t>(screen));
}

// A value outside the enum, such as one cast from a bad number, makes `at` throw instead of
// reading past the table.
std::string_view NameOf(State state) {
    return kStateNames.at(static_cast<size_t>(state));
}

}  // namespace game
