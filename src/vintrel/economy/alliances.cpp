/*
 * Sends the alliance requests and keeps what their answers bring, for the getters to read.
 * Queries, invitations and replies to them go straight through `requests_`. Upgrades, removals and
 * the two collections go through `trades_`, which records a ticket for each before sending it. A
 * query replaces whole lists, while an upgrade changes its one entry in place. Inviting, replying
 * and removing change no list here, so a new query is needed to see their effect.
 */
#include "vintrel/economy/alliances.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/engine.h"
#include "protocol/action_names.h"
#include "vintrel/economy/trades.h"
#include "vintrel/gamble/gamble_requests.h"
#include "vintrel/vintrel.h"

namespace vintrel {
namespace {

namespace action = protocol::action;

AllianceData parseAllianceData(const Table& row) {
    return {.uid = row.toString("uid"),
            .name = row.toString("name"),
            .titleLevel = row.toInt("title_level"),
            .totalLevel = row.toInt("overall_level"),
            .avatarURL = row.toString("avatar"),
            .avatarFrame = row.toString("avatar_frame"),
            .friendshipLevel = row.toInt("friendship"),
            .friendshipCost = row.toInt("upgrade_gem_cost")};
}

Alliances::List ReadList(const Table& payload, std::string_view key) {
    Alliances::List list;
    for (const Table& row : payload.toArrayList(key)) list.push_back(parseAllianceData(row));
    return list;
}

}  // namespace

void Alliances::QueryAllianceInfo(AnswerTarget target) {
    requests_.httpRequest(std::move(target), action::kAllianceInfo, [this](const Table& payload) {
        myAllianceList_ = ReadList(payload, "alliance_info");
        inviteMeList_ = ReadList(payload, "alliance_request_info");
        receivableGold_ = payload.toDouble("uncollect_money");
        receivableGem_ = payload.toInt("uncollect_gem");
        goldBoxMax_ = payload.toDouble("max_money");
        gemBoxMax_ = payload.toInt("max_gem");
        // Starts from the engine's time at the moment of the answer, so the wait runs down without
        // another query.
        receivableCoolDown_ =
            Countdown(requests_.GetEngine().Time(), payload.toFloat("next_collect_time_left"));
        maxFriendship_ = payload.toInt("alliance_max_friendship");
        maxCount_ = payload.toInt("max_alliance");
        return true;
    });
}

void Alliances::QueryAllianceRecommend(AnswerTarget target) {
    requests_.httpRequest(std::move(target), action::kAllianceRecommend, [this](const Table& payload) {
        recommendList_ = ReadList(payload, "recommend_info");
        return true;
    });
}

void Alliances::InviteAlliance(AnswerTarget target, const std::string& uid) {
    requests_.httpRequest(std::move(target),
                          requests_.Client().NewRequest(action::kAllianceRequestSend, {{"uid", uid}}));
}

void Alliances::RespondAlliance(AnswerTarget target, const std::string& uid, bool answer) {
    const nlohmann::json fields{{"uid", uid}, {"answer", answer ? "accept" : "reject"}};
    requests_.httpRequest(std::move(target),
                          requests_.Client().NewRequest(action::kAllianceRequestRespond, fields));
}

void Alliances::UpgradeAlliance(AnswerTarget target, const std::string& uid, const std::string& userData) {
    // The level known now goes along with the request, or 0 if `uid` is not among the listed
    // allies.
    const AllianceData* known = FindAlly(uid);
    const auto read = [this, uid](const Table& payload) {
        // Looked up again by `uid`, because a query may have replaced the list since the request
        // and left the earlier pointer dangling. If the ally is gone, nothing is stored and the
        // trade is settled all the same.
        AllianceData* ally = FindAlly(uid);
        if (!ally) return;
        // A field that the answer lacks leaves the old value in place.
        if (payload.Has("friendship")) ally->friendshipLevel = payload.toInt("friendship");
        if (payload.Has("upgrade_gem_cost")) ally->friendshipCost = payload.toInt("upgrade_gem_cost");
    };
    trades_.tradeHttpRequest(std::move(target), action::kAllianceUpgrade,
                             {{"uid", uid}, {"friendship", known ? known->friendshipLevel : 0}}, userData,
                             read);
}

void Alliances::RemoveAlliance(AnswerTarget target, const std::string& uid, const std::string& userData) {
    trades_.tradeHttpRequest(std::move(target), action::kAllianceRemove, {{"uid", uid}}, userData);
}

void Alliances::GainGold(AnswerTarget target) {
    // `receivableGold_` keeps its value until the next `QueryAllianceInfo`. A collection settled
    // later by `Trades::AccomplishTrade` reports its gold in the trade's info and not here.
    trades_.tradeHttpRequest(std::move(target), action::kAllianceCollectMoney, nlohmann::json::object(), "",
                             [this](const Table& payload) { gainedGold_ = payload.toDouble("money"); });
}

void Alliances::GainGem(AnswerTarget target) {
    trades_.tradeHttpRequest(std::move(target), action::kAllianceCollectGem, nlohmann::json::object(), "",
                             [this](const Table& payload) { gainedGem_ = payload.toInt("gem"); });
}

// Searches the player's own allies, not invitations or recommendations. The pointer leads into the
// vector, so it must not be kept past the next answer to `QueryAllianceInfo`.
AllianceData* Alliances::FindAlly(const std::string& uid) {
    const auto ally = std::ranges::find(myAllianceList_, uid, &AllianceData::uid);
    return ally == myAllianceList_.end() ? nullptr : &*ally;
}

}  // namespace vintrel
