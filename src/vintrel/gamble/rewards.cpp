/*
 * Keeps the sign-in and chest state in step with the server's answers. Each query or action builds
 * a JSON request and passes it to httpRequest with a handler; the state changes only inside those
 * handlers, so the getters show the last answer, not a request under way. The handlers hold
 * `this`, so the object must outlive its pending requests. The two queries refresh what was told
 * of past requests and last times, while the two actions leave those as they are until the next
 * query. A wait is a length plus a named timer, which Restart sets together and Remaining reads.
 */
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

// A missing field stays none, so it cannot be taken for a real 0.
std::optional<int> OptionalInt(const Table& payload, std::string_view key) {
    return payload.Has(key) ? std::optional(payload.toInt(key)) : std::nullopt;
}

std::optional<std::string> OptionalText(const Table& payload, std::string_view key) {
    return payload.Has(key) ? std::optional(payload.toString(key)) : std::nullopt;
}

namespace {

/// The ids as a field of a query, under `key`; none when there are none, so that the server may answer
/// from a connection that only reads.
void Ask(nlohmann::json& fields, const char* key, const std::vector<std::string>& ids) {
    std::string list;
    // The comma goes in only once the list has text: "a" and "b" give "a,b". An id that held a
    // comma would read as two.
    for (const std::string& id : ids) list += (list.empty() ? "" : ",") + id;
    if (!list.empty()) fields[key] = list;
}

/// What the answer tells of the requests `asked`: `granted` is an object from each granted id to the
/// day that it signed or, with `amounts`, a list of the granted ids, and `amounts` an object from some of
/// them to their coins. Anything else, as from an older server, tells nothing.
RequestsTold Told(std::vector<std::string> asked, const nlohmann::json& granted,
                  const nlohmann::json* amounts = nullptr) {
    RequestsTold told{.asked = std::move(asked)};
    // Returning before the emplace leaves `granted` without a map, which means that the server did
    // not tell. An empty map means that it granted none of the ids.
    if (told.asked.empty() || (amounts ? !granted.is_array() : !granted.is_object())) return told;
    told.granted.emplace();
    const auto amount = [](const nlohmann::json& value) {
        return value.is_number() ? value.get<double>() : 0;
    };
    if (!amounts) {
        // Asked of a and b, an answer that holds only a with 3 gives a map of a to 3; b counts as
        // not granted.
        for (const auto& [id, day] : granted.items()) (*told.granted)[id] = amount(day);
        return told;
    }
    // An id without a numeric amount still enters the map, with 0, because the key alone tells
    // that it was granted.
    for (const nlohmann::json& id : granted) {
        if (!id.is_string()) continue;
        const auto& key = id.get_ref<const std::string&>();
        (*told.granted)[key] = amounts->is_object() && amounts->contains(key) ? amount((*amounts)[key]) : 0;
    }
    return told;
}

}  // namespace

void Rewards::QueryGambleSignIn(AnswerTarget target, std::vector<std::string> asked) {
    nlohmann::json fields = nlohmann::json::object();
    Ask(fields, "request_ids", asked);
    nlohmann::json request = requests_.Client().NewRequest(action::kSignInfo, fields);
    requests_.httpRequest(std::move(target), std::move(request),
                          [this, asked = std::move(asked)](const Table& payload) {
                              signInTold_ = Told(asked, payload["granted_request_days"]);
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
        // Counted up here without a new query; it stops at the largest int because signed overflow
        // is undefined.
        if (signInElapsed_ < std::numeric_limits<int>::max()) ++signInElapsed_;
        // Only this answer sets the sign-in wait. Until one arrives in this run the length is 0,
        // and so is what Remaining gives.
        Restart(signIn_, payload.toInt("next_sign"));
        return true;
    });
}

void Rewards::QueryGambleTreasure(AnswerTarget target, std::vector<std::string> asked,
                                  std::vector<std::string> askedVIP) {
    nlohmann::json fields = nlohmann::json::object();
    Ask(fields, "normal_request_ids", asked);
    Ask(fields, "vip_request_ids", askedVIP);
    nlohmann::json request = requests_.Client().NewRequest(action::kTreasureCheck, fields);
    requests_.httpRequest(
        std::move(target), std::move(request),
        [this, asked = std::move(asked), askedVIP = std::move(askedVIP)](const Table& payload) {
            // Passing the bonuses makes Told expect a list of ids here, not an object as in the
            // sign-in answer.
            normal_.told = Told(asked, payload["normal_granted_request_ids"],
                                &payload["normal_granted_request_bonuses"]);
            vip_.told =
                Told(askedVIP, payload["vip_granted_request_ids"], &payload["vip_granted_request_bonuses"]);
            normal_.coins = payload.toDouble("normal_bonus");
            vip_.coins = payload.toDouble("vip_bonus");
            // The wait in an answer counts from now, so a query restarts the timer even though no
            // chest was opened.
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
        // The chest is picked by the type in the answer, not by the one requested.
        const std::string opened = payload.toString("type");
        if (opened == MEMBER_NORMAL || opened == MEMBER_VIP) {
            Chest& chest = opened == MEMBER_VIP ? vip_ : normal_;
            chest.coins = bonus;
            Restart(chest.cooldown, payload.toInt("next_open_time"));
        } else {
            // With neither chest named, no coins are stored and the normal chest's known wait
            // starts over.
            Restart(normal_.cooldown, normal_.cooldown.seconds);
        }
        // A bonus of 0 reports false, but what was stored above stays.
        return bonus != 0;
    });
}

// Length and start must change together, since Remaining subtracts the time since the timer's
// start from the length.
void Rewards::Restart(Cooldown& cooldown, int seconds) {
    cooldown.seconds = seconds;
    requests_.Client().ScheduleTimer(cooldown.timer, 0);
}

std::optional<std::int64_t> Rewards::MomentOf(const Table& payload, std::string_view secondsAgo) const {
    if (!payload.Has(secondsAgo)) return std::nullopt;
    // With the clock at 1000 and a field of 300, the moment is 700.
    return requests_.Client().GetEngine().GetClock().UnixSeconds() - payload.toLong(secondsAgo);
}

nlohmann::json Rewards::NewRequest(const char* action, nlohmann::json fields,
                                   const std::string& requestId) const {
    if (!requestId.empty()) fields["request_id"] = requestId;
    return requests_.Client().NewRequest(action, fields);
}

float Rewards::Remaining(const Cooldown& cooldown) const {
    // The test for -1 below looks at the raw value, as the clamp would turn it into 0 and give the
    // full wait. Of 60 seconds, 45 elapsed leave 15 and 70 leave 0.
    const auto elapsed = static_cast<float>(requests_.Client().GetTimerInterval(cooldown.timer));
    // A clock set back before the timer's start must not make the wait longer than the server's.
    return elapsed == -1 ? 0 : std::max(0.0F, static_cast<float>(cooldown.seconds) - std::max(elapsed, 0.0F));
}

}  // namespace vintrel
