#include "game/flow/left_over_grants.h"

#include <cstdint>
#include <optional>

#include <nlohmann/json.hpp>

#include "game/hub/game_manager.h"
#include "game/hub/grants.h"
#include "game/hub/screens.h"
#include "game/hub/wallet.h"
#include "game/lobby/rename_manager.h"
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

/// Whether the backend did what was asked: when `shown` by its state, or when it did it last at `done`,
/// which is no earlier than the moment the request went when that request is what did it. Some backends
/// and earlier games' expectations tell no moment.
bool DoneSinceSent(const nlohmann::json& asked, std::optional<std::int64_t> done, bool shown) {
    const auto sent = FieldOf<std::int64_t>(asked, kSentAt, -1);
    return shown || (done && sent >= 0 && *done >= sent);
}

void SettleChest(GameManager& hub, bool vip) {
    const Grant grant = ChestGrant(vip);
    const nlohmann::json* asked = hub.grants.LeftOver(grant);
    if (!asked) return;

    const vintrel::VintrelGamble& gamble = hub.Gamble();
    // The chest was ready when it was asked for, so a chest that cools can only have been opened since.
    const bool cools = (vip ? gamble.TreasureCooldownVIP() : gamble.TreasureCooldown()) > 0;
    if (!DoneSinceSent(*asked, vip ? gamble.TreasureOpenedAtVIP() : gamble.TreasureOpenedAt(), cools))
        return hub.grants.Forget(grant);
    // What the backend showed when the chest was asked for is what it granted; it has grown with the
    // coins since.
    const double coins =
        FieldOf(*asked, kRewardCoins, vip ? gamble.TreasureRewardVIP() : gamble.TreasureReward());
    hub.grants.Settle(grant, [&] { CoinUpdate(hub, coins, Save::Yes); });
}

}  // namespace

void SettleLeftOverChests(GameManager& hub) {
    for (const bool vip : {false, true}) SettleChest(hub, vip);
}

void SettleLeftOverSignIn(GameManager& hub) {
    const nlohmann::json* asked = hub.grants.LeftOver(Grant::SignIn);
    if (!asked) return;

    const vintrel::VintrelGamble& gamble = hub.Gamble();
    const bool shown =
        ShowsSigned(FieldOf(*asked, kSignInDay, 0), gamble.SignInContinuous(), gamble.IsSignInToday());
    if (!DoneSinceSent(*asked, gamble.SignedInAt(), shown)) return hub.grants.Forget(Grant::SignIn);
    const int diamonds = FieldOf(*asked, kRewardDiamonds, 0);
    const double coins = FieldOf(*asked, kRewardCoins, 0.0);
    hub.grants.Settle(Grant::SignIn, [&] {
        if (diamonds > 0) DiamondUpdate(hub, diamonds, Save::No);
        if (coins > 0) CoinUpdate(hub, coins, Save::No);
        if (const auto& quests = hub.screens.quests) quests->tempSignInCounts = 0;
    });
}

void SettleLeftOverRename(GameManager& hub) {
    const nlohmann::json* asked = hub.grants.LeftOver(Grant::Rename);
    const auto& held = hub.Backend().GetUserName();
    if (!asked || !held || held->empty()) return;

    const auto sent = FieldOf<std::string>(*asked, kSentName, "");
    const int price = FieldOf(*asked, kChargedDiamonds, 0);
    if (sent != *held) return hub.grants.Forget(Grant::Rename);
    hub.grants.Settle(Grant::Rename, [&] { RecordRename(hub, sent, price); });
}

}  // namespace game
