#include "vintrel/gamble/rewards.h"

#include <algorithm>
#include <limits>

#include <nlohmann/json.hpp>

#include "engine/core/clock.h"
#include "engine/engine.h"
#include "protocol/action_names.h"
#include "vintrel/gamble/gamble_requests.h"
#include "vintrel/vintrel.h"

namespace vintrel {

namespace action = protocol::action;

std::optional<int> OptionalInt(const Table& payload, std::string_view key) {
    return payload.Has(key) ? std::optional(payload.toInt(key)) : std::nullopt;
}

std::optional<std::string> OptionalText(const Table& payload, std::string_view key) {
    return payload.Has(key) ? std::optional(payload.toString(key)) : std::nullopt;
}

void Rewards::QueryGambleSignIn(AnswerTarget target) {
    requests_.httpRequest(std::move(target), action::kSignInfo, [this](const Table& payload) {
        signInDay_ = payload.toInt("today_day");
        signedInToday_ = payload.toBool("today_has_sign");
        signInElapsed_ = payload.toInt("sign_up_to");
        signedInAt_ = MomentOf(payload, "last_sign_ago");
        lastSignedDay_ = OptionalInt(payload, "last_sign_day");
        lastSignInRequest_ = OptionalText(payload, "last_sign_request_id");
        return true;
    });
}

void Rewards::GambleSignIn(AnswerTarget target, const std::string& requestId) {
    nlohmann::json request = NewRequest(action::kSignSign, nlohmann::json::object(), requestId);
    requests_.httpRequest(std::move(target), std::move(request), [this](const Table& payload) {
        signInDay_ = payload.toInt("today_day");
        signedInToday_ = true;
        if (signInElapsed_ < std::numeric_limits<int>::max()) ++signInElapsed_;
        Restart(signIn_, payload.toInt("next_sign"));
        return true;
    });
}

void Rewards::QueryGambleTreasure(AnswerTarget target) {
    requests_.httpRequest(std::move(target), action::kTreasureCheck, [this](const Table& payload) {
        normal_.coins = payload.toDouble("normal_bonus");
        vip_.coins = payload.toDouble("vip_bonus");
        Restart(normal_.cooldown, payload.toInt("normal_next_open_time"));
        Restart(vip_.cooldown, payload.toInt("vip_next_open_time"));
        normal_.openedAt = MomentOf(payload, "normal_last_open_ago");
        vip_.openedAt = MomentOf(payload, "vip_last_open_ago");
        normal_.openedBy = OptionalText(payload, "normal_last_open_request_id");
        vip_.openedBy = OptionalText(payload, "vip_last_open_request_id");
        return true;
    });
}

void Rewards::GambleTreasureOpen(AnswerTarget target, const std::string& type, const std::string& requestId) {
    nlohmann::json request = NewRequest(action::kTreasureOpen, {{"type", type}}, requestId);
    requests_.httpRequest(std::move(target), std::move(request), [this](const Table& payload) {
        const double bonus = payload.toDouble("bonus");
        const std::string opened = payload.toString("type");
        if (opened == MEMBER_NORMAL || opened == MEMBER_VIP) {
            Chest& chest = opened == MEMBER_VIP ? vip_ : normal_;
            chest.coins = bonus;
            Restart(chest.cooldown, payload.toInt("next_open_time"));
        } else {
            Restart(normal_.cooldown, normal_.cooldown.seconds);
        }
        return bonus != 0;
    });
}

void Rewards::Restart(Cooldown& cooldown, int seconds) {
    cooldown.seconds = seconds;
    requests_.Client().ScheduleTimer(cooldown.timer, 0);
}

std::optional<std::int64_t> Rewards::MomentOf(const Table& payload, std::string_view secondsAgo) const {
    if (!payload.Has(secondsAgo)) return std::nullopt;
    return requests_.Client().GetEngine().GetClock().UnixSeconds() - payload.toLong(secondsAgo);
}

nlohmann::json Rewards::NewRequest(const char* action, nlohmann::json fields,
                                   const std::string& requestId) const {
    if (!requestId.empty()) fields["request_id"] = requestId;
    return requests_.Client().NewRequest(action, fields);
}

float Rewards::Remaining(const Cooldown& cooldown) const {
    const auto elapsed = static_cast<float>(requests_.Client().GetTimerInterval(cooldown.timer));
    // A clock set back before the timer's start must not make the wait longer than the server's.
    return elapsed == -1 ? 0 : std::max(0.0F, static_cast<float>(cooldown.seconds) - std::max(elapsed, 0.0F));
}

}  // namespace vintrel
