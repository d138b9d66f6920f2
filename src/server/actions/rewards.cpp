#include <cmath>
#include <cstdint>
#include <string>

#include <nlohmann/json.hpp>

#include "protocol/action_names.h"
#include "protocol/error_texts.h"
#include "protocol/sign_in.h"
#include "server/actions/grant_requests.h"
#include "server/actions/local_day.h"
#include "server/actions/request.h"
#include "server/actions/timers.h"
#include "server/storage/standings.h"

namespace server {
namespace {

namespace action = protocol::action;
namespace error = protocol::error;
using nlohmann::json;

using namespace std::chrono_literals;

/// Counts down to the next day's sign-in, and so tells when the last one was made.
constexpr std::string_view kSignInTimer = "sign-in";

struct Chest {
    std::string_view type;
    double factor;
    std::chrono::seconds wait;

    std::string Timer() const { return "chest/" + std::string(type); }
};

constexpr Chest kNormalChest{"normal", 1, 30min};
constexpr Chest kVipChest{"vip", 3, 2h};

/// Twice what a seat in the first room asks for, so that one lost game is not the last.
constexpr double kChestBaseCoins = 10'000;

struct Streak {
    /// Today's place in the cycle, from 1.
    int day = 1;
    bool signedToday = false;
};

json LastSignIn(Request& request) {
    return request.db.Row("SELECT day, cycle_day, request FROM sign_ins WHERE uid = ?", {request.uid});
}

Streak CurrentStreak(Request& request) {
    const json last = LastSignIn(request);
    if (last.is_null()) return {};
    const std::int64_t daysAgo = LocalDayAt(request.now).number - last["day"].get<std::int64_t>();
    const int cycleDay = last["cycle_day"];
    if (daysAgo == 0) return {cycleDay, true};
    // A sign-in on a later day was made while the clock ran ahead; counted, it would lock the gift until
    // that day came round.
    return {daysAgo == 1 ? protocol::NextSignInDay(cycleDay) : 1};
}

/// Adds `key` with the seconds since the timer started, when it has been started: a game whose request
/// went unanswered compares it with the moment it asked.
void AddSinceStart(Request& request, json& answer, const char* key, std::string_view timer) {
    if (const auto seconds = SecondsSinceStart(request, timer)) answer[key] = *seconds;
}

json SignInfo(Request& request) {
    const auto [day, signedToday] = CurrentStreak(request);
    json answer{
        {"today_day", day}, {"today_has_sign", signedToday}, {"sign_up_to", signedToday ? day : day - 1}};
    AddSinceStart(request, answer, "last_sign_ago", kSignInTimer);
    if (const json last = LastSignIn(request); !last.is_null()) {
        answer["last_sign_day"] = last["cycle_day"];
        answer["last_sign_request_id"] = last["request"];
    }
    if (auto granted = AskAbout(request, kSignInTimer, "request_ids"))
        answer["granted_request_days"] = std::move(*granted);
    return answer;
}

json SignIn(Request& request) {
    const Streak streak = CurrentStreak(request);
    const std::string id = RequestId(request);
    Require(!streak.signedToday && MayGrant(request, kSignInTimer, id), error::kSignInFailed);
    const LocalDay today = LocalDayAt(request.now);
    request.db.Run("INSERT OR REPLACE INTO sign_ins VALUES (?, ?, ?, ?)",
                   {request.uid, today.number, streak.day, id});
    KeepGranted(request, kSignInTimer, id, streak.day);
    StartTimer(request, kSignInTimer, std::chrono::seconds(today.secondsLeft));
    return {{"today_day", streak.day}, {"next_sign", today.secondsLeft}};
}

double Bonus(Request& request, const Chest& chest) {
    const double coins = Standing(request.db, board::kCoin, request.uid).value_or(0);
    return chest.factor * (kChestBaseCoins + std::floor(coins / 10));
}

int Wait(Request& request, const Chest& chest) {
    return SecondsLeft(request, chest.Timer()).value_or(0);
}

json CheckChests(Request& request) {
    json answer{{"normal_bonus", Bonus(request, kNormalChest)},
                {"vip_bonus", Bonus(request, kVipChest)},
                {"normal_next_open_time", Wait(request, kNormalChest)},
                {"vip_next_open_time", Wait(request, kVipChest)}};
    for (const Chest& chest : {kNormalChest, kVipChest}) {
        const std::string prefix = std::string(chest.type) + "_last_open_";
        AddSinceStart(request, answer, (prefix + "ago").c_str(), chest.Timer());
        if (const auto id = StartedBy(request, chest.Timer())) answer[prefix + "request_id"] = *id;
        const std::string kind(chest.type);
        if (const auto granted = AskAbout(request, chest.Timer(), kind + "_request_ids")) {
            json& ids = answer[kind + "_granted_request_ids"] = json::array();
            json& bonuses = answer[kind + "_granted_request_bonuses"] = json::object();
            for (const auto& [id, bonus] : granted->items()) {
                ids.push_back(id);
                if (!bonus.is_null()) bonuses[id] = bonus;
            }
        }
    }
    return answer;
}

json OpenChest(Request& request) {
    const std::string type = request.Text("type");
    const Chest& chest = type == kVipChest.type ? kVipChest : kNormalChest;
    Require(type == chest.type, error::kBadRequest);

    // Clients know no refusal for a chest that is cooling; they look for a bonus of 0.
    const std::string id = RequestId(request);
    const bool ready = Wait(request, chest) == 0 && MayGrant(request, chest.Timer(), id);
    const double bonus = ready ? Bonus(request, chest) : 0;
    if (ready) {
        StartTimer(request, chest.Timer(), chest.wait, id);
        KeepGranted(request, chest.Timer(), id, bonus);
    }
    return {{"type", type}, {"bonus", bonus}, {"next_open_time", Wait(request, chest)}};
}

constexpr Action kRewardActions[] = {
    {.name = action::kSignInfo, .handle = SignInfo, .readsOnly = true, .writesWith = "request_ids"},
    {action::kSignSign, SignIn},
    {action::kTreasureCheck, CheckChests},
    {action::kTreasureOpen, OpenChest},
};

}  // namespace

std::span<const Action> RewardActions() {
    return kRewardActions;
}

}  // namespace server
