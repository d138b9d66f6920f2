#include "game/flow/left_over_grants.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/hub/game_manager.h"
#include "game/hub/grants.h"
#include "game/hub/screens.h"
#include "game/hub/wallet.h"
#include "game/lobby/rename_manager.h"
#include "game/lobby/sign_in/sign_in_reward.h"
#include "protocol/grant_requests.h"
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

/// What the backend's word says of a request.
enum class Word { Granted, NotGranted, None };

/// Whether the backend did what was asked. A backend that tells of the request's id, which the query
/// asked of, says so, and one that does not tell of ids then says so when it tells which request did it
/// last; a request that the query did not ask of waits for the next. Another backend is trusted when its
/// state has `shown` it, or when it did it last at `done`, no earlier than the moment the request went.
/// That a chest is cooling is no such word: another request, or a clock set back, may have made it cool.
///
/// Not granted is final only where the backend's answer made it so: one that tells of ids never grants a
/// request that a query has asked of, so a request that the game gave up on cannot be granted after
/// its note is forgotten, however late it reaches the server. An older backend may still grant it.
Word WordOn(const nlohmann::json& asked, const vintrel::RequestsTold& told,
            const std::optional<std::string>& doneBy, std::optional<std::int64_t> done, bool shown) {
    if (const auto id = FieldOf<std::string>(asked, kRequestId, ""); !id.empty()) {
        if (std::ranges::find(told.asked, id) == told.asked.end()) return Word::None;
        if (told.granted) return told.granted->contains(id) ? Word::Granted : Word::NotGranted;
        if (doneBy) return *doneBy == id ? Word::Granted : Word::NotGranted;
    }
    const auto sent = FieldOf<std::int64_t>(asked, kSentAt, -1);
    return shown || (done && sent >= 0 && *done >= sent) ? Word::Granted : Word::NotGranted;
}

/// What the backend tells it granted to the request: a sign-in's day, a chest's coins; 0 where untold.
double GrantedAmount(const vintrel::RequestsTold& told, const nlohmann::json& asked) {
    if (!told.granted) return 0;
    const auto found = told.granted->find(FieldOf<std::string>(asked, kRequestId, ""));
    return found == told.granted->end() ? 0 : found->second;
}

/// The ids of the requests of that grant that the next query is to ask of: the oldest that it can carry.
std::vector<std::string> Unsettled(const GameManager& hub, Grant grant) {
    std::vector<std::string> ids;
    for (const NoteKey& key : hub.grants.LeftOvers(grant)) {
        if (std::string id = RequestIdOf(key); !id.empty() && ids.size() < protocol::kMostAskedRequests)
            ids.push_back(std::move(id));
    }
    return ids;
}

void SettleChest(GameManager& hub, bool vip, const NoteKey& key) {
    const nlohmann::json asked = *hub.grants.LeftOver(key);
    const vintrel::VintrelGamble& gamble = hub.Gamble();
    const vintrel::RequestsTold& told =
        vip ? gamble.TreasureRequestsToldVIP() : gamble.TreasureRequestsTold();
    const Word word = WordOn(asked, told, vip ? gamble.TreasureOpenedByVIP() : gamble.TreasureOpenedBy(),
                             vip ? gamble.TreasureOpenedAtVIP() : gamble.TreasureOpenedAt(), false);
    if (word == Word::None) return;
    if (word == Word::NotGranted) return hub.grants.Forget(key);
    // The bonus that the backend tells it granted; else the one it showed when the chest was asked for,
    // which is nearer than today's, grown with the coins since.
    const double granted = GrantedAmount(told, asked);
    const double coins = granted > 0 ? granted
                                     : FieldOf(asked, kRewardCoins,
                                               vip ? gamble.TreasureRewardVIP() : gamble.TreasureReward());
    hub.grants.Settle(key, [&] { CoinUpdate(hub, coins, Save::Yes); });
}

/// The day that the backend signed for the request: the one it tells of the request or of its last
/// sign-in, else today's when today is signed, else the one that the board offered.
int SignedDay(const vintrel::VintrelGamble& gamble, const nlohmann::json& asked) {
    if (const double day = GrantedAmount(gamble.SignInRequestsTold(), asked); day > 0)
        return static_cast<int>(day);
    if (const auto day = gamble.LastSignedDay()) return *day;
    return gamble.IsSignInToday() ? gamble.SignInContinuous() : FieldOf(asked, kSignInDay, 0);
}

void SettleSignIn(GameManager& hub, const NoteKey& key) {
    const nlohmann::json asked = *hub.grants.LeftOver(key);
    const vintrel::VintrelGamble& gamble = hub.Gamble();
    const bool shown =
        ShowsSigned(FieldOf(asked, kSignInDay, 0), gamble.SignInContinuous(), gamble.IsSignInToday());
    const Word word =
        WordOn(asked, gamble.SignInRequestsTold(), gamble.LastSignInRequest(), gamble.SignedInAt(), shown);
    if (word == Word::None) return;
    if (word == Word::NotGranted) return hub.grants.Forget(key);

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

void QueryChests(GameManager& hub, vintrel::AnswerTarget target) {
    hub.Gamble().QueryGambleTreasure(std::move(target), Unsettled(hub, Grant::Chest),
                                     Unsettled(hub, Grant::VipChest));
}

void QuerySignIns(GameManager& hub, vintrel::AnswerTarget target) {
    hub.Gamble().QueryGambleSignIn(std::move(target), Unsettled(hub, Grant::SignIn));
}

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
