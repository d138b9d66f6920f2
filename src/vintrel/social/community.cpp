#include "vintrel/social/community.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "protocol/action_names.h"
#include "protocol/error_texts.h"
#include "vintrel/net/pipeline.h"

namespace vintrel {
namespace {

namespace action = protocol::action;

Community::Ranking::Rank ReadRank(const Table& data, std::string_view category) {
    const Table table = data.toHashtable(category);
    Community::Ranking::Rank rank{.rank = table.toInt("rank")};
    for (const Table& row : table.toArrayList("list")) {
        rank.order.push_back({row.toString("google_id"), row.toString("name"), row.toInt(category)});
    }
    return rank;
}

Community::Mission ReadMission(const Table& row) {
    return {.id = row.toString("id"),
            .name = row.toString("name"),
            .description = row.toString("description"),
            .iconUrl = row.toString("logo_url"),
            .downloadID = row.toString("download_id"),
            .prize = row.toInt("prize")};
}

}  // namespace

void Community::QueryRanking(const Listener& listener, std::string onSuccess, std::string onFailed) {
    const ListenPack pack(listener, std::move(onSuccess), std::move(onFailed));
    pipeline_.Send(pipeline_.NewRequest(action::kGameRank), pack, [this, pack](const Answer& answer) {
        if (!answer.ok) return pipeline_.FailUnexpected(pack, "ACTION_RANKING", answer);
        const Table data = answer.payload.toHashtable("data");
        ranking_ = {ReadRank(data, "score"), ReadRank(data, "diamond"), ReadRank(data, "coin"),
                    ReadRank(data, "level")};
        pack.callSuccess(ranking_);
    });
}

void Community::QueryScore(const std::vector<std::string>& ids, const Listener& listener,
                           std::string onSuccess, std::string onFailed) {
    const ListenPack pack(listener, std::move(onSuccess), std::move(onFailed));
    const nlohmann::json fields = {{"ids", fmt::to_string(fmt::join(ids, ","))}};
    pipeline_.Send(pipeline_.NewRequest(action::kUserGetInfo, fields), pack,
                   [this, pack](const Answer& answer) {
                       if (!answer.ok) return pipeline_.FailUnexpected(pack, "ACTION_INFO_DOWNLOAD", answer);
                       pack.callSuccess(answer.payload.toString("data"));
                   });
}

void Community::LoadMissionWall(const Listener& listener, std::string onSuccess, std::string onFailed) {
    const ListenPack pack(listener, std::move(onSuccess), std::move(onFailed));
    pipeline_.Send(pipeline_.NewRequest(action::kOfferwallList), pack, [this, pack](const Answer& answer) {
        if (answer.errorText == protocol::error::kOffersNotSupported) {
            return pack.callFailed(ERROR_CODE_NOT_SUPPORT);
        }
        if (!answer.ok) return pipeline_.FailUnexpected(pack, "ACTION_MISSION_WALL_LIST", answer);
        missions_.clear();
        for (const Table& row : answer.payload.toArrayList("wall")) missions_.push_back(ReadMission(row));
        pack.callSuccess(missions_);
    });
}

void Community::CompleteMission(const std::string& missionId, const Listener& listener, std::string onSuccess,
                                std::string onFailed) {
    const ListenPack pack(listener, std::move(onSuccess), std::move(onFailed));
    const nlohmann::json fields = {{"id", missionId}};
    pipeline_.Send(pipeline_.NewRequest(action::kOfferwallRedeem, fields), pack,
                   [this, pack](const Answer& answer) {
                       if (!answer.ok)
                           return pipeline_.FailUnexpected(pack, "ACTION_MISSION_WALL_REDEEM", answer);
                       pack.callSuccess(answer.payload.toInt("prize"));
                   });
}

}  // namespace vintrel
