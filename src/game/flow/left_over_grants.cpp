#include "game/flow/left_over_grants.h"

#include <nlohmann/json.hpp>

#include "game/hub/game_manager.h"
#include "game/hub/grants.h"
#include "game/hub/screens.h"
#include "game/hub/wallet.h"
#include "game/lobby/rename_manager.h"
#include "vintrel/vintrel.h"
#include "vintrel/vintrel_gamble.h"

namespace game {
namespace {

constexpr int kSignInDays = 7;

/// Whether the backend's streak shows that day signed: today, or yesterday with today following it.
/// Day 7 is followed by day 1, as a missed day is, so from the next day on it can no longer be told.
bool ShowsSigned(int day, int today, bool signedToday) {
    const int next = day % kSignInDays + 1;
    return (signedToday && today == day) || (today == next && next != 1);
}

}  // namespace

void SettleLeftOverChest(GameManager& hub) {
    const nlohmann::json* asked = hub.grants.LeftOver(Grant::Chest);
    if (!asked) return;

    const vintrel::VintrelGamble& gamble = hub.Gamble();
    const bool vip = FieldOf<std::string>(*asked, kChestType, "") == vintrel::Rewards::MEMBER_VIP;
    // The chest was ready when it was asked for, so only that opening can have started its wait.
    if ((vip ? gamble.TreasureCooldownVIP() : gamble.TreasureCooldown()) <= 0)
        return hub.grants.Forget(Grant::Chest);
    const double coins = vip ? gamble.TreasureRewardVIP() : gamble.TreasureReward();
    hub.grants.Settle(Grant::Chest, [&] { CoinUpdate(hub, coins, Save::Yes); });
}

void SettleLeftOverSignIn(GameManager& hub) {
    const nlohmann::json* asked = hub.grants.LeftOver(Grant::SignIn);
    if (!asked) return;

    const vintrel::VintrelGamble& gamble = hub.Gamble();
    if (!ShowsSigned(FieldOf(*asked, kSignInDay, 0), gamble.SignInContinuous(), gamble.IsSignInToday()))
        return hub.grants.Forget(Grant::SignIn);
    const int diamonds = FieldOf(*asked, kRewardDiamonds, 0);
    const double coins = FieldOf(*asked, kRewardCoins, 0.0);
    hub.grants.Settle(Grant::SignIn, [&] {
        if (diamonds > 0) DiamondUpdate(hub, diamonds, Save::No);
        if (coins > 0) CoinUpdate(hub, coins, Save::No);
        if (const auto& quests = hub.screens.quests) quests->tempSignInCounts = 0;
    });
}

void SettleName(GameManager& hub) {
    const auto& held = hub.Backend().GetUserName();
    if (!held || held->empty()) return;

    if (const nlohmann::json* asked = hub.grants.LeftOver(Grant::Rename)) {
        const auto sent = FieldOf<std::string>(*asked, kSentName, "");
        const int price = FieldOf(*asked, kChargedDiamonds, 0);
        if (sent == *held) {
            hub.grants.Settle(Grant::Rename, [&] { RecordRename(hub, sent, price); });
        } else {
            hub.grants.Forget(Grant::Rename);
        }
    }
    if (hub.gameSave.PlayerName == *held) return;
    hub.gameSave.PlayerName = *held;
    hub.SaveGame();
}

}  // namespace game
