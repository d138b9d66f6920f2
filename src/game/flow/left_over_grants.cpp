#include "game/flow/left_over_grants.h"

#include <cstdint>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "game/hub/game_manager.h"
#include "game/hub/grants.h"
#include "game/hub/screens.h"
#include "game/hub/wallet.h"
#include "game/lobby/rename_manager.h"
#include "game/lobby/sign_in/sign_in_reward.h"
#include "protocol/sign_in.h"
#include "vintrel/vintrel.h"
#include "vintrel/vintrel_gamble.h"

namespace game {
namespace {

/// Whether the backend's streak shows that day signed: today, or yesterday with today following it.
/// Day 7 is followed by day 1, as a missed day is, so from the next day on it can no longer be told.
bool ShowsSigned(int day, int today, bool signedToday) {
    const int next = protocol::NextSignInDay(day);
    return (signedToday && today == day) || (today == next && next != 1);
}

/// Whether the backend did what was asked. A backend that tells which request did it last (`doneBy`)
/// says so of a request that carried an id; another is trusted when its state has `shown` it, or when it
/// did it last at `done`, no earlier than the moment the request went. That a chest is cooling is no
/// such word: another request, or a clock set back, may have made it cool.
bool Granted(const nlohmann::json& asked, const std::optional<std::string>& doneBy,
             std::optional<std::int64_t> done, bool shown) {
    const auto id = FieldOf<std::string>(asked, kRequestId, "");
    if (doneBy && !id.empty()) return *doneBy == id;
    const auto sent = FieldOf<std::int64_t>(asked, kSentAt, -1);
    return shown || (done && sent >= 0 && *done >= sent);
}

void SettleChest(GameManager& hub, bool vip, const NoteKey& key) {
    const nlohmann::json asked = *hub.grants.LeftOver(key);
    const vintrel::VintrelGamble& gamble = hub.Gamble();
    const auto openedBy = vip ? gamble.TreasureOpenedByVIP() : gamble.TreasureOpenedBy();
    if (!Granted(asked, openedBy, vip ? gamble.TreasureOpenedAtVIP() : gamble.TreasureOpenedAt(), false))
        return hub.grants.Forget(key);
    // What the backend showed when the chest was asked for is what it granted; it has grown with the
    // coins since.
    const double coins =
        FieldOf(asked, kRewardCoins, vip ? gamble.TreasureRewardVIP() : gamble.TreasureReward());
    hub.grants.Settle(key, [&] { CoinUpdate(hub, coins, Save::Yes); });
}

/// The day that the backend signed for the request: the one it tells, else today's when today is signed,
/// else the one that the board offered.
int SignedDay(const vintrel::VintrelGamble& gamble, const nlohmann::json& asked) {
    if (const auto day = gamble.LastSignedDay()) return *day;
    return gamble.IsSignInToday() ? gamble.SignInContinuous() : FieldOf(asked, kSignInDay, 0);
}

void SettleSignIn(GameManager& hub, const NoteKey& key) {
    const nlohmann::json asked = *hub.grants.LeftOver(key);
    const vintrel::VintrelGamble& gamble = hub.Gamble();
    const bool shown =
        ShowsSigned(FieldOf(asked, kSignInDay, 0), gamble.SignInContinuous(), gamble.IsSignInToday());
    if (!Granted(asked, gamble.LastSignInRequest(), gamble.SignedInAt(), shown))
        return hub.grants.Forget(key);

    // An earlier game's expectation holds only the reward of the day that its board offered.
    const SignInReward reward =
        asked.contains(kDayCoins)
            ? SignInRewardOf(SignedDay(gamble, asked), FieldOf(asked, kDayCoins, 0.0))
            : SignInReward{FieldOf(asked, kRewardDiamonds, 0), FieldOf(asked, kRewardCoins, 0.0)};
    hub.grants.Settle(key, [&] {
        if (reward.diamonds > 0) DiamondUpdate(hub, reward.diamonds, Save::No);
        if (reward.coins > 0) CoinUpdate(hub, reward.coins, Save::No);
        if (const auto& quests = hub.screens.quests) quests->tempSignInCounts = 0;
    });
}

}  // namespace

void SettleLeftOverChests(GameManager& hub) {
    for (const bool vip : {false, true})
        for (const NoteKey& key : hub.grants.LeftOvers(ChestGrant(vip))) SettleChest(hub, vip, key);
}

void SettleLeftOverSignIn(GameManager& hub) {
    for (const NoteKey& key : hub.grants.LeftOvers(Grant::SignIn)) SettleSignIn(hub, key);
}

void SettleLeftOverRename(GameManager& hub) {
    const nlohmann::json* asked = hub.grants.LeftOver(Grant::Rename);
    const auto& held = hub.Backend().GetUserName();
    if (!asked || !held || held->empty()) return;

    const auto sent = FieldOf<std::string>(*asked, kSentName, "");
    const int price = FieldOf(*asked, kChargedDiamonds, 0);
    if (sent != *held) return hub.grants.Forget(KeyOf(Grant::Rename));
    hub.grants.Settle(KeyOf(Grant::Rename), [&] { RecordRename(hub, sent, price); });
}

}  // namespace game
